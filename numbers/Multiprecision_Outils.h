// Small helpers shared by the transcendental functions (powers, logarithm,
// circular and hyperbolic functions, real powers). Internal to numbers/.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

namespace transc {

using groupes::Decimale;
using groupes::Entier;

// A count of decimals computed in 64 bits, brought into the 32-bit range.
inline int32_t Borne32(int64_t n) {
  if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(n);
}

// Arrondit for a count of any sign. A negative count asks for a value within
// 10^(-n)/2 of x: x itself is one, so it is left as it is.
inline void ArronditSigne(TMultiPrec& x, int64_t n) {
  if (n >= 0) x.Arrondit(Borne32(n));
}

// Divise for a count of any sign: a negative count takes the quotient to
// 0 decimals, which is within 1/2 <= 10^(-n)/2 of the exact one.
inline void DiviseSigne(TMultiPrec& q, const TMultiPrec& a, const TMultiPrec& b, int64_t n) {
  q.Divise(a, b, n >= 0 ? Borne32(n) : 0);
}

inline void InverseSigne(TMultiPrec& q, const TMultiPrec& a, int64_t n) {
  q.Inverse(a, n >= 0 ? Borne32(n) : 0);
}


inline long double Ln10() { return logl(10.0L); }

// Fails as Constante(c) does when the constant c was never loaded: for an
// operation that needs c in its definition although the fast kernel computes
// it without c.
inline void ExigeConstante(const TMultiPrec* c) { static_cast<void>(Constante(c)); }

// ln |x| from the leading 18 digits of x (ApproximationReelle): the sharp
// estimate that sizes working precisions where LnApproche, which reads only the
// top group, would be multiplied by a large exponent. -inf for zero.
inline long double LnPrecis(const TMultiPrec& x) {
  long double m = 0;
  int32_t e = 0;
  x.ApproximationReelle(m, e);
  if (m == 0) return -std::numeric_limits<long double>::infinity();
  return logl(fabsl(m)) + static_cast<long double>(e) * Ln10();
}

// r := a * b, or a value that agrees with it in sign and in every digit down
// to the d-th decimal (its digits below may differ). Arrondit to d - 1
// decimals, a Divise by an integer to d - 1 decimals, and the test for zero
// after either give the same result as on the exact product, so a product
// followed by one of these steps may skip the product's low columns. Falls back
// to the exact product when the skipped columns could reach the d-th decimal.
void ProduitTronque(TMultiPrec& r, const TMultiPrec& a, const TMultiPrec& b, int64_t d);

// r := a * b rounded to c decimals (c of any sign, as ArronditSigne).
inline void ProduitArrondi(TMultiPrec& r, const TMultiPrec& a, const TMultiPrec& b, int64_t c) {
  if (c < 0) {
    r.Multiplie(a, b);
  } else {
    ProduitTronque(r, a, b, c + 1);
    r.Arrondit(Borne32(c));
  }
}

// The decimals that a stored constant holds: the place of its last non-zero
// decimal. The constant files hold their values rounded there, so the error of
// such a constant is at most half a unit of that place.
int32_t DecimalesStockees(const TMultiPrec& c);

// x rounded to n decimals (n of any sign, as ArronditSigne) when x is known
// within eps and every value within eps of x gives the same result; false,
// x unchanged, when the rounding cannot be told (for a negative n: when eps
// exceeds half a unit of the n-th decimal's place).
bool ArronditSur(TMultiPrec& x, const TMultiPrec& eps, int64_t n);

// The decimals n + 1 to n + 3 of |x| as an integer (0 to 999), n >= 0. When
// x is known within less than a unit of its (n+3)-th decimal and they are
// not 499 or 500, its rounding to n decimals is told.
int32_t TroisDecimalesApres(const TMultiPrec& x, int64_t n);

// m * 10^k as a number, m >= 0.
TMultiPrec FoisPuissanceDeDix(int64_t m, int64_t k);

// self := ln(a * 10^k) to n decimals, as Ln of that number (k = 0: Ln itself),
// without forming it.
void LnFoisPuissanceDeDix(TMultiPrec& self, const TMultiPrec& a, int64_t k, int32_t n);

// The exponential's failure, as the hyperbolic sine and cosine report it too.
inline constexpr const char* MsgExponentielle =
    "Calcul d'exponentielle impossible: valeur de la variable incorrecte ou trop élevée";

// Whether e^a to n decimals needs more decimals of the stored e than it holds
// for its guard decimals; then Exponentielle keeps only a rounding that the
// bound of ExponentielleBornee decides.
bool ExponentielleCourte(const TMultiPrec& a, int32_t n);

// e^a computed with n + 9 decimals into p, and a bound of its error (the
// stored e's and the computation's) into eps. Refuses, as Exponentielle, where
// the stored e's error alone spans a unit of the n-th decimal. A conversion
// error of a's integer part passes unchanged.
void ExponentielleBornee(const TMultiPrec& a, int32_t n, TMultiPrec& p, TMultiPrec& eps);

// Truncation toward zero of a real into a signed 64-bit (32-bit) integer;
// a value outside the range fails like the run-time library's conversion.
int64_t Tronque64(long double x);
int32_t Tronque32(long double x);

// Truncation toward zero saturated to +-4e9, 0 for a NaN: for estimates that
// only raise a count of decimals and must not fail themselves.
inline int64_t TronqueSature(long double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int64_t>(std::clamp(truncl(x), -4e9L, 4e9L));
}

}  // namespace transc
