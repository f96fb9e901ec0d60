// The base arithmetic of the library, on the groups of a number and on
// arrays of words: the base, the powers of ten within a group, carries and
// signs, integers as numbers, the polls of the long passes, and the word-array
// primitives (comparison, sum and difference of magnitudes, product and
// division by one word, the product engine) that the number type, the
// kernels, the integer functions and the factorisation all use. Each states
// what it expects of its arrays. Internal to numbers/.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <type_traits>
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
bool EstCanoniqueLong(const std::vector<int32_t>& g, int* signe, size_t* n);
inline bool EstCanonique(const std::vector<int32_t>& g, int* signe, size_t* n) {
  if (g.size() > 64) return EstCanoniqueLong(g, signe, n);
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

// The sign of A + s B (s = 1 or -1) for the groups ga[0..na) of A shifted up
// by oa places and gb[0..nb) of B shifted up by ob places, both in any form
// (groups below 2^31 in magnitude, of any signs). Read from the most
// significant end: the difference found so far, d (in units of the current
// place), decides as soon as |d| >= 5, since the places below add less than 5
// units whatever their signs.
inline int SigneSomme(const int32_t* ga, int64_t na, int64_t oa, const int32_t* gb, int64_t nb,
                      int64_t ob, int s) {
  int64_t d = 0;
  for (int64_t k = std::max(na + oa, nb + ob) - 1; k >= std::min(oa, ob); --k) {
    const int64_t ia = k - oa, ib = k - ob;
    const int64_t x = (ia >= 0 && ia < na) ? ga[ia] : 0;
    const int64_t y = (ib >= 0 && ib < nb) ? gb[ib] : 0;
    d = d * Base + (x + s * y);
    if (d >= 5) return 1;
    if (d <= -5) return -1;
  }
  return d > 0 ? 1 : (d < 0 ? -1 : 0);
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

// A decimal of one fractional group: Decimale(500000000) is 0.5. Exact,
// whatever the decimal separator.
inline TMultiPrec Decimale(int32_t groupe) {
  TMultiPrec r;
  r.AjouteGroupe(groupe);
  r.NbGroupesDecimaux = 1;
  r.Normalise();
  return r;
}

// n abandon polls, each followed by a pass of message processing: those of n
// quotient groups of the long division.
inline void SondagesEtMessages(int64_t n) {
  for (int64_t k = 0; k < n; ++k) {
    TesteAbandon();
    TraiteMessages();
  }
}

// ---------------------------------------------------------------------------
// Polls of the long passes. A pass over the groups of a number polls the
// abandon once per TrancheSondage groups, a product of two numbers once per
// TrancheSondage products of two groups: some microseconds between two polls
// whatever the sizes, and none in the short operations.
constexpr uint64_t TrancheSondage = 4096;

// Runs f(de, a) on [0, n) in slices [de, a) of TrancheSondage groups from the
// bottom, polling the abandon after each whole slice: floor(n / 4096) polls.
template <class F>
inline void ParTranches(size_t n, F&& f) {
  size_t de = 0;
  for (; n - de >= TrancheSondage; de += TrancheSondage) {
    f(de, de + TrancheSondage);
    TesteAbandon();
  }
  if (de < n) f(de, n);
}

// Counts units of work and polls the abandon once per TrancheSondage of them.
class Sondeur {
public:
  void Avance(uint64_t n) {
    FFait += n;
    while (FFait >= TrancheSondage) {
      FFait -= TrancheSondage;
      TesteAbandon();
    }
  }

private:
  uint64_t FFait = 0;
};

// ---------------------------------------------------------------------------
// Word arrays: the groups of a magnitude from the least significant, each
// below Base, held in int32_t (the groups of a number, read as their
// magnitudes: a negative group counts for its absolute value) or in
// uint32_t (the kernels' magnitudes). Results are written as magnitudes.

// The magnitude of a group: of a signed group of a number (within (-2^31,
// 2^31)), or of an unsigned one.
inline uint64_t Magnitude(int32_t g) { return static_cast<uint32_t>(std::abs(g)); }
inline uint64_t Magnitude(uint32_t g) { return g; }

// -1, 0 or 1 as |u| Base^decalage (u of nu groups) is below, equal to or
// above |v| (nv groups); neither has a zero group at the top.
template <class T>
int CompareMagnitudes(const T* u, size_t nu, const T* v, size_t nv, size_t decalage = 0) {
  if (nu + decalage != nv) return nu + decalage < nv ? -1 : 1;
  for (size_t i = nv; i > decalage; --i) {
    const uint64_t x = Magnitude(u[i - 1 - decalage]), y = Magnitude(v[i - 1]);
    if (x != y) return x < y ? -1 : 1;
  }
  for (size_t i = decalage; i > 0; --i)
    if (v[i - 1] != 0) return -1;
  return 0;
}

// s := s + t (t of n groups), both held as magnitudes (non-negative); s
// grows as needed.
template <class T>
void AjouteMagnitudes(std::vector<T>& s, const T* t, size_t n) {
  using U = std::make_unsigned_t<T>;
  constexpr U B = static_cast<U>(Base);
  if (s.size() < n) s.resize(n, 0);
  U c = 0;
  size_t i = 0;
  for (; i < n; ++i) {
    const U v = static_cast<U>(s[i]) + static_cast<U>(t[i]) + c;
    c = v >= B;
    s[i] = static_cast<T>(c ? v - B : v);
  }
  for (; c != 0 && i < s.size(); ++i) {
    const U v = static_cast<U>(s[i]) + 1;
    c = v >= B;
    s[i] = static_cast<T>(c ? 0 : v);
  }
  if (c != 0) s.push_back(1);
}

// s := s - t (t of n groups), both held as magnitudes, for s >= t; s keeps
// its size.
template <class T>
void RetireMagnitudes(std::vector<T>& s, const T* t, size_t n) {
  int64_t e = 0;
  size_t i = 0;
  for (; i < n; ++i) {
    const int64_t v = static_cast<int64_t>(s[i]) - static_cast<int64_t>(t[i]) - e;
    e = v < 0;
    s[i] = static_cast<T>(v < 0 ? v + Base : v);
  }
  for (; e != 0 && i < s.size(); ++i) {
    if (s[i] == 0) {
      s[i] = static_cast<T>(Base - 1);
    } else {
      --s[i];
      e = 0;
    }
  }
}

// dst[i] := the groups of |src| * m plus the carry retenue, from the bottom;
// returns the carry left above the n groups. m (Base - 1) + retenue must stay
// below 2^64 (m up to 1.8 * 10^10). dst may be src.
template <class D, class S>
uint64_t MultiplieParMot(D* dst, const S* src, size_t n, uint64_t m, uint64_t retenue = 0) {
  for (size_t i = 0; i < n; ++i) {
    const uint64_t p = Magnitude(src[i]) * m + retenue;
    retenue = p / BaseU;
    dst[i] = static_cast<D>(p - retenue * BaseU);
  }
  return retenue;
}

// Division by one word d, 0 < d < 2^32, through its inverse: Etape gives the
// quotient group of reste * Base + g (reste < d, g < Base) and leaves the
// remainder in reste.
class DiviseurMot {
public:
  explicit DiviseurMot(uint64_t d) : FD(d), FInverse(~uint64_t{0} / d) {}
  uint64_t Valeur() const { return FD; }
  uint64_t Etape(uint64_t& reste, uint64_t g) const {
    const uint64_t cur = reste * BaseU + g;
    // At most two below the quotient.
    uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(cur) * FInverse) >> 64);
    uint64_t r = cur - q * FD;
    while (r >= FD) {
      ++q;
      r -= FD;
    }
    reste = r;
    return q;
  }

private:
  uint64_t FD, FInverse;
};

