// The six constants of the constant files, computed with our own number
// library from series that need no stored constant, and the writer of the
// binary constant file. Shared by the generator GenereConstantes and its test.
//
// pi     = 16 arctan(1/5) - 4 arctan(1/239)                      (Machin)
// e      = sum of 1/k!
// ln 2   = 14 artanh(1/31) + 10 artanh(1/49) +  6 artanh(1/161)
// ln 10  = 46 artanh(1/31) + 34 artanh(1/49) + 20 artanh(1/161)  (ln 2 + ln 5)
// 180/pi and pi/180 by division.
//
// Every value is computed to n + 18 decimals, each series term rounded to that
// precision. The accumulated error stays far below 10^8 units of the last
// computed decimal (about 2.5e6 in the worst case, 180/pi at 10000 decimals),
// so a value whose interval of +-10^-(n+10) rounds to a single n-decimal number
// is correctly rounded to n decimals; Genere checks that for each constant.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Fichiers.h"
#include "FichiersNombres.h"
#include "Multiprecision.h"

namespace CalculConstantes {

constexpr int32_t DecimalesGarde = 18;
constexpr int32_t MargeErreur = 10;  // the error stays below 10^-(n + MargeErreur)

inline TMultiPrec Entier(int64_t v) { return TMultiPrec(IntToStr(v)); }

// arctan(1/m), or artanh(1/m) when hyperbolique, to p decimals:
// the sum of (+-)1 / ((2k+1) m^(2k+1)).
inline TMultiPrec ArcTangenteInverse(int32_t m, bool hyperbolique, int32_t p) {
  const TMultiPrec m2 = Entier(int64_t{m} * m);
  TMultiPrec puissance, terme, somme;
  puissance.Divise(Entier(1), Entier(m), p);
  for (int64_t k = 0; puissance.Signe() != 0; ++k) {
    terme.Divise(puissance, Entier(2 * k + 1), p);
    if (!hyperbolique && k % 2 == 1)
      somme.Soustrait(somme, terme);
    else
      somme.Ajoute(somme, terme);
    puissance.Divise(puissance, m2, p);
  }
  return somme;
}

// c1 a + c2 b + c3 c, exact.
inline TMultiPrec Combinaison(int32_t c1, const TMultiPrec& a, int32_t c2, const TMultiPrec& b,
                              int32_t c3, const TMultiPrec& c) {
  TMultiPrec r, t;
  r.Multiplie(a, Entier(c1));
  t.Multiplie(b, Entier(c2));
  r.Ajoute(r, t);
  t.Multiplie(c, Entier(c3));
  r.Ajoute(r, t);
  return r;
}

inline TMultiPrec CalculePi(int32_t p) {
  TMultiPrec r, t;
  r.Multiplie(ArcTangenteInverse(5, false, p), Entier(16));
  t.Multiplie(ArcTangenteInverse(239, false, p), Entier(4));
  r.Soustrait(r, t);
  return r;
}

inline TMultiPrec CalculeE(int32_t p) {
  TMultiPrec terme = Entier(1), somme;
  for (int64_t k = 1; terme.Signe() != 0; ++k) {
    somme.Ajoute(somme, terme);
    terme.Divise(terme, Entier(k), p);
  }
  return somme;
}

// The three artanh series shared by ln 2 and ln 10.
struct TSeriesLn {
  TMultiPrec A31, A49, A161;
  explicit TSeriesLn(int32_t p)
      : A31(ArcTangenteInverse(31, true, p)),
        A49(ArcTangenteInverse(49, true, p)),
        A161(ArcTangenteInverse(161, true, p)) {}
  TMultiPrec Ln2() const { return Combinaison(14, A31, 10, A49, 6, A161); }
  TMultiPrec Ln10() const { return Combinaison(46, A31, 34, A49, 20, A161); }
};

struct TConstante {
  std::string Nom;     // file name without "_<n>.CMP"
  TMultiPrec Valeur;   // rounded to n decimals
  double Secondes;     // time of its computation
};

// x rounded to n decimals; false when the error interval of x straddles a
// rounding boundary (the rounding could then be wrong).
inline bool ArronditSur(const TMultiPrec& x, int32_t n, TMultiPrec& r) {
  TMultiPrec eps, bas, haut;
  eps.PuissanceDeDix(-(n + MargeErreur));
  bas.Soustrait(x, eps);
  haut.Ajoute(x, eps);
  bas.Arrondit(n);
  haut.Arrondit(n);
  r = x;
  r.Arrondit(n);
  return bas.Compare(haut) == 0;
}

// The six constants rounded to n decimals, in the order of the files
// Pi, e, Ln2, Ln10, RadVersDegre, DegreVersRad. Raises Exception when one
// cannot be shown correctly rounded.
inline std::vector<TConstante> Genere(int32_t n) {
  using Horloge = std::chrono::steady_clock;
  const int32_t p = n + DecimalesGarde;
  std::vector<TConstante> resultat;
  auto ajoute = [&](const std::string& nom, const std::function<TMultiPrec()>& calcul) {
    const auto debut = Horloge::now();
    const TMultiPrec x = calcul();
    const std::chrono::duration<double> duree = Horloge::now() - debut;
    TConstante c{nom, TMultiPrec(), duree.count()};
    if (!ArronditSur(x, n, c.Valeur))
      throw Exception(nom + " : arrondi incertain à " + IntToStr(n) + " décimales");
    resultat.push_back(std::move(c));
  };
  TMultiPrec pi;
  ajoute("Pi", [&] { pi = CalculePi(p); return pi; });
  ajoute("e", [&] { return CalculeE(p); });
  TMultiPrec ln10;
  ajoute("Ln2", [&] { const TSeriesLn s(p); ln10 = s.Ln10(); return s.Ln2(); });
  ajoute("Ln10", [&] { return ln10; });
  ajoute("RadVersDegre", [&] { TMultiPrec r; r.Divise(Entier(180), pi, p); return r; });
  ajoute("DegreVersRad", [&] { TMultiPrec r; r.Divise(pi, Entier(180), p); return r; });
  return resultat;
}

// The binary constant file: NbGroupesDecimaux, then every group from the
// least significant, signed 32-bit little-endian.
inline void EcritFichier(const std::string& nom, const TMultiPrec& x) {
  std::vector<unsigned char> octets;
  MotsFichier::AjouteNombre(octets, x);
  if (!::EcritFichier(nom, octets)) throw Exception("Écriture impossible : " + nom);
}

inline std::string NomFichier(const std::string& nom, int32_t n) {
  return nom + "_" + IntToStr(n) + ".CMP";
}

}  // namespace CalculConstantes
