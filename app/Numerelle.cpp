// The calculator: creates its windows and runs the message loop, whose first
// act is the activation of the start-up window; then frees the windows and
// ends the number library.
#include <QTimer>

#include "Bibliotheque.h"
#include "Multiprecision.h"
#include "Platform.h"
#include "UnitInit.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  InstalleCrochetsBibliotheque();
  DemarreBibliotheque();
  CreeFenetres();
  QTimer::singleShot(0, FicheInit, [] { FicheInit->FormActivate(); });
  const int resultat = application.Execute();
  DetruitFenetres();
  TermineBibliotheque();
  return resultat;
}
