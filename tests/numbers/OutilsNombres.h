// Helpers of the tests of the number type and its exact operations.
#pragma once

#include <cstdint>
#include <random>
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

// Counts the abandon polls, the message passes and the cursor resets; the
// poll answers true at its call number `stop` only (never when stop is -1).
struct CrochetsAuAppel {
  int64_t sondages = 0, messages = 0, curseurs = 0;
  int64_t stop;
  explicit CrochetsAuAppel(int64_t s = -1) : stop(s) {
    CrochetAbandonEnAttente = [this](void*) { return ++sondages == stop; };
    CrochetTraiteMessages = [this] { ++messages; };
    CrochetCurseurParDefaut = [this] { ++curseurs; };
  }
  ~CrochetsAuAppel() {
    CrochetAbandonEnAttente = nullptr;
    CrochetTraiteMessages = nullptr;
    CrochetCurseurParDefaut = nullptr;
  }
};

// Counts the abandon polls and message passes; the poll answers true from
// its `seuil`-th call on (never when seuil is 0).
struct CrochetsAuSeuil {
  int64_t polls = 0, messages = 0, seuil;
  explicit CrochetsAuSeuil(int64_t s = 0) : seuil(s) {
    CrochetAbandonEnAttente = [this](void*) { return ++polls >= seuil && seuil > 0; };
    CrochetTraiteMessages = [this] { ++messages; };
  }
  ~CrochetsAuSeuil() {
    CrochetAbandonEnAttente = nullptr;
    CrochetTraiteMessages = nullptr;
  }
};

// A random normalised number of `groupes` groups, `decimaux` of them after the
// point. Each group is one of `extremes` (each with odds 1 in
// extremes.size() + 6), else any; the top group is never zero.
inline TMultiPrec NombreAleatoire(std::mt19937_64& rng, int groupes, int decimaux, bool negatif,
                                  const std::vector<int32_t>& extremes) {
  const int nbExtremes = static_cast<int>(extremes.size());
  std::uniform_int_distribution<int32_t> chiffre(0, 999999999);
  std::uniform_int_distribution<int> forme(0, nbExtremes + 5);
  TMultiPrec x;
  for (int i = 0; i < groupes; ++i) {
    const int f = forme(rng);
    int32_t g = f < nbExtremes ? extremes[static_cast<size_t>(f)] : chiffre(rng);
    if (i == groupes - 1 && g == 0) g = 1;
    x.AjouteGroupe(negatif ? -g : g);
  }
  x.NbGroupesDecimaux = decimaux;
  x.Normalise();
  return x;
}

// n random decimal digits.
inline std::string Chiffres(std::mt19937& rng, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('0' + rng() % 10);
  return s;
}

// Oracle on strings: a decimal value in canonical form (no leading or trailing
// zeros), and its plain text ("0" for zero).
struct Decimal {
  bool negatif = false;
  std::string entier, fraction;  // entier without leading zeros, fraction without trailing
};

inline Decimal Canonique(bool negatif, std::string e, std::string f) {
  size_t z = e.find_first_not_of('0');
  e = z == std::string::npos ? "" : e.substr(z);
  while (!f.empty() && f.back() == '0') f.pop_back();
  Decimal d{negatif && !(e.empty() && f.empty()), e, f};
  return d;
}

inline std::string Texte(const Decimal& d) {
  std::string s = d.negatif ? "-" : "";
  s += d.entier.empty() ? "0" : d.entier;
  if (!d.fraction.empty()) s += "," + d.fraction;
  return s;
}
