#include "UnitMem.h"

TFicheVersMem::TFicheVersMem(QWidget* Parent) : TFicheModale(Parent) {
  setObjectName(QStringLiteral("FicheVersMem"));
}
