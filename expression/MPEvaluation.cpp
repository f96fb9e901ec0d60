// Evaluation of an expression: split at the operator of lowest priority,
// operands evaluated with 9 more decimals, then one library operation.

#include <climits>
#include <string>

#include "MPExpression.h"
#include "MPFonctions.h"
#include "Parametres.h"

namespace {

const char* const MsgSyntaxe = "erreur de syntaxe";

// Decimals added at each level below the root.
constexpr int32_t PrecisionParNiveau = 9;

// Each level of the split is one nested call: beyond this depth the expression
// is refused instead of exhausting the stack.
constexpr int ProfondeurMaximale = 5000;
// Number of TNiveau objects alive, that is of Evalue calls in progress.
int Profondeur = 0;

// Holds one level for the lifetime of an Evalue call, so the count also comes back down when an
// exception unwinds. The test precedes the increment because a constructor that throws gets no
// destructor call: the 5000th level passes, and the 5001st is refused without disturbing the
// count.
struct TNiveau {
  TNiveau() {
    if (Profondeur >= ProfondeurMaximale) throw Exception("Expression trop longue");
    ++Profondeur;
  }
  ~TNiveau() { --Profondeur; }
  // A copy would lower the count twice for a single increment.
  TNiveau(const TNiveau&) = delete;
  TNiveau& operator=(const TNiveau&) = delete;
};

int32_t PrecisionSuivante(int32_t Precision) {
  // The comparison is made before the addition, since signed overflow is undefined: 50 gives 59,
  // and a value within 9 of the limit gives INT32_MAX.
  return Precision > INT32_MAX - PrecisionParNiveau ? INT32_MAX : Precision + PrecisionParNiveau;
}

}  // namespace

void TMPExpression::Evalue(TMultiPrec& Resultat, int32_t Precision, bool Arrondi) {
  const TNiveau niveau;
  Resultat.ModeAngle = Parametres.UniteAngle;
  while (EnleveParentheses()) {
  }

  if (Count() == 1) {
    const TMultiPrec* v = ValeurAtome(0);
    if (NatureAtome(0) != TMPAtome::naNombre || v == nullptr) throw Exception(MsgSyntaxe);
    Resultat.Affecte(*v);
    return;
  }

  const int32_t b = PointDeCoupure();
  if (b == 0) throw Exception(MsgSyntaxe);
  const int32_t Sous = PrecisionSuivante(Precision);

  if (b < Count() - 1) {
    TMultiPrec L, R;
    {
      TMPExpression Gauche, Droite;
      Gauche.Emprunte(*this, 0, b - 1);
      Droite.Emprunte(*this, b + 1, Count() - 1);
      Gauche.Evalue(L, Sous, Arrondi);
      Droite.Evalue(R, Sous, Arrondi);
    }
    // The split atom is read again: the list may have changed meanwhile.
    if (NatureAtome(b) != TMPAtome::naOperateur) throw Exception(MsgSyntaxe);
    std::string Op;
    TexteAtome(b, Op);
    Applique(Op, true, L, R, Resultat, Precision, Arrondi);
  } else {
    if (NatureAtome(b) != TMPAtome::naFonction) throw Exception(MsgSyntaxe);
    TMultiPrec A;
    {
      TMPExpression Argument;
      Argument.Emprunte(*this, 0, b - 1);
      Argument.Evalue(A, Sous, Arrondi);
    }
    if (NatureAtome(b) != TMPAtome::naFonction) throw Exception(MsgSyntaxe);
    std::string F;
    TexteAtome(b, F);
    Applique(F, false, A, A, Resultat, Precision, Arrondi);
  }
}

void TMPExpression::Applique(const std::string& Atome, bool Operateur, const TMultiPrec& L,
                             const TMultiPrec& R, TMultiPrec& Resultat, int32_t Precision,
                             bool Arrondi) {
  const TFonctionMP* f = FonctionDeAtome(Atome);
  if (!f || f->EstOperateur() != Operateur) throw Exception(MsgSyntaxe);
  if (f->Est("pgcd")) {
    // The root's record, for the Bezout window.
    EtatPgcd = 1;
    PgcdA.Affecte(L);
    PgcdB.Affecte(R);
    Resultat.Bezout(L, R, BezoutP, BezoutQ);
    return;
  }
  f->Calcul(Resultat, L, R, Precision, Arrondi);
}
