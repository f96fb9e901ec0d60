// What the function keys of both calculator windows share: the functions
// computed to the working precision, each with the atom the algebraic
// expression gets for it and its hyperbolic counterpart. A key's failures are
// wrapped in a message of its own by the number library's SaufAbandon.
#pragma once

#include <cstdint>
#include <memory>

#include "Multiprecision.h"

// An operation that sets the number it is called on to a function of A,
// computed to n decimals.
using TOperationArrondie = void (TMultiPrec::*)(const TMultiPrec& A, int32_t n);

struct TFonctionCalcul {
  int32_t Code;                             // the key's Tag, the same in both windows
  const char* Atome;                        // its postfix function atom
  TOperationArrondie Operation;
  const char* AtomeHyperbolique;            // with "Trigo hyperbolique" ticked; null
  TOperationArrondie OperationHyperbolique; // when the key has no hyperbolic form

  // What the key appends and computes, H telling that "Trigo hyperbolique" is ticked.
  const char* AtomeChoisi(bool H) const {
    return H && AtomeHyperbolique ? AtomeHyperbolique : Atome;
  }
  TOperationArrondie OperationChoisie(bool H) const {
    return H && OperationHyperbolique ? OperationHyperbolique : Operation;
  }
};

// The function of a key's code; null when the code is not one of them.
const TFonctionCalcul* FonctionCalcul(int32_t Code);

// The factor of the radian/degree conversion at the working precision P:
// 180/pi when Sens is 0 (radians to degrees), else pi/180, rounded to P + 18
// decimals.
TMultiPrec FacteurConversion(int32_t Sens, int32_t P);

// The number of partitions of a set of n elements, as a number of its own; a
// count beyond the signed 32-bit range fails.
std::unique_ptr<TMultiPrec> NouvellesPartitions(int64_t n);
