// Fast kernels of the transcendental functions at high precision. Each gives
// its value rounded half away from zero to p decimals, correctly rounded: the
// value is computed in fixed point with a running bound of its error, and
// again with twice as many guard groups while that bound leaves the rounding
// undecided. From gardeMax guard groups on (the value is then within about
// 10^-(p + 73700) of a midpoint), a kernel goes on only while its argument
// holds more digits than it reads, and fails with EMathMultiPrec "La
// calculatrice ne vous permet pas cette précision !" once it reads them all:
// it never gives a digit that its bound does not decide. Internal to numbers/.
#pragma once

#include <cstdint>

#include "Multiprecision.h"

namespace rapide {

// The guard groups after which the kernels give up on a whole argument (tests
// pass fewer).
constexpr int64_t GardeMax = 8192;

// Each returns false, leaving its results alone, for an argument outside its
// range or a negative p. The abandon is polled inside, as by the products.

// r := e^x, for |x| < 4.
bool Exp(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax = GardeMax);
// *s := sin x and *c := cos x (either may be null), for |x| < 4.
bool SinCos(TMultiPrec* s, TMultiPrec* c, const TMultiPrec& x, int32_t p,
            int64_t gardeMax = GardeMax);
// r := ln x, for 1/2 <= x <= 2.
bool Ln(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax = GardeMax);
// r := arctan x, for x of at most 500 integer groups.
bool ArcTan(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax = GardeMax);
// r := arcsin x in radians, for |x| < 1.
bool ArcSin(TMultiPrec& r, const TMultiPrec& x, int32_t p, int64_t gardeMax = GardeMax);

}  // namespace rapide