// g[0..n) := (reste * Base^n + |g|) / d from the top, truncated; returns the
// remainder (reste < d on entry).
template <class T>
uint64_t DiviseParMot(T* g, size_t n, const DiviseurMot& d, uint64_t reste = 0) {
  for (size_t i = n; i > 0; --i) g[i - 1] = static_cast<T>(d.Etape(reste, Magnitude(g[i - 1])));
  return reste;
}

// |g| (n groups) modulo d, 0 < d < 2^32: for a few groups, where the inverse
// of DiviseurMot would cost more than it saves.
template <class T>
uint64_t ResteParMot(const T* g, size_t n, uint64_t d) {
  uint64_t reste = 0;
  for (size_t i = n; i > 0; --i) reste = (reste * BaseU + Magnitude(g[i - 1])) % d;
  return reste;
}

// ---------------------------------------------------------------------------
// The product engine.

// r[j] += |a[j]| * b for j < n, b < 2^32, without carries; built for AVX2 too,
// chosen at load time.
void MultiplieAjoute(uint64_t* __restrict r, const int32_t* __restrict a, size_t n, uint64_t b);
void MultiplieAjoute(uint64_t* __restrict r, const uint32_t* __restrict a, size_t n, uint64_t b);

// acc[de..a) keep their low group and take the high part of the entry below;
// the high part of acc[a - 1] is added to acc[a]. No chain of carries: every
// entry of [de, a] ends below Base + 2^64 / Base (the value is unchanged).
inline void RetenuesPartielles(uint64_t* acc, size_t de, size_t a) {
  uint64_t haut = 0;
  for (size_t i = de; i < a; ++i) {
    const uint64_t t = acc[i];
    const uint64_t q = t / BaseU;
    acc[i] = t - q * BaseU + haut;
    haut = q;
  }
  acc[a] += haut;
}

