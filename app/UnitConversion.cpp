/*
 * Turns the button pressed into a direction and a modal result: the two direction buttons set Sens
 * before ending with mrOk, while giving up ends with mrCancel and leaves Sens as it was.
 */
#include "UnitConversion.h"

#include "Platform.h"

TFicheConversion::TFicheConversion(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  BordureSimple(236, 187);
  connect(BtnRversD, &QPushButton::clicked, this, [this] { BtnRversDClick(BtnRversD); });
  connect(BtnDversR, &QPushButton::clicked, this, [this] { BtnDversRClick(BtnDversR); });
  connect(BtnAbandon, &QPushButton::clicked, this, [this] { BtnAbandonClick(BtnAbandon); });
}

void TFicheConversion::BtnRversDClick(QObject*) {
  Sens = 0;
  done(mrOk);
}

void TFicheConversion::BtnDversRClick(QObject*) {
  Sens = 1;
  done(mrOk);
}

void TFicheConversion::BtnAbandonClick(QObject*) { done(mrCancel); }
