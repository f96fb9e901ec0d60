#include "UnitNaive.h"

#include "MPExpression.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitPolonaise.h"

TFicheNaive::TFicheNaive(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  // Backspace reports a text that is not a number; lowering the decimals
  // shows the current number also in an empty editor.
  Construit({RBradian, RBdegre, BEgal},
            {false, TRelecture::LitEtSignale, TRelecture::EcritPuisLit, true});
}

TFicheNaive::~TFicheNaive() = default;

void TFicheNaive::FormCreate(QObject* Sender) {
  TFicheCalcul::FormCreate(Sender);
  Expression = std::make_unique<TMPExpression>();
  ValeurCourante.Create();
}

void TFicheNaive::Notationpolonaiseinverse1Click(QObject*) { PasseAuMode(FichePolonaise, 0); }

void TFicheNaive::PgcdAfficherlescoefficientsdeBezout1Click(QObject*) {
  BasculeBezout(PgcdAfficherlescoefficientsdeBezout1, FichePolonaise->PgcdAffichecoefdeBezout1);
}
