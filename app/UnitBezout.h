// The Bezout window: the operands of a greatest common divisor, the divisor
// and the Bezout coefficients.
#pragma once

#include <string>

#include "FicheModale.h"
#include "ui_Bezout.h"

class TMultiPrec;

class TFicheBezout : public TFicheModale, public Ui::FicheBezout {
  Q_OBJECT
public:
  explicit TFicheBezout(QWidget* Parent = nullptr);

  // Fills the memo with the six lines; a.p + b.q is the divisor `TextePgcd`.
  void AfficheCoefficients(const TMultiPrec& a, const TMultiPrec& b, const TMultiPrec& p,
                           const TMultiPrec& q, const std::string& TextePgcd);

public slots:
  void Button1Click(QObject* Sender = nullptr);
};
