/*
 * Runs the program from the start of the number library to its end, and holds the numbers and
 * windows that the other units share. ExecuteProgramme creates the windows, queues FormActivate
 * for the message loop and frees everything once the loop has ended. FicheInit comes first because
 * its creation allocates the stack and the registers. The settings and memory files are read only
 * at activation, when both calculator windows exist to receive their contents.
 */
#include "UnitInit.h"

#include <QCloseEvent>
#include <QTimer>

#include <filesystem>

#include "Bibliotheque.h"
#include "Multiprecision.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitMem.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"
#include "UnitaPropos.h"

TMultiPrec* Pile[10] = {};
TMultiPrec* Memoires[11] = {};
std::string RepertoireTravail;
// Holds until FormActivate recomputes it; 59 is the value for 50 decimals.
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
  if (RepertoireTravail.empty()) return std::string();
  // A root folder already ends with the slash: "/" and "a" give "/a", not "//a".
  if (RepertoireTravail.back() == '/') return RepertoireTravail + nom;
  return RepertoireTravail + "/" + nom;
}

TFicheInit::TFicheInit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheInit"));
  setWindowTitle(QStringLiteral("FicheInit"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // The creation goes on after a failure (a constant file that did not load).
  Protege([this] { FormCreate(); });
}

void TFicheInit::FormCreate() {
  resize(0, 0);
  for (TMultiPrec*& p : Pile) p = new TMultiPrec;
  // Index 0 stays null, which DetruitFenetres can delete without effect.
  for (int i = 1; i <= 10; ++i) Memoires[i] = TMultiPrec::NewChaine("0").release();
  std::error_code erreur;
  // With an error code, a failure gives an empty path instead of an exception, and CheminTravail
  // then returns empty paths.
  RepertoireTravail = std::filesystem::current_path(erreur).string();
  PremiereActivation = true;
  // Comes last, so that a failure here leaves the numbers and the folder already set.
  ChargeConstantes();
}

void TFicheInit::FormActivate() {
  Protege([this] {
    if (PremiereActivation) {
      // The settings go first: LitMemoires rounds the editor's number to NbDecimales.
      LitParametres();
      LitMemoires();
      PremiereActivation = false;
    }
    PrecisionTravail = Parametres.NbDecimales + 9;
    // The calculator window stays shown until the program ends; the
    // application's message loop serves it.
    if (Parametres.ModeAlgebrique != 0) FicheNaive->show();
    else FichePolonaise->show();
  });
}

void TFicheInit::FormClose() {
  EcritParametres();
  EcritMemoires();
}

void TFicheInit::closeEvent(QCloseEvent* event) {
  // The files are written while the numbers and editors still exist; DetruitFenetres runs only
  // after the loop.
  Protege([this] { FormClose(); });
  event->accept();
  TermineApplication();
}

void CreeFenetres() {
  FicheInit = new TFicheInit;
  FichePolonaise = new TFichePolonaise;
  FicheNaive = new TFicheNaive;
  FicheVersMem = new TFicheVersMem;
  FicheApropos = new TFicheApropos;
  FicheConversion = new TFicheConversion;
  FicheDiviseurs = new TFicheDiviseurs;
  FicheBezout = new TFicheBezout;
}

// Also serves a creation that stopped half-way, since pointers not yet set are null. The windows
// go in reverse order of creation, before the numbers they use.
void DetruitFenetres() {
  delete FicheBezout;
  delete FicheDiviseurs;
  delete FicheConversion;
  delete FicheApropos;
  delete FicheVersMem;
  delete FicheNaive;
  delete FichePolonaise;
  delete FicheInit;
  FicheBezout = nullptr;
  FicheDiviseurs = nullptr;
  FicheConversion = nullptr;
  FicheApropos = nullptr;
  FicheVersMem = nullptr;
  FicheNaive = nullptr;
  FichePolonaise = nullptr;
  FicheInit = nullptr;
  for (TMultiPrec*& p : Pile) {
    delete p;
    p = nullptr;
  }
  for (TMultiPrec*& m : Memoires) {
    delete m;
    m = nullptr;
  }
}

int ExecuteProgramme(const std::function<void()>& Creation) {
  InstalleCrochetsBibliotheque();
  DemarreBibliotheque();
  bool cree = false;
  Protege([&] {
    Creation();
    cree = true;
  });
  int resultat = 1;
  if (cree) {
    // A zero timer fires only once the loop runs.
    QTimer::singleShot(0, FicheInit, [] { FicheInit->FormActivate(); });
    resultat = static_cast<TApplication*>(qApp)->Execute();
  }
  DetruitFenetres();
  TermineBibliotheque();
  return resultat;
}
