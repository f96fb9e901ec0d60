// Helpers of the tests of the number type and its exact operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Multiprecision.h"

// A number from its text (the decimal separator of the library).
inline TMultiPrec N(const std::string& s) { return TMultiPrec(s); }

// A number built on the groups g (least significant first), nd of them after
// the point, left as given (not normalised).
inline TMultiPrec DeGroupes(const std::vector<int32_t>& g, int32_t nd = 0) {
  TMultiPrec x;
  for (const int32_t v : g) x.AjouteGroupe(v);
  x.NbGroupesDecimaux = nd;
  return x;
}
