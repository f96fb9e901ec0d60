#include "UnitPolonaise.h"

#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitNaive.h"

TFichePolonaise::TFichePolonaise(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  // The delete-last key leaves a text that is not a number in place; lowering
  // the decimals leaves an empty editor empty.
  Construit({RBRadian, RBDegre, BitBtnEnter},
            {true, TRelecture::EcritPuisLit, TRelecture::LitPuisEcrit, false});
}

TFichePolonaise::~TFichePolonaise() = default;

TMultiPrec& TFichePolonaise::Nombre() { return *Pile[0]; }
int32_t& TFichePolonaise::Precision() { return PrecisionTravail; }

void TFichePolonaise::Classique1Click(QObject*) { PasseAuMode(FicheNaive, 1); }

void TFichePolonaise::PgcdAffichecoefdeBezout1Click(QObject*) {
  BasculeBezout(PgcdAffichecoefdeBezout1, FicheNaive->PgcdAfficherlescoefficientsdeBezout1);
}

// --- Stack movements and the push --------------------------------------------

void TFichePolonaise::MontePile() {
  try {
    // Runs from the bottom up to the top so that each level is read before it is overwritten; the
    // other direction would spread p0 everywhere. A stack 3, 4, 5 becomes 3, 3, 4, 5, and the old
    // p9 is lost.
    for (int k = 9; k >= 1; --k) *Pile[k] = *Pile[k - 1];
  } catch (...) {
    // A failed copy ends the lift where it happened.
  }
}

void TFichePolonaise::DescendPile() {
  // Level 0 is left alone, and p9 keeps its value, which is then also in p8.
  for (int k = 1; k <= 8; ++k) *Pile[k] = *Pile[k + 1];
}

void TFichePolonaise::Empile() {
  // The lift must come before the reading, which overwrites p0.
  MontePile();
  const std::string texte = Memo1->Text();
  try {
    Pile[0]->AffecteChaine(texte);
  } catch (const EStopCalcul&) {
    // A stop request keeps its own type instead of being reported as a badly written number.
    throw;
  } catch (...) {
    EditeurValide = false;
    // An empty text is quoted as a space, so that the message still shows something between its
    // quotes.
    throw Exception("'" + (texte.empty() ? std::string(" ") : texte) +
                    "' n'est pas une expression numérique correcte");
  }
  // The editor is rewritten from the number actually read, with its digits grouped.
  Memo1->SetText(Pile[0]->VersChaineGroupee());
  Etat = EtatEmpile;
  EditeurValide = true;
}