// Every entry of acc[de..a) below Base, its carry added to acc[a]; when a is
// the size of acc, the value must leave none.
inline void Retenues(uint64_t* acc, size_t de, size_t a, size_t taille) {
  uint64_t c = 0;
  for (size_t i = de; i < a; ++i) {
    const uint64_t t = acc[i] + c;
    c = t / BaseU;
    acc[i] = t - c * BaseU;
  }
  if (a < taille) acc[a] += c;
}

// Rows of products added into one accumulator entry between two passes of
// partial carries: 18 products below 10^18 and an entry below Base + 2^64 /
// Base stay below 2^64.
constexpr int LignesParLot = 18;

// The columns c0 and above of the product X * Y of two magnitudes, given by
// their groups x[0..nx) and y[0..ny) from the least significant, each below
// Base in magnitude (G is int32_t or uint32_t; X's and Y's top groups may be
// zero): column k, for c0 <= k < nx + ny, holds the sum of the products x[j] *
// y[i] with i + j = k and the carries from the columns below, so that the
// columns are the groups of the product (columns below c0 are not formed and
// carry nothing in). When carre, Y is X (y is x) and only the products with i
// < j are formed: the columns are those of the sum of the products below the
// diagonal.
//
// One row per group of y, cut in blocks of `largeur` groups of x: ligne(i, m,
// n) is called for each row i of a block, m = |y[i]| and n the count of its
// products in the block, those by zero groups of x included (either may be 0,
// the row then adds nothing); the caller polls there. sortie(c, n) receives
// the columns in increasing order from c0, n at a time, each below Base, as
// soon as no later block reaches them; nx + ny - c0 columns in all.
template <bool Carre, class G, class Ligne, class Sortie>
void ProduitColonnes(const G* x, size_t nx, const G* y, size_t ny, size_t c0, size_t largeur,
                     Ligne&& ligne, Sortie&& sortie) {
  const size_t taille = nx + ny;
  if (c0 >= taille) return;
  const size_t n = taille - c0;  // column c0 + k is entry k
  // Entry k is held at acc[k - base]. With few rows the accumulator is a
  // window that moves up as the columns are handed out (a block reaches at
  // most largeur + ny + 1 entries from the first one not handed out);
  // otherwise it holds every entry and base stays 0. It is zeroed as the rows
  // reach it, never all at once.
  const bool fenetre = !Carre && ny <= largeur && largeur + ny + 2 < n;
  const size_t capacite = fenetre ? largeur + ny + 2 : n;
  uint64_t pile[64];
  std::unique_ptr<uint64_t[]> tas;
  if (capacite > std::size(pile)) tas.reset(new uint64_t[capacite]);
  uint64_t* const acc = tas ? tas.get() : pile;
  size_t base = 0;
  size_t zero = 0;  // entries below this one are zeroed
  if (!tas) {
    std::fill(acc, acc + n, uint64_t{0});
    zero = n;
  }
  const auto zeroJusque = [&](size_t k) {
    if (k > zero) {
      // A few thousand at a time, within the accumulator.
      k = std::min(std::max(k, zero + 4096), std::min(n, base + capacite));
      std::fill(acc + (zero - base), acc + (k - base), uint64_t{0});
      zero = k;
    }
  };
  size_t fini = 0;  // entries below this one are handed out
  const auto acheve = [&](size_t k) {
    if (k <= fini) return;
    zeroJusque(k + 1);
    Retenues(acc, fini - base, k - base, n - base);
    sortie(acc + (fini - base), k - fini);
    fini = k;
    if (fenetre && k < n) {
      std::copy(acc + (k - base), acc + (zero - base), acc);
      base = k;
    }
  };
  // The low zero groups of x add nothing: their products are not formed.
  size_t xb = 0;
  while (xb < nx && x[xb] == 0) ++xb;
  for (size_t j0 = 0; j0 < nx; j0 += largeur) {
    const size_t j1 = std::min(nx, j0 + largeur);
    const size_t lignes = Carre ? std::min(ny, j1) : ny;
    int dansLot = 0;
    size_t lotBas = n, lotHaut = 0;  // entries [lotBas, lotHaut) touched since the last carries
    for (size_t i = 0; i < lignes; ++i) {
      size_t debut = j0;
      if (Carre) debut = std::max(debut, i + 1);
      if (c0 > i) debut = std::max(debut, c0 - i);
      const uint64_t m = Magnitude(y[i]);
      ligne(i, m, debut < j1 ? j1 - debut : size_t{0});
      debut = std::max(debut, xb);
      if (m == 0 || debut >= j1) continue;
      const size_t bas = i + debut - c0, haut = i + j1 - c0;
      zeroJusque(haut + 1);
      MultiplieAjoute(acc + (bas - base), x + debut, j1 - debut, m);
      lotBas = std::min(lotBas, bas);
      lotHaut = std::max(lotHaut, haut);
      if (++dansLot == LignesParLot) {
        RetenuesPartielles(acc, lotBas - base, lotHaut - base);
        dansLot = 0;
        lotBas = n;
        lotHaut = 0;
      }
    }
    // Later blocks reach the entries from j1 - c0 on only: those below are
    // handed out (their carries made there), the others brought within the
    // bound of the partial carries.
    if (j1 == nx) break;
    const size_t k = j1 > c0 ? j1 - c0 : 0;
    acheve(k);
    if (dansLot > 0 && lotHaut > std::max(lotBas, k))
      RetenuesPartielles(acc, std::max(lotBas, k) - base, lotHaut - base);
  }
  acheve(n);
}

// The columns c0 + saut and above of X * Y, as ProduitColonnes gives them in
// one block (ligne called once per row of y), into out: out[k] is column c0 +
// saut + k.
template <class G, class Ligne>
void ColonnesDuProduit(const G* x, size_t nx, const G* y, size_t ny, size_t c0, size_t saut,
                       Ligne&& ligne, std::vector<uint32_t>& out) {
  out.clear();
  out.reserve(nx + ny > c0 + saut ? nx + ny - c0 - saut : 0);
  ProduitColonnes<false>(x, nx, y, ny, c0, nx, ligne, [&out, &saut](const uint64_t* c, size_t n) {
    const size_t k0 = std::min(saut, n);
    saut -= k0;
    const size_t debut = out.size();
    out.resize(debut + n - k0);
    for (size_t k = k0; k < n; ++k) out[debut + k - k0] = static_cast<uint32_t>(c[k]);
  });
}

}  // namespace groupes
