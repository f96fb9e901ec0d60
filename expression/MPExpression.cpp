/*
 * Turns pieces of text into a list of atoms and finds where that list must be split to be
 * evaluated. Atoms are shared and constant, so a sub-expression takes a range of pointers and
 * copies no number. Evalue() first strips enclosing parentheses until none are left, then asks for
 * the split point and recurses on the atoms on either side of it. Index 0 stands for "no split
 * point" throughout.
 */
#include "MPExpression.h"

#include "MPFonctions.h"

namespace {

const char* const MsgCreationAtome = "Impossible de créer un atome";
const char* const MsgAjoutValeur = "Erreur dans l'ajout d'une valeur";
const char* const MsgAjoutChaine = "Erreur dans l'ajout d'une chaine";

// The text is an operator or a function of that priority class.
bool DeClasse(const std::string& Texte, TClasse Classe) {
  // A text without an entry belongs to no class and gives false.
  const TFonctionMP* f = FonctionDeAtome(Texte);
  return f && f->Classe == Classe;
}

}  // namespace

// ---------------------------------------------------------------------------
// Atoms

std::shared_ptr<const TMPAtome> TMPAtome::CreateNombre(const std::string& Texte) {
  try {
    auto a = std::make_shared<TMPAtome>();
    a->Valeur = TMultiPrec::NewChaine(Texte);
    a->Nature = naNombre;
    return a;
  } catch (...) {
    throw Exception(MsgCreationAtome);
  }
}

std::shared_ptr<const TMPAtome> TMPAtome::CreateJeton(const std::string& Texte) {
  // The number form is tried first, so a text that reads as a number never becomes a token.
  try {
    return CreateNombre(Texte);
  } catch (...) {
    // Not a number: one of the tokens.
  }
  try {
    auto a = std::make_shared<TMPAtome>();
    const TFonctionMP* f = FonctionDeAtome(Texte);
    // Each branch fills only the text field that goes with its nature, and TexteAtome() relies on
    // that pairing.
    if (f && f->EstOperateur()) {
      a->Nature = naOperateur;
      a->Operateur = Texte;
    } else if (Texte == "(" || Texte == ")") {
      a->Nature = naParenthese;
      a->Parenthese = Texte;
    } else if (f) {
      a->Nature = naFonction;
      a->Fonction = Texte;
    } else {
      throw Exception(MsgCreationAtome);
    }
    return a;
  } catch (...) {
    throw Exception(MsgCreationAtome);
  }
}

// ---------------------------------------------------------------------------
// Predicates

bool EstAdditif(const std::string& Texte) { return DeClasse(Texte, TClasse::Additive); }

bool EstMultiplicatif(const std::string& Texte) { return DeClasse(Texte, TClasse::Multiplicative); }

bool EstPuissance(const std::string& Texte) { return DeClasse(Texte, TClasse::Puissance); }

bool EstExposant(const std::string& Texte) { return DeClasse(Texte, TClasse::Exposant); }

// Accepts any text because ChercheOperateur() has already kept only atoms of nature naFonction.
bool EstFonction(const std::string&) { return true; }

// ---------------------------------------------------------------------------
// The list

TMPExpression::TMPExpression() = default;

TMPExpression::~TMPExpression() = default;

void TMPExpression::Clear() { FAtomes.clear(); }

const TMPAtome& TMPExpression::Atome(int32_t Index) const {
  // The other accessors go through this check, so EnleveParentheses() on an empty list ends in
  // EListError at its first read.
  if (Index < 0 || Index >= Count()) throw EListError(Index);
  return *FAtomes[static_cast<std::size_t>(Index)];
}

int32_t TMPExpression::NatureAtome(int32_t Index) const { return Atome(Index).Nature; }

// Null for an atom that holds no number. The atom keeps ownership, so the pointer lasts only as
// long as some list holds that atom.
const TMultiPrec* TMPExpression::ValeurAtome(int32_t Index) const {
  return Atome(Index).Valeur.get();
}

void TMPExpression::TexteAtome(int32_t Index, std::string& Texte) const {
  const TMPAtome& a = Atome(Index);
  switch (a.Nature) {
    case TMPAtome::naOperateur: Texte = a.Operateur; break;
    case TMPAtome::naFonction: Texte = a.Fonction; break;
    case TMPAtome::naParenthese: Texte = a.Parenthese; break;
    // A number leaves Texte as it was, which is why callers clear a reused string before the call.
    default: break;
  }
}

