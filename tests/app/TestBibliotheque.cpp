// The number library's hooks on the platform, as the program installs them.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <string>

#include "Bibliotheque.h"
#include "Multiprecision.h"
#include "Platform.h"

// A press on the published abandon button ends a long factorial soon after.
TEST(Bibliotheque, AbandonDUneLongueFactorielle) {
  QWidget fenetre;
  auto* abandon = new QPushButton("Abandon", &fenetre);
  fenetre.show();
  PublieBoutonAbandon(abandon);
  EXPECT_EQ(HandleAbandon, static_cast<void*>(abandon));
  // Safety net: a broken abandon must not hang the suite.
  QElapsedTimer depuisDebut;
  depuisDebut.start();
  const auto crochet = CrochetAbandonEnAttente;
  bool abandonVu = false;
  CrochetAbandonEnAttente = [&](void* h) {
    if (crochet(h)) return abandonVu = true;
    return depuisDebut.elapsed() > 10000;
  };
  QElapsedTimer depuisPression;
  QTimer::singleShot(100, abandon, [&] {
    depuisPression.start();
    QTest::mousePress(abandon, Qt::LeftButton);
  });
  std::string message;
  TMultiPrec x;
  DebutCalcul(&fenetre);
  try {
    x.CreateFactorielle(1000000);
  } catch (const EStopCalcul& e) {
    message = e.Message;
  }
  FinCalcul();
  CrochetAbandonEnAttente = crochet;
  PublieBoutonAbandon(nullptr);
  EXPECT_EQ(message, "Abandon du calcul");
  EXPECT_TRUE(abandonVu);
  ASSERT_TRUE(depuisPression.isValid());
  EXPECT_LT(depuisPression.elapsed(), 500);
}
