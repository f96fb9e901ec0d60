// The number type: lifecycle, structural operations, one-operand exact
// operations, queries, conversions to machine numbers, the abandon poll.
#include <algorithm>
#include <cstdlib>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using namespace groupes;

namespace {

// Number of decimal digits of v >= 0 (1 for 0).
int32_t NbChiffres(int64_t v) {
  int32_t d = 1;
  while (v >= 10) { v /= 10; ++d; }
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------
// Abandon poll and platform hooks

void* HandleAbandon = nullptr;
std::function<bool(void* handle)> CrochetAbandonEnAttente;
std::function<void()> CrochetTraiteMessages;
std::function<void()> CrochetCurseurParDefaut;

void TesteAbandon() {
  if (CrochetAbandonEnAttente && CrochetAbandonEnAttente(HandleAbandon)) throw EStopCalcul();
}

void TraiteMessages() {
  if (CrochetTraiteMessages) CrochetTraiteMessages();
}

void CurseurParDefaut() {
  if (CrochetCurseurParDefaut) CrochetCurseurParDefaut();
}

// ---------------------------------------------------------------------------
// Lifecycle

TMultiPrec::TMultiPrec(const std::string& s) { AffecteChaine(s); }

TMultiPrec::TMultiPrec(const TMultiPrec& a)
    : NbGroupesDecimaux(a.NbGroupesDecimaux), ModeAngle(0), FGroupes(a.FGroupes) {}

TMultiPrec::TMultiPrec(TMultiPrec&& a) noexcept
    : NbGroupesDecimaux(a.NbGroupesDecimaux), ModeAngle(0), FGroupes(std::move(a.FGroupes)) {
  a.FGroupes.clear();
  a.NbGroupesDecimaux = 0;
}

TMultiPrec& TMultiPrec::operator=(const TMultiPrec& a) {
  Affecte(a);
  return *this;
}

TMultiPrec& TMultiPrec::operator=(TMultiPrec&& a) noexcept {
  if (this != &a) {
    FGroupes = std::move(a.FGroupes);
    NbGroupesDecimaux = a.NbGroupesDecimaux;
    a.FGroupes.clear();
    a.NbGroupesDecimaux = 0;
  }
  return *this;
}

void TMultiPrec::Create() {
  FGroupes.clear();
  NbGroupesDecimaux = 0;
}

void TMultiPrec::Clear() { FGroupes.clear(); }

void TMultiPrec::Affecte(const TMultiPrec& a) {
  if (this == &a) return;
  FGroupes = a.FGroupes;
  NbGroupesDecimaux = a.NbGroupesDecimaux;
}

// ---------------------------------------------------------------------------
// Structural operations

int32_t TMultiPrec::Groupe(int32_t i) const {
  if (i < 0) throw EListError(i);
  return i < Count() ? FGroupes[static_cast<size_t>(i)] : 0;
}

void TMultiPrec::AjouteGroupe(int32_t g) { FGroupes.push_back(g); }

void TMultiPrec::TronqueGroupes(int32_t n) {
  if (n <= 0)
    FGroupes.clear();
  else if (Count() > n)
    FGroupes.resize(static_cast<size_t>(n));
}

void TMultiPrec::InsereZeros(int32_t k, bool compte) {
  if (k <= 0) return;
  if (compte && int64_t{NbGroupesDecimaux} + k > INT32_MAX) RefuseCompte();
  if (int64_t{Count()} + k > INT32_MAX) RefuseCompte();
  // One zero group, then the count, then one poll, k times: the polls run
  // first and the groups are inserted in one move, as many as were polled.
  int32_t faits = 0;
  auto insere = [&] {
    FGroupes.insert(FGroupes.begin(), static_cast<size_t>(faits), 0);
    if (compte) NbGroupesDecimaux += faits;
  };
  if (CrochetAbandonEnAttente) {
    try {
      while (faits < k) {
        ++faits;
        TesteAbandon();
      }
    } catch (...) {
      insere();
      throw;
    }
  }
  faits = k;
  insere();
}

void TMultiPrec::Normalise() {
  size_t bas, haut;
  int64_t nd = NbGroupesDecimaux;
  GroupesSignificatifs(FGroupes.data(), FGroupes.size(), bas, haut, nd);
  FGroupes.resize(haut);
  NbGroupesDecimaux = haut == 0 ? 0 : static_cast<int32_t>(nd);
  if (bas > 0) FGroupes.erase(FGroupes.begin(), FGroupes.begin() + static_cast<ptrdiff_t>(bas));
}

void TMultiPrec::HarmoniseSignes() {
  if (FGroupes.empty()) return;
  // A stored top group of 0 gives no sign: the normalisation alone.
  if (FGroupes.back() != 0) HarmoniseSurLeHaut(FGroupes);
  Normalise();
}

// Adds the small integer c to an integer target with the carries of the sum,
// then normalises and harmonises the signs, as the sum does.
void TMultiPrec::AjouteEntier(int32_t c) {
  int64_t retenue = c;
  for (size_t i = 0; i < FGroupes.size(); ++i) {
    const int64_t s = FGroupes[i] + retenue;
    FGroupes[i] = static_cast<int32_t>(s % Base);
    retenue = s / Base;
  }
  AjouteRetenue(FGroupes, retenue);
  Normalise();
  HarmoniseSignes();
}

// ---------------------------------------------------------------------------
// Queries

int32_t TMultiPrec::Signe() const {
  for (size_t i = FGroupes.size(); i > 0; --i) {
    const int32_t g = FGroupes[i - 1];
    if (g != 0) return g > 0 ? 1 : -1;
  }
  return 0;
}

// The sign of the exact difference, in any form (SigneSomme); the signs
// decide first (the top group's sign is the value's sign when the groups below
// it lie within the range of a group).
int32_t TMultiPrec::Compare(const TMultiPrec& b) const {
  const int32_t sa = Signe(), sb = b.Signe();
  if (sa != sb) return sa < sb ? -1 : 1;
  if (sa == 0) return 0;
  // Aligned on the decimal point: the one with fewer decimal groups shifted up.
  const int64_t na = NbGroupesDecimaux, nb = b.NbGroupesDecimaux;
  const int64_t d = std::max(na, nb);
  return SigneSomme(FGroupes.data(), Count(), d - na, b.FGroupes.data(), b.Count(), d - nb, -1);
}

int32_t TMultiPrec::OrdreDeGrandeur() const {
  if (FGroupes.empty()) throw EListError(-1);
  const int64_t o = 9 * (int64_t{Count()} - NbGroupesDecimaux - 1) +
                    NbChiffres(std::llabs(FGroupes.back()));
  if (o > INT32_MAX || o < INT32_MIN) RefuseCompte();
  return static_cast<int32_t>(o);
}

void TMultiPrec::ApproximationReelle(long double& mantisse, int32_t& exposant) const {
  if (FGroupes.empty()) {
    mantisse = 0;
    return;
  }
  const int64_t t = std::llabs(FGroupes.back());
  const int32_t d = NbChiffres(t);
  const int64_t e = 9 * (int64_t{Count()} - NbGroupesDecimaux - 1) + d - 1;
  if (e > INT32_MAX || e < INT32_MIN) RefuseCompte();
  exposant = static_cast<int32_t>(e);
  // The digits of t, then those of the second group, as one integer below
  // 10^19 (exact in a long double), divided by an exact power of ten: one
  // correctly rounded division gives the nearest real.
  long double entier = static_cast<long double>(t);
  int32_t echelle = d - 1;
  if (Count() > 1) {
    entier = static_cast<long double>(t * Base + std::llabs(FGroupes[FGroupes.size() - 2]));
    echelle += 9;
  }
  long double p = 1;
  for (int32_t i = 0; i < echelle; ++i) p *= 10;
  mantisse = entier / p;
  if (Signe() < 0) mantisse = -mantisse;
}

// ---------------------------------------------------------------------------
// One-operand exact operations

void TMultiPrec::Oppose(const TMultiPrec& a) {
  Affecte(a);
  for (int32_t& g : FGroupes) g = -g;
}

void TMultiPrec::ValeurAbsolue(const TMultiPrec& a) {
  if (a.Signe() < 0)
    Oppose(a);
  else
    Affecte(a);
}

void TMultiPrec::Tronque(const TMultiPrec& a) {
  if (a.Count() <= a.NbGroupesDecimaux) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const auto debut = a.FGroupes.begin() + a.NbGroupesDecimaux;
  if (this == &a)
    FGroupes.erase(FGroupes.begin(), debut);
  else
    FGroupes.assign(debut, a.FGroupes.end());
  NbGroupesDecimaux = 0;
}

void TMultiPrec::PartieEntiere(const TMultiPrec& a) {
  if (a.EstEntier()) {
    Affecte(a);
    return;
  }
  const int32_t c = a.Signe() < 0 ? -1 : 0;
  Tronque(a);
  AjouteEntier(c);
}

void TMultiPrec::PartieFractionnaire(const TMultiPrec& a) {
  if (a.EstEntier()) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const int32_t m = std::min(a.NbGroupesDecimaux, a.Count());
  if (this == &a)
    FGroupes.resize(static_cast<size_t>(m));
  else
    FGroupes.assign(a.FGroupes.begin(), a.FGroupes.begin() + m);
  NbGroupesDecimaux = a.NbGroupesDecimaux;
  Normalise();
}

// Exactly A x 10^k in normal form, computed on the groups: the magnitude of
// A's significant groups (without the zero groups at either end) is
// multiplied by a power of ten below 10^9 and the rest of the shift becomes
// whole groups or decimal groups. One pass over the result's groups, in
// slices with a poll after each (floor(n / 4096) polls for n groups).
void TMultiPrec::DecaleVirgule(const TMultiPrec& a, int32_t k) {
  if (a.Signe() == 0) {
    FGroupes.clear();
    NbGroupesDecimaux = 0;
    return;
  }
  if (k == 0) {
    Affecte(a);
    return;
  }
  const int32_t* g = a.FGroupes.data();
  size_t haut = a.FGroupes.size(), bas = 0;
  while (g[haut - 1] == 0) --haut;
  while (g[bas] == 0) ++bas;
  // value = M x 10^e, M the magnitude of the groups [bas, haut)
  const int64_t e = static_cast<int64_t>(k) - 9 * (int64_t{a.NbGroupesDecimaux} - static_cast<int64_t>(bas));
  int64_t zeros = 0, decimaux = 0;
  int32_t decalage;
  if (e >= 0) {
    zeros = e / 9;
    decalage = static_cast<int32_t>(e % 9);
  } else {
    decimaux = (-e + 8) / 9;
    decalage = static_cast<int32_t>(9 * decimaux + e);
  }
  const int64_t nm = static_cast<int64_t>(haut - bas);
  // The target stays as it was when a count is beyond 32 bits.
  if (zeros + nm >= INT32_MAX) RefuseCompte();
  bool negatif = false;
  for (size_t i = bas; i < haut && !negatif; ++i) negatif = g[i] < 0;
  const uint64_t f = static_cast<uint64_t>(Puissances10[decalage]);
  const int32_t s = negatif ? -1 : 1;
  std::vector<int32_t> r;
  r.reserve(static_cast<size_t>(zeros + nm) + 1);
  uint64_t retenue = 0;
  const size_t z0 = static_cast<size_t>(zeros);
  ParTranches(z0 + static_cast<size_t>(nm), [&](size_t de, size_t fin) {
    r.resize(fin, 0);  // the zero groups below M
    if (fin <= z0) return;
    de = std::max(de, z0);
    retenue = MultiplieParMot(r.data() + de, g + bas + (de - z0), fin - de, f, retenue);
    if (negatif)
      for (size_t i = de; i < fin; ++i) r[i] = -r[i];
  });
  if (retenue != 0) r.push_back(s * static_cast<int32_t>(retenue));
  // M's lowest group may end in zeros that the shift makes a whole group:
  // dropped while it is a decimal group.
  size_t z = 0;
  while (static_cast<int64_t>(z) < decimaux && r[z] == 0) ++z;
  if (decimaux - static_cast<int64_t>(z) > INT32_MAX) RefuseCompte();
  if (z > 0) r.erase(r.begin(), r.begin() + static_cast<ptrdiff_t>(z));
  FGroupes.swap(r);
  NbGroupesDecimaux = static_cast<int32_t>(decimaux - static_cast<int64_t>(z));
}

// The zero groups of a large power are written in slices with a poll after
// each (floor(n / 4096) polls for n groups).
void TMultiPrec::PuissanceDeDix(int32_t k) {
  if (k >= 0) {
    std::vector<int32_t> g;
    const size_t zeros = static_cast<size_t>(k / 9);
    g.reserve(zeros + 1);
    ParTranches(zeros, [&g](size_t, size_t a) { g.resize(a, 0); });
    g.push_back(Puissances10[k % 9]);
    FGroupes.swap(g);
    NbGroupesDecimaux = 0;
  } else {
    FGroupes.clear();
    const int64_t nd = (-static_cast<int64_t>(k) + 8) / 9;
    FGroupes.push_back(Puissances10[9 * nd + k]);
    NbGroupesDecimaux = static_cast<int32_t>(nd);
  }
}

// ---------------------------------------------------------------------------
// Conversions to machine numbers

int64_t TMultiPrec::VersEntier64() const { return StrToInt64(VersChaine()); }

long double TMultiPrec::VersReel() const {
  // Below 10^-5004 the text converts to zero (the extended real's smallest
  // subnormal is about 3.6e-4951): zero at once, without writing every
  // leading zero of the text.
  if (int64_t{NbGroupesDecimaux} - Count() >= 556) return Signe() < 0 ? -0.0L : 0.0L;
  return StrToFloat(VersChaine());
}

// ---------------------------------------------------------------------------
// List of numbers

TMultiPrec& TMPListe::Element(int32_t i) {
  if (i < 0 || i >= Count()) throw EListError(i);
  return *FElements[static_cast<size_t>(i)];
}

void TMPListe::Ajoute(std::unique_ptr<TMultiPrec> x) { FElements.push_back(std::move(x)); }
