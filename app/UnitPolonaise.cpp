#include "UnitPolonaise.h"

#include <QShowEvent>

TFichePolonaise::TFichePolonaise(QWidget* Parent) : TFicheCalcul(Parent) {
  setupUi(this);
  PrepareFenetre();
  RelieControles(BitBtnAbandonCalcul);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] { Memo1Change(Memo1); });
  connect(CBDecimales, &QComboBox::editTextChanged, this, [this] { CBDecimalesChange(CBDecimales); });
  FormCreate(this);
}

TFichePolonaise::~TFichePolonaise() = default;

void TFichePolonaise::showEvent(QShowEvent* Evenement) {
  TFicheCalcul::showEvent(Evenement);
  if (!Evenement->spontaneous()) FormActivate(this);
}

void TFichePolonaise::FormCreate(QObject*) {
  CentreEtRemplitDecimales(CBDecimales);
}
void TFichePolonaise::FormActivate(QObject*) {}
void TFichePolonaise::FormClose(QObject*) {}
void TFichePolonaise::CBDecimalesChange(QObject*) {}
void TFichePolonaise::ChBNonArrondiClick(QObject*) {}
void TFichePolonaise::RBTrigoClick(QObject*) {}
void TFichePolonaise::CBHyperboliqueClick(QObject*) {}
void TFichePolonaise::Copier1Click(QObject*) {}
void TFichePolonaise::BitBtnCollerClick(QObject*) {}
void TFichePolonaise::BitBtnAideClick(QObject*) {}
void TFichePolonaise::Apropos1Click(QObject*) {}
void TFichePolonaise::Classique1Click(QObject*) {}
void TFichePolonaise::PgcdAffichecoefdeBezout1Click(QObject*) {}
void TFichePolonaise::BitBtnAbandonCalculClick(QObject*) {}

// Stack movements and the push.
void TFichePolonaise::MontePile() {}
void TFichePolonaise::DescendPile() {}
void TFichePolonaise::Empile() {}
