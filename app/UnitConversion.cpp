/*
 * Each direction button stores its choice in Sens before closing with mrOk; the abandon button
 * closes with mrCancel and leaves Sens as it was.
 */
#include "UnitConversion.h"

#include "Platform.h"

TFicheConversion::TFicheConversion(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  BordureSimple(236, 187);
  RelieClic(BtnRversD, &TFicheConversion::BtnRversDClick);
  RelieClic(BtnDversR, &TFicheConversion::BtnDversRClick);
  RelieClic(BtnAbandon, &TFicheConversion::BtnAbandonClick);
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
