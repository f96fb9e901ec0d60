// The settings shared by the start-up window and both calculator windows.
// Its memory image is the 24-byte record of the settings file.
#pragma once

#include <cstdint>

struct TParametres {
  bool ArrondiMinimum = true;
  uint8_t Alignement1[3] = {0, 0, 0};
  int32_t NbDecimales = 50;
  int32_t UniteAngle = 0;  // 0 radians, 1 degrees
  bool TrigoHyperbolique = false;
  uint8_t Alignement2[3] = {0, 0, 0};
  int32_t ModeAlgebrique = 1;  // 1 algebraic window, 0 reverse Polish window
  bool AfficheBezout = true;
  uint8_t Alignement3[3] = {0, 0, 0};
};
static_assert(sizeof(TParametres) == 24, "the settings record is 24 bytes");

extern TParametres Parametres;
