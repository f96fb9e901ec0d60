// The calculator: creates its windows and runs the message loop, whose first
// act is the activation of the start-up window.
#include <QTimer>

#include "Multiprecision.h"
#include "Platform.h"
#include "UnitInit.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  InstalleCrochetsBibliotheque();
  DemarreBibliotheque();
  CreeFenetres();
  QTimer::singleShot(0, FicheInit, [] { FicheInit->FormActivate(); });
  return application.Execute();
}
