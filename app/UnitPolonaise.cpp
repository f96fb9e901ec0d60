#include "UnitPolonaise.h"

#include <QShowEvent>

#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitNaive.h"

TFichePolonaise::TFichePolonaise(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  PrepareFenetre();
  FOptions = {ChBNonArrondi, CBDecimales, RBRadian, RBDegre, CBHyperbolique, LMDGroupBox2, Memo1};
  RelieControles(BitBtnAbandonCalcul);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Protege([this] { Memo1Change(Memo1); }); });
  connect(CBDecimales, &QComboBox::editTextChanged, this, [this] {
    Protege([this] { CBDecimalesChange(CBDecimales); });
    SuitDecimales();
  });
  Protege([this] { FormCreate(this); });
}

TFichePolonaise::~TFichePolonaise() = default;

void TFichePolonaise::showEvent(QShowEvent* Evenement) {
  TFicheCalcul::showEvent(Evenement);
  if (!Evenement->spontaneous()) Protege([this] { FormActivate(this); });
}

void TFichePolonaise::FormCreate(QObject*) {
  DefinitFichierAide(CheminTravail("ZentabAide.hlp"));
  CentreEtRemplitDecimales(CBDecimales);
}

void TFichePolonaise::FormActivate(QObject*) {
  Notationpolonaiseinverse1->setChecked(true);
  Classique1->setChecked(false);
  ChargeOptions();
  PrecisionTravail = Parametres.NbDecimales + 9;
  Etat = EtatInitial;
  BitBtnEnter->setFocus();
}

void TFichePolonaise::FormClose(QObject*) {
  ArretRepetition = true;
  if (FicheInit) FicheInit->close();
}

void TFichePolonaise::CBDecimalesChange(QObject*) {
  const int32_t ancien = Parametres.NbDecimales;
  const int32_t n = LitDecimales();
  Parametres.NbDecimales = n;
  PrecisionTravail = n + 9;
  if (n < ancien && EditeurValide) {
    ArronditDecimales(*Pile[0], n);
    Memo1->SetText(Pile[0]->VersChaineArrondie(n));
  }
}

void TFichePolonaise::ChBNonArrondiClick(QObject*) { ArrondiMinimumDepuisControle(); }
void TFichePolonaise::RBTrigoClick(QObject*) { UniteAngleDepuisControles(); }
void TFichePolonaise::CBHyperboliqueClick(QObject*) { HyperboliqueDepuisControle(); }
void TFichePolonaise::Copier1Click(QObject*) { CopieEditeur(); }
void TFichePolonaise::BitBtnCollerClick(QObject*) { ColleDansEditeur(); }
void TFichePolonaise::BitBtnAideClick(QObject*) { OuvreAide("Sommaire de l'aide"); }
void TFichePolonaise::Apropos1Click(QObject*) { MontreApropos(); }

void TFichePolonaise::Classique1Click(QObject*) {
  Parametres.ModeAlgebrique = 1;
  FicheNaive->move(pos());
  FicheNaive->show();
  hide();
}

void TFichePolonaise::PgcdAffichecoefdeBezout1Click(QObject*) {
  const bool coche = !PgcdAffichecoefdeBezout1->isChecked();
  PgcdAffichecoefdeBezout1->setChecked(coche);
  FicheNaive->PgcdAfficherlescoefficientsdeBezout1->setChecked(coche);
  Parametres.AfficheBezout = coche;
}

void TFichePolonaise::BitBtnAbandonCalculClick(QObject*) { Memo1->setFocus(); }

// --- Stack movements and the push --------------------------------------------

void TFichePolonaise::MontePile() {
  try {
    for (int k = 9; k >= 1; --k) *Pile[k] = *Pile[k - 1];
  } catch (...) {
    // A failed copy ends the lift where it happened.
  }
}

void TFichePolonaise::DescendPile() {
  for (int k = 1; k <= 8; ++k) *Pile[k] = *Pile[k + 1];
}

void TFichePolonaise::Empile() {
  MontePile();
  const std::string texte = Memo1->Text();
  try {
    Pile[0]->AffecteChaine(texte);
  } catch (const EStopCalcul&) {
    throw;
  } catch (...) {
    EditeurValide = false;
    throw Exception("'" + (texte.empty() ? std::string(" ") : texte) +
                    "' n'est pas une expression numérique correcte");
  }
  Memo1->SetText(Pile[0]->VersChaineGroupee());
  Etat = EtatEmpile;
  EditeurValide = true;
}
