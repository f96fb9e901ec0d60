// What the library's operations share about the groups of a number: their
// base, the powers of ten within a group, the carries and signs of groups
// computed one by one, integers as numbers, the polls of the long loops.
// Internal to numbers/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Multiprecision.h"

namespace groupes {

// The base of the groups: nine decimal digits each. BaseU for unsigned
// arithmetic.
constexpr int64_t Base = 1000000000;
constexpr uint64_t BaseU = static_cast<uint64_t>(Base);

// 10^0 .. 10^9.
constexpr int32_t Puissances10[10] = {1,      10,      100,      1000,      10000,
                                      100000, 1000000, 10000000, 100000000, 1000000000};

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

// Appends to g the carry left above its groups, in as many more significant
// groups as it takes, each of the carry's sign.
template <class T, class R>
inline void AjouteRetenue(std::vector<T>& g, R retenue) {
  while (retenue != 0) {
    g.push_back(static_cast<T>(retenue % Base));
    retenue /= Base;
  }
}

// Groups each within (-Base, Base), possibly of both signs: every group takes
// the sign of the top non-zero group (a group of the other sign borrows one
// unit of the group above it) and the zero groups at the top are dropped. The
// value is unchanged; returns its sign.
inline int HarmoniseSurLeHaut(std::vector<int32_t>& r) {
  while (!r.empty() && r.back() == 0) r.pop_back();
  if (r.empty()) return 0;
  const bool positif = r.back() > 0;
  for (size_t i = 0; i + 1 < r.size(); ++i) {
    if (positif && r[i] < 0) {
      r[i] += static_cast<int32_t>(Base);
      r[i + 1] -= 1;
    } else if (!positif && r[i] > 0) {
      r[i] -= static_cast<int32_t>(Base);
      r[i + 1] += 1;
    }
  }
  while (!r.empty() && r.back() == 0) r.pop_back();
  return positif ? 1 : -1;
}

// True when every group lies within (-Base, Base) and no two non-zero groups
// differ in sign; *signe receives the sign of the top non-zero group and *n the
// count without the zero groups at the top.
inline bool EstCanonique(const std::vector<int32_t>& g, int* signe, size_t* n) {
  bool pos = false, neg = false;
  size_t haut = 0;
  for (size_t i = 0; i < g.size(); ++i) {
    const int32_t v = g[i];
    if (v > 0) {
      if (v >= Base) return false;
      pos = true;
      haut = i + 1;
    } else if (v < 0) {
      if (v <= -Base) return false;
      neg = true;
      haut = i + 1;
    }
  }
  if (pos && neg) return false;
  *signe = pos ? 1 : (neg ? -1 : 0);
  *n = haut;
  return true;
}

// Writes in r the groups of the same value as g (groups of any size and
// signs), each within (-Base, Base), all of one sign, without zero groups at
// the top; returns the sign.
inline int Canonise(const std::vector<int32_t>& g, std::vector<int32_t>& r) {
  r.clear();
  r.reserve(g.size() + 2);
  int64_t retenue = 0;
  for (const int32_t v : g) {
    const int64_t t = static_cast<int64_t>(v) + retenue;
    r.push_back(static_cast<int32_t>(t % Base));
    retenue = t / Base;
  }
  AjouteRetenue(r, retenue);
  return HarmoniseSurLeHaut(r);
}

// The integer of magnitude m, negated when negatif, as a number.
inline TMultiPrec Entier(uint64_t m, bool negatif) {
  TMultiPrec r;
  while (m != 0) {
    const int32_t g = static_cast<int32_t>(m % BaseU);
    r.AjouteGroupe(negatif ? -g : g);
    m /= BaseU;
  }
  return r;
}

// The integer v as a number.
inline TMultiPrec Entier(int64_t v) {
  return Entier(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), v < 0);
}

// n abandon polls, each followed by a pass of message processing: those of n
// quotient groups of the long division.
inline void SondagesEtMessages(int64_t n) {
  for (int64_t k = 0; k < n; ++k) {
    TesteAbandon();
    TraiteMessages();
  }
}

}  // namespace groupes
