// Fast kernels of the transcendental functions at high precision. Each gives
// its value rounded half away from zero to p decimals, correctly rounded: the
// value is computed in fixed point with a running bound of its error, and
// again with more digits while that bound leaves the rounding undecided.
// Internal to numbers/.
#pragma once

#include <cstdint>

#include "Multiprecision.h"

namespace rapide {

// Each returns false, leaving its results alone, for an argument outside its
// range or a negative p. The abandon is polled inside, as by the products.

// r := e^x, for |x| < 4.
bool Exp(TMultiPrec& r, const TMultiPrec& x, int32_t p);
// *s := sin x and *c := cos x (either may be null), for |x| < 4.
bool SinCos(TMultiPrec* s, TMultiPrec* c, const TMultiPrec& x, int32_t p);
// r := ln x, for 1/2 <= x <= 2.
bool Ln(TMultiPrec& r, const TMultiPrec& x, int32_t p);
// r := arctan x, for x of at most 500 integer groups.
bool ArcTan(TMultiPrec& r, const TMultiPrec& x, int32_t p);
// r := arcsin x in radians, for |x| < 1.
bool ArcSin(TMultiPrec& r, const TMultiPrec& x, int32_t p);

}  // namespace rapide
