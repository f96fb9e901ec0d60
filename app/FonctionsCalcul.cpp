/*
 * Supplies the message texts of the whole-number and conversion keys, and the radian/degree
 * factor.
 */
#include "FonctionsCalcul.h"

const char* const MsgFactorielle = "Tentative de calcul d'une factorielle de nombre non naturel";
const char* const MsgConversion = "Calcul de conversion impossible";
const char* const MsgFacteursPremiers =
    "Erreur: Le nombre doit être un entier strictement positif";

std::string MsgEntierNaturel(const TMultiPrec& x) {
  return x.VersChaineGroupee() + " n'est pas un entier positif ou est un entier trop grand";
}

TMultiPrec FacteurConversion(int32_t Sens, int32_t P) {
  TMultiPrec facteur(Constante(Sens == 0 ? MPRadVersDegre : MPDegreVersRad));
  // With P = 29 the factor keeps 47 decimals, so its rounding stays far below the working
  // precision.
  facteur.Arrondit(P + 18);
  return facteur;
}
