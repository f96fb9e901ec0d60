#include "UnitNaive.h"

#include <QShowEvent>

#include "MPExpression.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitPolonaise.h"

TFicheNaive::TFicheNaive(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  PrepareFenetre();
  FOptions = {ChBNonArrondi, CBDecimales, RBradian, RBdegre, CBHyperbolique, LMDGroupBox2, Memo1};
  RelieControles(BitBtnAbandonCalcul);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Protege([this] { Memo1Change(Memo1); }); });
  connect(CBDecimales, &QComboBox::editTextChanged, this, [this] {
    Protege([this] { CBDecimalesChange(CBDecimales); });
    SuitDecimales();
  });
  Protege([this] { FormCreate(this); });
}

TFicheNaive::~TFicheNaive() = default;

void TFicheNaive::showEvent(QShowEvent* Evenement) {
  TFicheCalcul::showEvent(Evenement);
  if (!Evenement->spontaneous()) Protege([this] { FormActivate(this); });
}

void TFicheNaive::FormCreate(QObject*) {
  DefinitFichierAide(CheminTravail("ZentabAide.hlp"));
  CentreEtRemplitDecimales(CBDecimales);
  Expression = std::make_unique<TMPExpression>();
  ValeurCourante.Create();
}

void TFicheNaive::FormActivate(QObject*) {
  Notationpolonaiseinverse1->setChecked(false);
  Classique1->setChecked(true);
  ChargeOptions();
  PrecisionCalcul = Parametres.NbDecimales + 9;
  Etat = etInitial;
  BEgal->setFocus();
}

// The expression and the current number live as long as the window, so that
// a handler still running when the window closes never touches freed objects.
void TFicheNaive::FormClose(QObject*) {
  ArretRepetition = true;
  if (FicheInit) FicheInit->close();
}

void TFicheNaive::CBDecimalesChange(QObject*) {
  const int32_t ancien = Parametres.NbDecimales;
  const int32_t n = LitDecimales();
  Parametres.NbDecimales = n;
  PrecisionCalcul = n + 9;
  if (n < ancien) {
    ArronditDecimales(ValeurCourante, n);
    Memo1->SetText(ValeurCourante.VersChaineArrondie(n));
  }
}

void TFicheNaive::ChBNonArrondiClick(QObject*) { ArrondiMinimumDepuisControle(); }
void TFicheNaive::RBTrigoClick(QObject*) { UniteAngleDepuisControles(); }
void TFicheNaive::CBHyperboliqueClick(QObject*) { HyperboliqueDepuisControle(); }
void TFicheNaive::Copier1Click(QObject*) { CopieEditeur(); }
void TFicheNaive::BitBtnCollerClick(QObject*) { ColleDansEditeur(); }
void TFicheNaive::BitBtnAideClick(QObject*) { OuvreAide("Sommaire de l'aide"); }
void TFicheNaive::Apropos1Click(QObject*) { MontreApropos(); }

void TFicheNaive::Notationpolonaiseinverse1Click(QObject*) {
  Parametres.ModeAlgebrique = 0;
  FichePolonaise->move(pos());
  FichePolonaise->show();
  hide();
}

void TFicheNaive::PgcdAfficherlescoefficientsdeBezout1Click(QObject*) {
  const bool coche = !PgcdAfficherlescoefficientsdeBezout1->isChecked();
  PgcdAfficherlescoefficientsdeBezout1->setChecked(coche);
  FichePolonaise->PgcdAffichecoefdeBezout1->setChecked(coche);
  Parametres.AfficheBezout = coche;
}

void TFicheNaive::BitBtnAbandonCalculClick(QObject*) { Memo1->setFocus(); }
