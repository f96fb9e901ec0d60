// The calculator's binary operators and postfix functions, each once: its
// atom in the algebraic expression, its priority class, what it computes,
// its hyperbolic counterpart and the keys (their Tag) that give it in the
// algebraic and the reverse Polish windows. The evaluator and both windows
// read it.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "Multiprecision.h"

// Priority classes, lowest first; Fonction is a postfix function, the others
// are binary operators.
enum class TClasse : int32_t { Additive, Multiplicative, Puissance, Exposant, Fonction };

// How a result is made: every digit kept; to a count of decimals (the real
// power too); from integer operands, which the keys round to the decimals
// shown first.
enum class TGenre : int32_t { Exacte, Arrondie, Entiere };

// R := the operator for the operands A and B, or the function of A (B is not
// read); n the decimals of a rounded operation, ForceReel asks "**" for the
// real power even for an integer exponent. The operands may be R itself.
using TCalcul = void (*)(TMultiPrec& R, const TMultiPrec& A, const TMultiPrec& B, int32_t n,
                         bool ForceReel);

// The Tag of no key.
constexpr int32_t SansTouche = INT32_MIN;

struct TFonctionMP {
  const char* Atome;
  TClasse Classe;
  TGenre Genre;
  TCalcul Calcul;
  const char* Hyperbolique;  // the counterpart that "Trigo hyperbolique" chooses, or null
  int32_t ToucheNaive;       // Tag of its key in the algebraic window
  int32_t TouchePolonaise;   // and in the reverse Polish window

  bool EstOperateur() const { return Classe != TClasse::Fonction; }
  bool Est(const char* Nom) const;
  // What the key gives, H telling that "Trigo hyperbolique" is ticked.
  const TFonctionMP& Choisie(bool H) const;
};

// The row of an atom's text (matched exactly), of an algebraic operator or
// function key, of a reverse Polish key; null when there is none.
const TFonctionMP* FonctionDeAtome(const std::string& Atome);
const TFonctionMP* OperateurNaif(int32_t Tag);
const TFonctionMP* FonctionNaive(int32_t Tag);
const TFonctionMP* FonctionPolonaise(int32_t Tag);
