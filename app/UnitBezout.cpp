/*
 * Lays out a Bezout identity that the caller has already computed as six memo lines, and closes
 * the modal window with mrOk from its single button.
 */
#include "UnitBezout.h"

#include "Multiprecision.h"
#include "Platform.h"

TFicheBezout::TFicheBezout(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  BordureSimple(510, 299);
  RelieClic(Button1, &TFicheBezout::Button1Click);
}

void TFicheBezout::AfficheCoefficients(const TMultiPrec& a, const TMultiPrec& b,
                                       const TMultiPrec& p, const TMultiPrec& q,
                                       const std::string& TextePgcd) {
  const std::string lignes[] = {
      "(a = " + a.VersChaineGroupee() + " )",
      "(b = " + b.VersChaineGroupee() + " )",
      "(Pgcd (a,b) = " + TextePgcd + " )",
      " ",
      "  p = " + p.VersChaineGroupee(),
      "  q = " + q.VersChaineGroupee(),
  };
  // Clearing first keeps a second call from adding its lines below those of the first.
  Memo1->clear();
  for (const std::string& l : lignes) Memo1->appendPlainText(TexteQt(l));
}

void TFicheBezout::Button1Click(QObject*) { done(mrOk); }
