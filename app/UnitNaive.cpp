#include "UnitNaive.h"

#include <QShowEvent>

TFicheNaive::TFicheNaive(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  PrepareFenetre();
  RelieControles(BitBtnAbandonCalcul);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(Memo1); });
  connect(CBDecimales, &QComboBox::editTextChanged, this, [this] { CBDecimalesChange(CBDecimales); });
  FormCreate(this);
}

TFicheNaive::~TFicheNaive() = default;

void TFicheNaive::showEvent(QShowEvent* Evenement) {
  TFicheCalcul::showEvent(Evenement);
  if (!Evenement->spontaneous()) FormActivate(this);
}

void TFicheNaive::FormCreate(QObject*) {
  CentreEtRemplitDecimales(CBDecimales);
}
void TFicheNaive::FormActivate(QObject*) {}
void TFicheNaive::FormClose(QObject*) {}
void TFicheNaive::CBDecimalesChange(QObject*) {}
void TFicheNaive::ChBNonArrondiClick(QObject*) {}
void TFicheNaive::RBTrigoClick(QObject*) {}
void TFicheNaive::CBHyperboliqueClick(QObject*) {}
void TFicheNaive::Copier1Click(QObject*) {}
void TFicheNaive::BitBtnCollerClick(QObject*) {}
void TFicheNaive::BitBtnAideClick(QObject*) {}
void TFicheNaive::Apropos1Click(QObject*) {}
void TFicheNaive::Notationpolonaiseinverse1Click(QObject*) {}
void TFicheNaive::PgcdAfficherlescoefficientsdeBezout1Click(QObject*) {}
void TFicheNaive::BitBtnAbandonCalculClick(QObject*) {}
