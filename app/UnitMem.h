// The memory window: stores p0 into one of the ten registers.
#pragma once

#include "FicheModale.h"

class TFicheVersMem : public TFicheModale {
  Q_OBJECT
public:
  explicit TFicheVersMem(QWidget* Parent = nullptr);
};
