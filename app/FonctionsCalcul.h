// What the function keys of both calculator windows share besides the table
// of functions (MPFonctions.h): their messages, the factorial and partitions
// keys, the factor of the radian/degree conversion. A key's failures are
// wrapped in a message of its own by the number library's SaufAbandon.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "MPFonctions.h"
#include "Multiprecision.h"

extern const char* const MsgFactorielle;
extern const char* const MsgConversion;
extern const char* const MsgFacteursPremiers;
// The refusal of the factorial and partitions keys for the number x.
std::string MsgEntierNaturel(const TMultiPrec& x);

// The factorial and partitions keys (f one of them) on the window's number x:
// x rounded to the D decimals shown, so that a value that shows as an integer
// is one; a number that is not an integer, or for the factorial one that is
// negative, refused; then Calcul, whose failures other than an abandon become
// TErreur(MsgEntierNaturel(x)).
template <class TErreur, class FCalcul>
void FonctionEntiere(const TFonctionMP& f, TMultiPrec& x, int32_t D, FCalcul&& Calcul) {
  x.Arrondit(D);
  const bool factorielle = f.Est("facto");
  if (!x.EstEntier() || (factorielle && x.Signe() < 0))
    throw TErreur(factorielle ? std::string(MsgFactorielle) : MsgEntierNaturel(x));
  SaufAbandon<TErreur>(std::forward<FCalcul>(Calcul), [&] { return MsgEntierNaturel(x); });
}

// The factor of the radian/degree conversion at the working precision P:
// 180/pi when Sens is 0 (radians to degrees), else pi/180, rounded to P + 18
// decimals.
TMultiPrec FacteurConversion(int32_t Sens, int32_t P);
