// Evaluation of an expression: split at the operator of lowest priority,
// operands evaluated with 9 more decimals, then one library operation.

#include <climits>
#include <string>

#include "MPExpression.h"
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

// Works by recursion on ranges of the atom list. For 2+3*4 the split falls on the plus: 2 and 3*4
// are evaluated by nested calls, then added to give 14. A function atom stands after its argument,
// so a split on the last atom means a function and an earlier one means an operator.
void TMPExpression::Evalue(TMultiPrec& Resultat, int32_t Precision, bool Arrondi) {
  const TNiveau niveau;
  Resultat.ModeAngle = Parametres.UniteAngle;
  // Repeated until nothing is removed, as nested pairs such as ((x)) may need several passes.
  while (EnleveParentheses()) {
  }

  if (Count() == 1) {
    const TMultiPrec* v = ValeurAtome(0);
    if (NatureAtome(0) != TMPAtome::naNombre || v == nullptr) throw Exception(MsgSyntaxe);
    // A lone number is copied in full, without rounding to Precision.
    Resultat.Affecte(*v);
    return;
  }

  const int32_t b = PointDeCoupure();
  // An operator or function in first place has nothing on its left to work on.
  if (b == 0) throw Exception(MsgSyntaxe);
  const int32_t Sous = PrecisionSuivante(Precision);

  if (b < Count() - 1) {
    TMultiPrec L, R;
    {
      // The inner block ends the borrowed sub-expressions before this list is read again; L and R
      // are declared outside it to outlive them.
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
    AppliqueOperateur(Op, L, R, Resultat, Precision, Arrondi);
  } else {
    // Tested before the argument is evaluated, so a misplaced atom fails without a long
    // calculation, and again afterwards for the reason given in the operator branch.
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
    AppliqueFonction(F, A, Resultat, Precision);
  }
}

void TMPExpression::AppliqueOperateur(const std::string& Op, const TMultiPrec& L,
                                      const TMultiPrec& R, TMultiPrec& Resultat,
                                      int32_t Precision, bool Arrondi) {
  // Sum, difference and product are exact and ignore Precision; the quotient and the powers need
  // it.
  if (Op == "+") {
    Resultat.Ajoute(L, R);
  } else if (Op == "-") {
    Resultat.Soustrait(L, R);
  } else if (Op == "*") {
    Resultat.Multiplie(L, R);
  } else if (Op == "/") {
    Resultat.Divise(L, R, Precision);
  } else if (Op == "**") {
    Resultat.Puissance(L, R, Precision, Arrondi);
  } else if (Op == "E") {
    TMultiPrec t("10");
    // 5E3 is 5 times 10 to the power 3. The power gets two levels of extra decimals, 18 in all,
    // because its error is multiplied by L.
    t.Puissance(t, R, PrecisionSuivante(PrecisionSuivante(Precision)), false);
    Resultat.Multiplie(t, L);
  } else if (Op == "%") {
    TMultiPrec Reste;
    // Here % is the integer quotient and mod the remainder: 17 % 5 gives 3, 17 mod 5 gives 2.
    Resultat.DivisionEntiere(L, R, Reste);
  } else if (Op == "mod") {
    TMultiPrec Quotient;
    Quotient.DivisionEntiere(L, R, Resultat);
  } else if (Op == "pgcd") {
    // The state and both operands are recorded before the calculation, so they are set even if
    // Bezout throws.
    EtatPgcd = 1;
    PgcdA.Affecte(L);
    PgcdB.Affecte(R);
    Resultat.Bezout(L, R, BezoutP, BezoutQ);
  } else if (Op == "ppcm") {
    Resultat.PPCM(L, R);
  } else if (Op == "cnp") {
    const int64_t n = L.VersEntier64();
    const int64_t p = R.VersEntier64();
    // Built apart and copied last, so Resultat is untouched when the calculation fails; 5 cnp 2
    // gives 10.
    auto c = TMultiPrec::NewCombinaisons(n, p);
    Resultat.Affecte(*c);
  } else {
    throw Exception(MsgSyntaxe);
  }
}

void TMPExpression::AppliqueFonction(const std::string& F, const TMultiPrec& A,
                                     TMultiPrec& Resultat, int32_t Precision) {
  using Exacte = void (TMultiPrec::*)(const TMultiPrec&);
  using Arrondie = void (TMultiPrec::*)(const TMultiPrec&, int32_t);
  // Two tables because the signatures differ: exact operations take no precision, the others do.
  struct Exactes { const char* Nom; Exacte Op; };
  struct Arrondies { const char* Nom; Arrondie Op; };
  static const Exactes TableExacte[] = {
      {"opp", &TMultiPrec::Oppose},
      {"abs", &TMultiPrec::ValeurAbsolue},
      {"sqr", &TMultiPrec::Carre},
      {"ent", &TMultiPrec::PartieEntiere},
      {"frac", &TMultiPrec::PartieFractionnaire},
  };
  static const Arrondies TableArrondie[] = {
      {"inv", &TMultiPrec::Inverse},
      {"rac", &TMultiPrec::RacineCarree},
      {"ln", &TMultiPrec::Ln},
      {"exp", &TMultiPrec::Exponentielle},
      {"cos", &TMultiPrec::Cosinus},
      {"sin", &TMultiPrec::Sinus},
      {"tan", &TMultiPrec::Tangente},
      {"acos", &TMultiPrec::ArcCosinus},
      {"asin", &TMultiPrec::ArcSinus},
      {"atan", &TMultiPrec::ArcTangente},
      {"cosH", &TMultiPrec::CosinusHyperbolique},
      {"sinH", &TMultiPrec::SinusHyperbolique},
      {"tanH", &TMultiPrec::TangenteHyperbolique},
      {"acosH", &TMultiPrec::ArcCosinusHyperbolique},
      {"asinH", &TMultiPrec::ArcSinusHyperbolique},
      {"atanH", &TMultiPrec::ArcTangenteHyperbolique},
  };
  for (const auto& e : TableExacte) {
    // The whole name is compared, case included, so cos and cosH stay distinct.
    if (F == e.Nom) {
      (Resultat.*e.Op)(A);
      return;
    }
  }
  for (const auto& e : TableArrondie) {
    if (F == e.Nom) {
      (Resultat.*e.Op)(A, Precision);
      return;
    }
  }
  // The integer functions build their value apart, so that a failure leaves
  // Resultat unchanged.
  if (F == "facto") {
    auto f = TMultiPrec::NewFactorielle(A.VersEntier64());
    Resultat.Affecte(*f);
  } else if (F == "part") {
    // A plain cast to 32 bits would silently turn 5000000000 into 705032704, so the value goes
    // through its text form.
    const int64_t n = A.VersEntier64();
    // A count beyond the 32-bit range fails with the integer conversion error.
    const int32_t n32 = StrToInt(IntToStr(n));
    auto p = TMultiPrec::NewPartitions(n32);
    Resultat.Affecte(*p);
  } else {
    throw Exception(MsgSyntaxe);
  }
}