void TMPExpression::Delete(int32_t Index) {
  // Called only for its bounds check: erasing at an invalid position would be undefined.
  Atome(Index);
  FAtomes.erase(FAtomes.begin() + Index);
}

void TMPExpression::AjouteValeur(const std::string& Texte) {
  try {
    // The atom is created before the list grows, so a failure leaves the list unchanged.
    FAtomes.push_back(TMPAtome::CreateNombre(Texte));
  } catch (...) {
    throw Exception_TMPE(MsgAjoutValeur);
  }
}

void TMPExpression::AjouteChaine(const std::string& Texte) {
  try {
    FAtomes.push_back(TMPAtome::CreateJeton(Texte));
  } catch (...) {
    throw Exception_TMPE(MsgAjoutChaine);
  }
}

// Both bounds are included: 0 to 2 takes three atoms. The caller must pass a range inside Source,
// and Source must be another list, since assign() cannot read from the vector it overwrites.
void TMPExpression::Emprunte(const TMPExpression& Source, int32_t De, int32_t A) {
  FAtomes.assign(Source.FAtomes.begin() + De, Source.FAtomes.begin() + A + 1);
}

// ---------------------------------------------------------------------------
// Structure: enclosing parentheses and split points

bool TMPExpression::EnleveParentheses() {
  std::string t;
  TexteAtome(0, t);
  if (t != "(") return false;
  const int32_t Dernier = Count() - 1;
  t.clear();
  TexteAtome(Dernier, t);
  if (t != ")") return false;

  int32_t i = 0;
  int32_t Profondeur = 0;
  // Looks for the partner of the first parenthesis. In (a)+(b) it closes at index 2 while the last
  // atom is at 6, so the two ends are not a pair and nothing is removed.
  for (;; ++i) {
    if (NatureAtome(i) == TMPAtome::naParenthese) {
      t.clear();
      TexteAtome(i, t);
      if (t == "(") {
        ++Profondeur;
      } else if (--Profondeur == 0) {
        break;
      }
    }
    if (i == Dernier) break;
  }
  if (i != Dernier) return false;
  // The last atom goes first; removing index 0 before it would shift its position.
  Delete(Dernier);
  Delete(0);
  return true;
}

int32_t TMPExpression::ChercheOperateur(int32_t Nature, TPredicat Predicat) const {
  int32_t Profondeur = 0;
  int32_t n = Count() - 1;
  std::string t;
  // Scanning from the right makes equal priorities group to the left: 8-3-2 splits at index 3,
  // giving (8-3)-2 = 3, where a split at index 1 would give 7.
  for (; n >= 0; --n) {
    const TMPAtome& a = Atome(n);
    if (a.Nature == TMPAtome::naParenthese) {
      // Read backwards, a group opens on its ")" and the depth is negative inside it. In 2*(3+4)
      // the + is met at -1 and skipped, and the * at 0 is found.
      if (a.Parenthese == "(") ++Profondeur;
      else --Profondeur;
    }
    if (a.Nature == Nature && Profondeur == 0) {
      t.clear();
      TexteAtome(n, t);
      if (Predicat(t)) break;
    }
  }
  // A match at index 0 also reads as none, as nothing stands before it to serve as left operand or
  // argument; Evalue() reports a syntax error.
  return n < 0 ? 0 : n;
}

int32_t TMPExpression::PointDeCoupure() const {
  // The loosest class comes first because the split is the operation done last: 1+2*3 splits at
  // the +, leaving 2*3 whole on the right.
  if (int32_t r = ChercheOperateur(TMPAtome::naOperateur, EstAdditif)) return r;
  if (int32_t r = ChercheOperateur(TMPAtome::naOperateur, EstMultiplicatif)) return r;
  const int32_t p = ChercheOperateur(TMPAtome::naOperateur, EstPuissance);
  const int32_t e = ChercheOperateur(TMPAtome::naOperateur, EstExposant);
  // With both present the power class is split first: "E" binds tighter, as
  // its place in the order of the classes says.
  if (p != 0) return p;
  if (e != 0) return e;
  // Functions come last, so they bind tightest. They follow their argument, which is why Evalue()
  // takes the atoms before the split as the operand.
  return ChercheOperateur(TMPAtome::naFonction, EstFonction);
}

