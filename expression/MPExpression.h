// The algebraic expression: a list of atoms (numbers, binary operators,
// parentheses, postfix functions) built one key at a time and evaluated
// through the number library, with operator priorities and parentheses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Multiprecision.h"
#include "SysUtils.h"

// Failure of an append to the expression; one message.
class Exception_TMPE : public Exception {
public:
  using Exception::Exception;
};

// One atom of an expression. Only the text field of its own kind is filled.
// An atom never changes once made; expressions share it by reference.
class TMPAtome {
public:
  enum : int32_t { naNombre = 0, naOperateur = 1, naFonction = 2, naParenthese = 3 };

  // A number atom parsed from Texte; raises Exception "Impossible de créer un
  // atome" on any failure.
  static std::shared_ptr<const TMPAtome> CreateNombre(const std::string& Texte);
  // A number atom when Texte parses as a number, else an operator, parenthesis
  // or function atom; raises Exception "Impossible de créer un atome" otherwise.
  static std::shared_ptr<const TMPAtome> CreateJeton(const std::string& Texte);

  int32_t Nature = naNombre;
  std::unique_ptr<TMultiPrec> Valeur;  // number atoms only, null otherwise
  std::string Operateur;
  std::string Fonction;
  std::string Parenthese;
};

// Predicates on an atom's text: the priority classes.
using TPredicat = bool (*)(const std::string& Texte);
bool EstAdditif(const std::string& Texte);        // "+" "-"
bool EstMultiplicatif(const std::string& Texte);  // "*" "/"
bool EstPuissance(const std::string& Texte);      // "**" "%" "mod" "pgcd" "ppcm" "cnp"
bool EstExposant(const std::string& Texte);       // "E"
bool EstFonction(const std::string& Texte);       // any text

// An ordered list of atoms, indexed from 0. Atoms are held by shared
// reference: the window's expression and the operand lists that the
// evaluation cuts out of it refer to the same atoms, and an atom is destroyed,
// with its number, once the last list that refers to it lets it go. Operand
// lists therefore destroy nothing that the window's expression still holds,
// and an atom removed from the window's expression during an evaluation stays
// alive until the operand lists that refer to it are gone.
class TMPExpression {
public:
  TMPExpression();
  ~TMPExpression();
  TMPExpression(const TMPExpression&) = delete;
  TMPExpression& operator=(const TMPExpression&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FAtomes.size()); }
  // Empties the list; the record of the last greatest common divisor stays.
  void Clear();
  // The accessors and Delete raise EListError outside 0..Count-1.
  int32_t NatureAtome(int32_t Index) const;
  // The atom's own number, lent (null for an atom that is not a number).
  const TMultiPrec* ValeurAtome(int32_t Index) const;
  // Texte := the operator, function or parenthesis text; a number atom leaves
  // Texte as it was.
  void TexteAtome(int32_t Index, std::string& Texte) const;
  // Removes the atom at Index; the following atoms move down by one.
  void Delete(int32_t Index);

  // Appends a number atom; Exception_TMPE "Erreur dans l'ajout d'une valeur".
  void AjouteValeur(const std::string& Texte);
  // Appends the atom of a key's text; Exception_TMPE "Erreur dans l'ajout
  // d'une chaine".
  void AjouteChaine(const std::string& Texte);

  // Resultat := the value of the expression, rounded operations at the root
  // to Precision decimals, each level below with 9 more. Arrondi asks the
  // "**" operators for the real power even for an integer exponent. Enclosing
  // parentheses are removed from the list itself; a root "pgcd" sets
  // EtatPgcd, PgcdA, PgcdB, BezoutP, BezoutQ.
  void Evalue(TMultiPrec& Resultat, int32_t Precision, bool Arrondi);
  // Removes one enclosing pair of parentheses; true when it did.
  bool EnleveParentheses();
  // Index of the atom at which to split, 0 when there is none.
  int32_t PointDeCoupure() const;

  // Record of the last "pgcd" computed as the root operation of Evalue.
  TMultiPrec PgcdA;
  TMultiPrec PgcdB;
  TMultiPrec BezoutP;  // PgcdA * BezoutP + PgcdB * BezoutQ = the divisor
  TMultiPrec BezoutQ;
  int32_t EtatPgcd = -1;  // 1 once Evalue computed a root "pgcd"

private:
  // 1 + the index of the rightmost atom of kind Nature whose text satisfies
  // Predicat at parenthesis depth 0; 0 when none (or at index 0).
  int32_t ChercheOperateur(int32_t Nature, TPredicat Predicat) const;
  // This list := references to the atoms De..A of Source.
  void Emprunte(const TMPExpression& Source, int32_t De, int32_t A);
  // Resultat := the operator Atome of L and R, or the function Atome of L;
  // "erreur de syntaxe" when Atome is not one of that kind.
  void Applique(const std::string& Atome, bool Operateur, const TMultiPrec& L, const TMultiPrec& R,
                TMultiPrec& Resultat, int32_t Precision, bool Arrondi);
  const TMPAtome& Atome(int32_t Index) const;

  std::vector<std::shared_ptr<const TMPAtome>> FAtomes;
};
