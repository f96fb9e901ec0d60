#include "UnitInit.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "Multiprecision.h"
#include "Platform.h"

TMultiPrec* Pile[10] = {};
TMultiPrec* Memoires[11] = {};
std::string RepertoireTravail;
int32_t PrecisionTravail = 59;

TFicheInit* FicheInit = nullptr;
TFichePolonaise* FichePolonaise = nullptr;
TFicheNaive* FicheNaive = nullptr;
TFicheVersMem* FicheVersMem = nullptr;
TFicheApropos* FicheApropos = nullptr;
TFicheConversion* FicheConversion = nullptr;
TFicheDiviseurs* FicheDiviseurs = nullptr;
TFicheBezout* FicheBezout = nullptr;

std::string CheminTravail(const std::string& nom) {
  if (!RepertoireTravail.empty() && RepertoireTravail.back() == '/') return RepertoireTravail + nom;
  return RepertoireTravail + "/" + nom;
}

TFicheInit::TFicheInit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheInit"));
  setWindowTitle(QStringLiteral("FicheInit"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  Protege([this] { FormCreate(); });
}

void TFicheInit::FormCreate() {
  resize(0, 0);
  PremiereActivation = true;
}

void TFicheInit::FormActivate() {
  PremiereActivation = false;
  PrecisionTravail = Parametres.NbDecimales + 9;
}

void TFicheInit::FormClose() {}

void TFicheInit::closeEvent(QCloseEvent* event) {
  Protege([this] { FormClose(); });
  event->accept();
  TermineApplication();
}

void CreeFenetres() {
  FicheInit = new TFicheInit;
}

void DetruitFenetres() {
  delete FicheInit;
  FicheInit = nullptr;
}
