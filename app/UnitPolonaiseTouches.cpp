// Entry, stack, operator and function keys of the reverse Polish window.
#include "UnitPolonaise.h"

void TFichePolonaise::ToucheChiffre(int32_t) {}
void TFichePolonaise::ToucheFonction(int32_t) {}

void TFichePolonaise::Button0Click(QObject*) {}
void TFichePolonaise::BitBtnEnterClick(QObject*) {}
void TFichePolonaise::BitBtnClearClick(QObject*) {}
void TFichePolonaise::BitBtnEchxyClick(QObject*) {}
void TFichePolonaise::BitBtnRotBasClick(QObject*) {}
void TFichePolonaise::BitBtnRotHautClick(QObject*) {}
void TFichePolonaise::BitBtnPileZeroClick(QObject*) {}
void TFichePolonaise::BitBtnArrClick(QObject*) {}

void TFichePolonaise::BitBtnplusClick(QObject*) {}
