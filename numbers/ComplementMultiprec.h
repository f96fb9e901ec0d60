// Prime factorisation by trial division and Euler's totient.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Multiprecision.h"

// One prime factor and its exponent; the factor is owned by the list.
struct TDiviseur {
  std::unique_ptr<TMultiPrec> Diviseur;
  int32_t Exposant = 0;
};

// Prime factors in increasing order; owns its entries and their factors.
class TListeDiviseurs {
public:
  int32_t Count() const { return static_cast<int32_t>(FEntrees.size()); }
  // Factor and exponent of entry i; EListError outside 0..Count-1.
  const TMultiPrec& Diviseur(int32_t i) const;
  int32_t Exposant(int32_t i) const;
  // Releases every entry with its factor, then empties the list.
  void Clear() { FEntrees.clear(); }

private:
  friend void AjouteDiviseur(TListeDiviseurs& L, std::unique_ptr<TMultiPrec> d, int32_t e);
  const TDiviseur& Entree(int32_t i) const;
  std::vector<TDiviseur> FEntrees;
};

// Appends (d, e) at the end of L, which takes ownership of d.
void AjouteDiviseur(TListeDiviseurs& L, std::unique_ptr<TMultiPrec> d, int32_t e);

// Empties L, then fills it with the prime factors of |N|. An N with decimals
// raises Exception "Le nombre n'est pas un entier" and leaves L as it was;
// zero has no factor (L is left empty).
void Factorise(const TMultiPrec& N, TListeDiviseurs& L);
// Factorise trying the divisors below `limite` (at most 2^32, the value that
// Factorise uses) with machine arithmetic, the larger ones with the library's
// operations; same factors, polls and message processing whatever the limit.
void FactoriseJusque(const TMultiPrec& N, TListeDiviseurs& L, uint64_t limite);

// R := Euler's totient of N, L holding the factorisation of N by Factorise.
void IndicatriceEuler(const TMultiPrec& N, const TListeDiviseurs& L, TMultiPrec& R);
