// Window tests: headless by default, one QApplication for the whole run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Bibliotheque.h"
#include "Platform.h"

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TApplication app(argc, argv);
  InstalleCrochetsBibliotheque();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
