/*
 * Evaluates whole expressions, written as atoms separated by spaces, and compares the resulting
 * text or the exception message with the expected one. A global environment starts the library and
 * loads its constants before the first test, and the small helpers build a new expression for each
 * table row. The angle unit and the abandon hook are global state, so the tests that change them
 * put them back for the others. Further tests cover the side effects of an evaluation on its
 * expression: removed parentheses and the record of a root "pgcd".
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "MPExpression.h"
#include "Outils.h"
#include "Parametres.h"

namespace {

// The library with its constants, read from the Data/ folder of the sources.
class Bibliotheque : public ::testing::Environment {
public:
  // The constants are found relative to the working directory, so the move comes first; if it
  // fails, ASSERT_EQ leaves SetUp before the library is started.
  void SetUp() override {
    ASSERT_EQ(chdir(NUMERELLE_SOURCE_DIR), 0);
    DemarreBibliotheque();
    ChargeConstantes();
  }
  void TearDown() override { TermineBibliotheque(); }
};
// Registered during static initialisation, hence before main runs the tests. GoogleTest owns the
// object and deletes it, so it must not be deleted here.
const auto* const Environnement = ::testing::AddGlobalTestEnvironment(new Bibliotheque);

// n must not be negative: the cast to size_t would turn it into a huge length.
std::string Repete(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// Evaluates the atoms into a number; Parametres.UniteAngle as it stands.
std::string Evalue(const std::string& Atomes, int32_t Precision = 50, bool Arrondi = false) {
  TMPExpression X;
  Remplit(X, Atomes);
  TMultiPrec r;
  X.Evalue(r, Precision, Arrondi);
  return r.VersChaine();
}

// The same, or the message of its failure.
std::string EvalueOuMessage(const std::string& Atomes, int32_t Precision, bool Arrondi) {
  // A failure becomes text, so a row that raises shows up as a mismatch under its own trace and
  // the remaining rows still run.
  try {
    return Evalue(Atomes, Precision, Arrondi);
  } catch (const Exception& e) {
    return "échec: " + e.Message;
  }
}

struct Cas {
  const char* Atomes;
  int32_t Precision;
  bool Arrondi;
  std::string Attendu;
};

TEST(Evaluation, PrioritesEtAssociativite) {
  // Equal priorities group from the left: 2 ** 3 ** 2 is 8 ** 2 = 64. "mod" binds tighter than
  // "*", so 2 * 3 mod 4 is 2 * 3 = 6, and "E" tighter still, so 2 ** 3 E 1 is 2 ** 30. Functions
  // follow their operand and bind tightest: 2 ** 3 sqr is 2 ** 9 = 512. "%" rounds the quotient
  // down and "mod" gives the matching remainder: -7 = -4 * 2 + 1.
  const Cas cas[] = {
      {"2 - 3 - 4", 50, false, "-5"},
      {"8 / 2 / 2", 50, false, "2"},
      {"2 ** 3 ** 2", 50, false, "64"},
      {"2 + 3 * 4", 50, false, "14"},
      {"( 2 + 3 ) * 4", 50, false, "20"},
      {"2 * 3 mod 4", 50, false, "6"},
      {"2 + 12 pgcd 18", 50, false, "8"},
      {"2 ** 3 sqr", 50, false, "512"},
      {"2 + 3 sqr", 50, false, "11"},
      {"3 sqr sqr", 50, false, "81"},
      {"( 2 + 3 ) sqr", 50, false, "25"},
      {"( ( 5 ) )", 50, false, "5"},
      {"( 2 + 3 ) * ( 4 )", 50, false, "20"},
      {"10 - ( 2 - 3 ) * 2", 50, false, "12"},
      {"2 ** 3 E 1", 50, false, "1073741824"},  // the power class is split before "E"
      {"3 E 1 ** 2", 50, false, "900"},
      {"2 E 1 mod 7", 50, false, "6"},
      {"3 E 4", 50, false, "30000"},
      {"3 E 0", 50, false, "3"},
      {"15 E -1", 50, false, "1,5"},
      {"-2 ** 3", 50, false, "-8"},
      {"2 ** 100", 50, false, "1267650600228229401496703205376"},
      {"7 % 2", 50, false, "3"},
      {"-7 % 2", 50, false, "-4"},
      {"-7 mod 2", 50, false, "1"},
      {"12 pgcd 18", 50, false, "6"},
      {"4 ppcm 6", 50, false, "12"},
      {"-4 ppcm 6", 50, false, "-12"},
      {"5 cnp 2", 50, false, "10"},
      {"50 cnp 25", 50, false, "126410606437752"},
      {"5 facto", 50, false, "120"},
      {"20 facto", 50, false, "2432902008176640000"},
      {"3 facto facto", 50, false, "720"},
      {"5 part", 50, false, "52"},
      {"10 part", 50, false, "115975"},
      {"2,5 opp", 50, false, "-2,5"},
      {"-2,5 abs", 50, false, "2,5"},
      {"-2,5 ent", 50, false, "-3"},
      {"-2,5 frac", 50, false, "-0,5"},
      {"0 tanH", 50, false, "0"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    EXPECT_EQ(EvalueOuMessage(c.Atomes, c.Precision, c.Arrondi), c.Attendu);
  }
}

// The precision asked for applies to the root operation, and each level below gets 9 more
// decimals. For 2 / 3 * 3 at 0 decimals, the quotient is taken at 9 decimals as 0,666666667, and
// the exact product is 2,000000001. Sums and products are not cut back to the requested precision,
// which is why ( 1 / 3 ) * 3 at 2 decimals shows 2 + 9 = 11 nines.
TEST(Evaluation, DecimalesParNiveau) {
  const Cas cas[] = {
      // a lone number keeps every decimal it was typed with
      {"1,234567890123456789", 2, false, "1,234567890123456789"},
      {"( 1,25 )", 0, false, "1,25"},
      {"1 / 3", 50, false, "0," + Repete('3', 50)},
      // each quotient at 59 decimals, the sum exact
      {"1 / 3 + 1 / 3", 50, false, "0," + Repete('6', 59)},
      {"2 / 3 * 3", 0, false, "2,000000001"},
      {"( 1 / 3 ) * 3", 2, false, "0," + Repete('9', 11)},
      {"1 / 3 / 3", 0, false, "0"},
      {"1 / 3 sqr", 1, false, "0,1"},  // 1 / (3 sqr) at 1 decimal
      {"1 / 7 inv", 5, false, "7"},  // 1 / (7 inv), 7 inv at 14 decimals
      {"1 / 3 inv inv", 5, false, "0,33333"},
      {"2 rac", 50, false, "1,41421356237309504880168872420969807856967187537695"},
      {"1 exp", 50, false, "2,71828182845904523536028747135266249775724709369996"},
      {"2 ln", 50, false, "0,69314718055994530941723212145817656807550013436026"},
      {"1 atan", 50, false, "0,78539816339744830961566084581987572104929234984378"},
      {"1 atan * 4", 41, false, "3,14159265358979323846264338327950288419716939937512"},
      // with Arrondi the integer exponent takes the real power
      {"2 ** 100", 10, true, "1267650600228229401496703205376"},
      {"2 ** 0,5", 50, false, "1,41421356237309504880168872420969807856967187537695"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    EXPECT_EQ(EvalueOuMessage(c.Atomes, c.Precision, c.Arrondi), c.Attendu);
  }
}

TEST(Evaluation, IdentiteTrigonometriqueAMilleDecimales) {
  TMPExpression X;
  Remplit(X, "2 sin sqr + 2 cos sqr");
  TMultiPrec r;
  X.Evalue(r, 1000, false);
  // The two squares are sums of approximations carrying more than 1000 decimals, so the total may
  // miss 1 in its last digits until it is rounded.
  r.Arrondit(1000);
  EXPECT_EQ(r.VersChaine(), "1");
}

TEST(Evaluation, UniteDAngle) {
  // The unit is global and read by other tests, so it is restored at the end. The checks in
  // between are EXPECT ones, which do not leave the test when they fail.
  const int32_t avant = Parametres.UniteAngle;
  Parametres.UniteAngle = 1;
  EXPECT_EQ(Evalue("90 sin"), "1");
  EXPECT_EQ(Evalue("1 atan"), "45");
  EXPECT_EQ(Evalue("0,5 asin"), "30");
  EXPECT_EQ(Evalue("60 cos * 2"), "1");
  // Even an expression without any trigonometry stamps the current unit on its result, and a
  // second evaluation into the same number updates it.
  TMPExpression X;
  Remplit(X, "2 + 3");
  TMultiPrec r;
  X.Evalue(r, 10, false);
  EXPECT_EQ(r.ModeAngle, 1);
  Parametres.UniteAngle = 0;
  X.Evalue(r, 10, false);
  EXPECT_EQ(r.ModeAngle, 0);
  EXPECT_EQ(Evalue("0 cos"), "1");
  Parametres.UniteAngle = avant;
}

TEST(Evaluation, EnleveLesParenthesesDeLExpression) {
  TMPExpression X;
  Remplit(X, "( ( 2 + 3 ) )");
  TMultiPrec r;
  X.Evalue(r, 10, false);
  EXPECT_EQ(r.VersChaine(), "5");
  // Evaluation modifies the expression it is called on: both outer pairs are gone for good, so a
  // caller that displays the atoms afterwards shows the shorter form.
  EXPECT_EQ(Atomes(X), "2 + 3");
}

// A lone "-" is a binary operator, so "- 2" lacks its left operand, whereas the single atom "-2"
// is a number. Functions come after their operand, hence the refusal of "sqr 2", and two operands
// side by side never imply a product.
TEST(Evaluation, ErreursDeSyntaxe) {
  for (const char* a : {"- 2", "2 +", "+ 2", "2 + * 3", "sqr 2", "3 sqr 2", "( 5", "5 )",
                        "2 ( 3 )", "( 2 + 3 ) ( 4 )", "2 3", "( 2 ) 3", "sqr", "E", "( + )",
                        "2 sqr 3 + 1", "( 2 + 3 ) 4 *"}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(MessageDe([&] { Evalue(a); }), "erreur de syntaxe");
  }
  // The "(" at index 0 is never closed: its pair goes, then the syntax fails.
  TMPExpression X;
  Remplit(X, "( ( 2 ) + ( 3 )");
  TMultiPrec r;
  EXPECT_EQ(MessageDe([&] { X.Evalue(r, 10, false); }), "erreur de syntaxe");
  // The removal is not undone when the evaluation fails. The last ")" went with the first "(",
  // although it closed the one before 3.
  EXPECT_EQ(Atomes(X), "( 2 ) + ( 3");
  // An empty pair of parentheses leaves an empty list.
  EXPECT_EQ(MessageDe([&] { Evalue("( )"); }), "Indice de liste hors limites (0)");
  // The right operand is evaluated as a list of its own, so the index in the message is 0 in that
  // list, not a position in the full expression.
  EXPECT_EQ(MessageDe([&] { Evalue("2 + ( )"); }), "Indice de liste hors limites (0)");
  TMPExpression Vide;
  EXPECT_THROW(Vide.Evalue(r, 10, false), EListError);
}

// A long chain nests one call per operator: a very long one is refused
// rather than exhausting the stack.
TEST(Evaluation, ChaineTresLongue) {
  // 4000 terms make 3999 nested operators and must pass; 6000 must be refused. The depth limit can
  // move between these two without breaking the test, but a larger stack use per call needs care.
  for (int termes : {4000, 6000}) {
    SCOPED_TRACE(termes);
    TMPExpression X;
    X.AjouteChaine("1");
    for (int i = 1; i < termes; ++i) {
      X.AjouteChaine("+");
      X.AjouteChaine("1");
    }
    TMultiPrec r;
    if (termes == 4000) {
      X.Evalue(r, 0, false);
      EXPECT_EQ(r.VersChaine(), "4000");
    } else {
      EXPECT_EQ(MessageDe([&] { X.Evalue(r, 0, false); }), "Expression trop longue");
      // The expression stays usable.
      TMPExpression Y;
      // A fresh expression, written into the number that the refused call was given, shows that
      // the refusal leaves nothing behind that would block later evaluations.
      Remplit(Y, "2 + 3");
      Y.Evalue(r, 0, false);
      EXPECT_EQ(r.VersChaine(), "5");
    }
  }
}

// Errors of the number library must cross the evaluation without being wrapped: same message, and
// for the division by zero the same class. In the last row the result would need 25600000000
// decimals, at 9 per group about 2,84 thousand million groups, above the 32-bit maximum of
// 2147483647.
TEST(Evaluation, ErreursDeLaBibliothequeInchangees) {
  struct CasErreur {
    const char* Atomes;
    const char* Message;
  };
  const CasErreur cas[] = {
      {"2 / 0", "Division par zéro"},
      {"1 + 0 inv", "Division par zéro"},
      {"7 % -2", "Diviseur négatif dans une division entière"},
      {"-1 ln", "Logarithme d'un nombre négatif ou nul"},
      {"-1 rac", "Racine carrée d'un négatif"},
      {"0 pgcd 0", "PGCD de deux nombres nuls"},
      {"1,5 pgcd 3", "Opérande non entier dans un calcul de PGCD"},
      {"0 ppcm 0", "Calcul de ppcm impossible"},
      {"-2 ** 0,5", "Puissance d'un nombre négatif"},
      // 10^-25600000000: more decimal groups than a 32-bit count holds.
      {"1e-100000000 ** 256", "La calculatrice ne vous permet pas cette précision !"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    EXPECT_EQ(MessageDe([&] { Evalue(c.Atomes); }), c.Message);
  }
  EXPECT_THROW(Evalue("2 / 0"), EMathMultiPrec);
}

// "cnp", "facto" and "part" leave the result as it was when they fail.
TEST(Evaluation, FonctionsEntieresEnEchec) {
  struct CasErreur {
    const char* Atomes;
    std::string Message;
  };
  const std::string pasEntier = " n'est pas une valeur entière correcte";
  // 4294967299 is 2^32 + 3: cut to 32 bits it would become 3, a valid argument, so the row proves
  // that the conversion refuses it instead of wrapping. Its negative would likewise become -3 and
  // raise the other message.
  const CasErreur cas[] = {
      {"-1 facto", "Factorielle d'un nombre négatif"},
      {"2,5 facto", "'2,5'" + pasEntier},
      {"99999999999999999999 facto", "'99999999999999999999'" + pasEntier},
      {"0 part", "Le nombre doit être naturel non nul "},
      {"-3 part", "Le nombre doit être naturel non nul "},
      {"2,5 part", "'2,5'" + pasEntier},
      // a count beyond the 32-bit range fails with the integer conversion error
      {"4294967299 part", "'4294967299'" + pasEntier},
      {"-4294967299 part", "'-4294967299'" + pasEntier},
      {"2,5 cnp 1,5", "'2,5'" + pasEntier},  // the left operand is converted first
      {"5 cnp 2,5", "'2,5'" + pasEntier},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    TMPExpression X;
    Remplit(X, c.Atomes);
    // A recognisable starting value, so that an untouched result cannot be mistaken for one reset
    // to zero.
    TMultiPrec r("42");
    EXPECT_EQ(MessageDe([&] { X.Evalue(r, 10, false); }), c.Message);
    EXPECT_EQ(r.VersChaine(), "42");
  }
}

TEST(Evaluation, ReleveDuPgcdALaRacine) {
  TMPExpression X;
  Remplit(X, "12 pgcd 18");
  TMultiPrec r;
  X.Evalue(r, 10, false);
  EXPECT_EQ(r.VersChaine(), "6");
  EXPECT_EQ(X.EtatPgcd, 1);
  EXPECT_EQ(X.PgcdA.VersChaine(), "12");
  EXPECT_EQ(X.PgcdB.VersChaine(), "18");
  // The coefficients are checked through PgcdA * BezoutP + PgcdB * BezoutQ = 6, because many pairs
  // satisfy it and -1 and 1 are only one of them.
  TMultiPrec a, b, s;
  a.Multiplie(X.PgcdA, X.BezoutP);
  b.Multiplie(X.PgcdB, X.BezoutQ);
  s.Ajoute(a, b);
  EXPECT_EQ(s.VersChaine(), "6");

  // Evalue never sets the record back: a later evaluation without "pgcd" keeps it.
  X.Clear();
  Remplit(X, "2 + 3");
  X.Evalue(r, 10, false);
  EXPECT_EQ(X.EtatPgcd, 1);
  EXPECT_EQ(X.PgcdA.VersChaine(), "12");

  TMPExpression Y;
  // The outer parentheses are removed before the split, so "pgcd" still counts as the root: 240 *
  // -9 + 46 * 47 = -2160 + 2162 = 2.
  Remplit(Y, "( 240 pgcd 46 )");
  Y.Evalue(r, 10, false);
  EXPECT_EQ(r.VersChaine(), "2");
  EXPECT_EQ(Y.EtatPgcd, 1);
  EXPECT_EQ(Y.BezoutP.VersChaine(), "-9");
  EXPECT_EQ(Y.BezoutQ.VersChaine(), "47");

  // Not at the root: nothing is recorded.
  for (const char* a : {"( 12 pgcd 18 ) + 1", "2 * 12 pgcd 18", "( 12 pgcd 18 ) sqr"}) {
    // In each of these the last operation applied is another one, and "pgcd" is evaluated only as
    // an operand. A new expression per row keeps an earlier record from hiding a mistake.
    SCOPED_TRACE(a);
    TMPExpression Z;
    Remplit(Z, a);
    Z.Evalue(r, 10, false);
    EXPECT_EQ(Z.EtatPgcd, -1);
    EXPECT_EQ(Z.PgcdA.Count(), 0);
  }
  TMPExpression Z;
  Remplit(Z, "( 12 pgcd 18 ) + 1");
  Z.Evalue(r, 10, false);
  EXPECT_EQ(r.VersChaine(), "7");

  // A root "pgcd" whose Bezout fails keeps its record.
  TMPExpression E;
  Remplit(E, "0 pgcd 0");
  EXPECT_THROW(E.Evalue(r, 10, false), EMathMultiPrec);
  // The operands are recorded before the coefficients are computed, so EtatPgcd at 1 does not by
  // itself mean that the evaluation succeeded.
  EXPECT_EQ(E.EtatPgcd, 1);
  EXPECT_EQ(E.PgcdA.VersChaine(), "0");
}

// The address of a local serves only as a non-null handle, and the hook answers yes at every poll,
// whatever handle it gets. EStopCalcul must come out of the evaluation unchanged.
TEST(Evaluation, AbandonTransmis) {
  int cible = 0;
  void* const avant = HandleAbandon;
  HandleAbandon = &cible;
  CrochetAbandonEnAttente = [](void*) { return true; };
  TMPExpression X;
  Remplit(X, "1 / 3 + 20 facto");
  TMultiPrec r("42");
  EXPECT_THROW(X.Evalue(r, 50, false), EStopCalcul);
  EXPECT_EQ(MessageDe([&] { X.Evalue(r, 50, false); }), "Abandon du calcul");
  // The hook and the handle are put back before the last evaluation, which would otherwise be
  // abandoned too. The same expression then gives its full value, so the two interrupted runs did
  // not damage its atoms.
  CrochetAbandonEnAttente = nullptr;
  HandleAbandon = avant;
  X.Evalue(r, 50, false);
  EXPECT_EQ(r.VersChaine(), "2432902008176640000," + Repete('3', 59));
}

}  // namespace
