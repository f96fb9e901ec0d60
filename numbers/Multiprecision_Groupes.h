// The significant groups of a number's groups, for the operations that read or
// write them. Internal to numbers/.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Multiprecision.h"

// A count of decimal groups, or an order of magnitude in digits, that a signed
// 32-bit count cannot hold: the number is refused.
[[noreturn]] inline void RefuseCompte() {
  throw EMathMultiPrec("La calculatrice ne vous permet pas cette précision !");
}

// For the n groups g[0..n) (least significant first) of a number with nd
// decimal groups: [bas, haut) are the groups left once the zero groups at the
// top and the zero decimal groups at the bottom are dropped, and nd is lowered
// by the latter. haut is 0 for zero.
template <class T>
inline void GroupesSignificatifs(const T* g, size_t n, size_t& bas, size_t& haut, int64_t& nd) {
  haut = n;
  while (haut > 0 && g[haut - 1] == 0) --haut;
  bas = 0;
  while (bas < haut && nd > 0 && g[bas] == 0) {
    ++bas;
    --nd;
  }
}
