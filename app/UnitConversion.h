// The dialog that asks for the direction of a radian/degree conversion.
#pragma once

#include <cstdint>

#include "FicheModale.h"
#include "ui_Conversion.h"

class TFicheConversion : public TFicheModale, public Ui::FicheConversion {
  Q_OBJECT
public:
  explicit TFicheConversion(QWidget* Parent = nullptr);

  // 0 radian to degree, 1 degree to radian; kept between openings.
  int32_t Sens = 0;

public slots:
  void BtnRversDClick(QObject* Sender = nullptr);
  void BtnDversRClick(QObject* Sender = nullptr);
  void BtnAbandonClick(QObject* Sender = nullptr);
};
