/*
 * Maps key codes to the operations and atoms that both windows use, and builds the conversion
 * factor and partition counts. One table row serves both the plain and the hyperbolic form of a
 * key.
 */
#include "FonctionsCalcul.h"

#include <climits>

#include "FicheCalcul.h"
#include "SysUtils.h"

const TFonctionCalcul* FonctionCalcul(int32_t Code) {
  using M = TMultiPrec;
  using F = TFicheCalcul;
  // Static, so the pointers handed out stay valid after the call.
  static const TFonctionCalcul fonctions[] = {
      {F::cfRacine, "rac", &M::RacineCarree, nullptr, nullptr},
      {F::cfLn, "ln", &M::Ln, nullptr, nullptr},
      {F::cfExp, "exp", &M::Exponentielle, nullptr, nullptr},
      {F::cfSin, "sin", &M::Sinus, "sinH", &M::SinusHyperbolique},
      {F::cfCos, "cos", &M::Cosinus, "cosH", &M::CosinusHyperbolique},
      {F::cfTan, "tan", &M::Tangente, "tanH", &M::TangenteHyperbolique},
      {F::cfAtan, "atan", &M::ArcTangente, "atanH", &M::ArcTangenteHyperbolique},
      {F::cfInverse, "inv", &M::Inverse, nullptr, nullptr},
      {F::cfAsin, "asin", &M::ArcSinus, "asinH", &M::ArcSinusHyperbolique},
      {F::cfAcos, "acos", &M::ArcCosinus, "acosH", &M::ArcCosinusHyperbolique},
  };
  for (const TFonctionCalcul& f : fonctions)
    if (f.Code == Code) return &f;
  return nullptr;
}

std::unique_ptr<TMultiPrec> NouvellesPartitions(int64_t n) {
  // Checked before the narrowing cast: 2147483648 fails here instead of wrapping to a negative
  // count.
  if (n < INT32_MIN || n > INT32_MAX) throw Exception("Nombre d'éléments hors limites");
  return TMultiPrec::NewPartitions(static_cast<int32_t>(n));
}

TMultiPrec FacteurConversion(int32_t Sens, int32_t P) {
  TMultiPrec facteur(Constante(Sens == 0 ? MPRadVersDegre : MPDegreVersRad));
  // For P = 50 the factor is rounded to 68 decimals.
  facteur.Arrondit(P + 18);
  return facteur;
}
