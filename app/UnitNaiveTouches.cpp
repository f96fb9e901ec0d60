// Entry keys, evaluation and function keys of the algebraic window.
#include "UnitNaive.h"

void TFicheNaive::ToucheChiffre(int32_t) {}
void TFicheNaive::ToucheOperateur(int32_t) {}
void TFicheNaive::ToucheParenthese(int32_t) {}

void TFicheNaive::Button0Click(QObject*) {}
void TFicheNaive::BitBtnplusClick(QObject*) {}
void TFicheNaive::BOuvParClick(QObject*) {}
void TFicheNaive::BEgalClick(QObject*) {}
void TFicheNaive::BClearEditClick(QObject*) {}
void TFicheNaive::BitBtnClearClick(QObject*) {}
void TFicheNaive::BitBtnArrClick(QObject*) {}

void TFicheNaive::BitBtnCosClick(QObject*) {}
