// Editor editing, keyboard and memory keys of both calculator windows.
#include "UnitNaive.h"
#include "UnitPolonaise.h"

// --- Algebraic window --------------------------------------------------------

void TFicheNaive::FormKeyPress(QObject*, QChar&) {}
void TFicheNaive::EffaceAuCurseur() {}
void TFicheNaive::EffaceDernier() {}
void TFicheNaive::BitBtnFlGClick(QObject*) {}
void TFicheNaive::BitBtnFlGMouseDown(QObject*) {}
void TFicheNaive::BitBtnFlGMouseUp(QObject*) {}
void TFicheNaive::Memo1Change(QObject*) {}
void TFicheNaive::BitBtnCplusClick(QObject*) {}
void TFicheNaive::BitBtnCMoinsClick(QObject*) {}

// --- Reverse Polish window ---------------------------------------------------

void TFichePolonaise::FormKeyPress(QObject*, QChar&) {}
void TFichePolonaise::EffaceAuCurseur() {}
void TFichePolonaise::EffaceDernier() {}
void TFichePolonaise::BitBtnFlGClick(QObject*) {}
void TFichePolonaise::BitBtnFlGMouseDown(QObject*) {}
void TFichePolonaise::BitBtnFlGMouseUp(QObject*) {}
void TFichePolonaise::Memo1Change(QObject*) {}
void TFichePolonaise::BitBtnCplusClick(QObject*) {}
void TFichePolonaise::BitBtnCMoinsClick(QObject*) {}
