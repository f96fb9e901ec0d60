/*
 * Checks how atoms are built from text, appended to an expression, read back by index and removed,
 * with no evaluation involved. Direct creation through TMPAtome raises a plain Exception, while
 * TMPExpression reports the same kind of refusal with its own class and message. Each test builds
 * its own expression, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "MPExpression.h"
#include "Outils.h"

namespace {

// One token and the kind its atom must report: 1 for an operator, 2 for a function, 3 for a
// parenthesis. Numbers are kind 0 and have no row, since their text is not fixed.
struct CasJeton {
  const char* Texte;
  int32_t Nature;
};

// The whole vocabulary, matched exactly.
const CasJeton Vocabulaire[] = {
    {"+", 1},    {"-", 1},     {"*", 1},     {"/", 1},     {"**", 1},    {"%", 1},
    {"mod", 1},  {"cnp", 1},   {"E", 1},     {"pgcd", 1},  {"ppcm", 1},  {"(", 3},
    {")", 3},    {"cos", 2},   {"cosH", 2},  {"sin", 2},   {"sinH", 2},  {"tan", 2},
    {"tanH", 2}, {"atan", 2},  {"asin", 2},  {"acos", 2},  {"atanH", 2}, {"asinH", 2},
    {"acosH", 2}, {"ln", 2},   {"exp", 2},   {"opp", 2},   {"inv", 2},   {"rac", 2},
    {"sqr", 2},  {"abs", 2},   {"ent", 2},   {"frac", 2},  {"facto", 2}, {"part", 2},
};

// The tokens go into one expression in table order, so atom i answers for row i. The sequence
// means nothing as a formula: appending looks at the token alone, not at its neighbours.
TEST(Atomes, VocabulaireComplet) {
  TMPExpression X;
  for (const auto& c : Vocabulaire) X.AjouteChaine(c.Texte);
  // 11 operators, 2 parentheses and 23 functions. A token added to the table must raise this
  // count; a mismatch stops the test before the loop indexes the table.
  ASSERT_EQ(X.Count(), 36);
  for (int32_t i = 0; i < X.Count(); ++i) {
    SCOPED_TRACE(Vocabulaire[i].Texte);
    EXPECT_EQ(X.NatureAtome(i), Vocabulaire[i].Nature);
    EXPECT_EQ(X.ValeurAtome(i), nullptr);
    // Starting from a non-empty text shows that a token atom replaces the content instead of
    // appending to it.
    std::string t = "avant";
    X.TexteAtome(i, t);
    EXPECT_EQ(t, Vocabulaire[i].Texte);
  }
}

TEST(Atomes, ChampsDuSeulGenre) {
  auto op = TMPAtome::CreateJeton("mod");
  EXPECT_EQ(op->Operateur, "mod");
  EXPECT_TRUE(op->Fonction.empty() && op->Parenthese.empty() && !op->Valeur);
  auto f = TMPAtome::CreateJeton("ln");
  EXPECT_EQ(f->Fonction, "ln");
  EXPECT_TRUE(f->Operateur.empty() && f->Parenthese.empty() && !f->Valeur);
  auto p = TMPAtome::CreateJeton(")");
  EXPECT_EQ(p->Parenthese, ")");
  EXPECT_TRUE(p->Operateur.empty() && p->Fonction.empty() && !p->Valeur);
  // The space between digit groups is dropped and the comma is the decimal separator, hence
  // "1234,5".
  auto n = TMPAtome::CreateNombre("1 234,5");
  EXPECT_EQ(n->Nature, 0);
  ASSERT_TRUE(n->Valeur);
  EXPECT_EQ(n->Valeur->VersChaine(), "1234,5");
  EXPECT_TRUE(n->Operateur.empty() && n->Fonction.empty() && n->Parenthese.empty());
}

// AjouteChaine takes numbers as well as vocabulary tokens. The exponent is expanded on reading
// (1,5e3 gives 1500), and the sign of "-7" belongs to the number, not to a separate operator atom.
TEST(Atomes, NombresParJetonEtParValeur) {
  TMPExpression X;
  X.AjouteChaine("2,5");
  X.AjouteValeur("-7");
  X.AjouteChaine("1,5e3");
  ASSERT_EQ(X.Count(), 3);
  const char* attendus[] = {"2,5", "-7", "1500"};
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(X.NatureAtome(i), 0);
    ASSERT_NE(X.ValeurAtome(i), nullptr);
    EXPECT_EQ(X.ValeurAtome(i)->VersChaine(), attendus[i]);
    std::string t;
    X.TexteAtome(i, t);  // a number atom leaves the text as it was
    EXPECT_EQ(t, "");
  }
}

// Matching is exact: case, surrounding spaces and doubled tokens all count. "E" is a valid token
// but not a number, so only CreateNombre refuses it.
TEST(Atomes, CreationImpossible) {
  for (const char* t : {"", "Cos", " cos", "cos ", "x", "++", "E1E", "(("}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(MessageDe([&] { TMPAtome::CreateJeton(t); }), "Impossible de créer un atome");
  }
  for (const char* t : {"", ",", "(", "E", "+", "cos"}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(MessageDe([&] { TMPAtome::CreateNombre(t); }), "Impossible de créer un atome");
  }
  // Plain Exception, not the expression's own class.
  try {
    TMPAtome::CreateJeton("Cos");
    // Without this, a call that raised nothing would let the test pass unnoticed.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(dynamic_cast<const Exception_TMPE*>(&e), nullptr);
  }
}

// Each text is tried twice, once for the exception class and once for the message, and the atom
// already present makes a wrong append visible in the final count.
TEST(Atomes, AjoutsRefuses) {
  TMPExpression X;
  X.AjouteChaine("1");
  for (const char* t : {"Cos", " cos", "", "Mod", "pi"}) {
    SCOPED_TRACE(t);
    EXPECT_THROW(X.AjouteChaine(t), Exception_TMPE);
    EXPECT_EQ(MessageDe([&] { X.AjouteChaine(t); }), "Erreur dans l'ajout d'une chaine");
  }
  for (const char* t : {"", ",", "(", "+", "sqr", "1,2,3"}) {
    SCOPED_TRACE(t);
    EXPECT_THROW(X.AjouteValeur(t), Exception_TMPE);
    EXPECT_EQ(MessageDe([&] { X.AjouteValeur(t); }), "Erreur dans l'ajout d'une valeur");
  }
  EXPECT_EQ(X.Count(), 1);  // nothing appended
}

TEST(Atomes, IndicesHorsLimites) {
  TMPExpression X;
  Remplit(X, "1 + 2");
  std::string t;
  // Three atoms make 0 to 2 the valid range, so -1 and 3 are the nearest indices on either side.
  for (int32_t i : {-1, 3, 100}) {
    const std::string m = "Indice de liste hors limites (" + std::to_string(i) + ")";
    EXPECT_EQ(MessageDe([&] { X.NatureAtome(i); }), m);
    EXPECT_EQ(MessageDe([&] { X.ValeurAtome(i); }), m);
    EXPECT_EQ(MessageDe([&] { X.TexteAtome(i, t); }), m);
    EXPECT_EQ(MessageDe([&] { X.Delete(i); }), m);
    EXPECT_THROW(X.NatureAtome(i), EListError);
  }
  EXPECT_EQ(X.Count(), 3);
}

TEST(Atomes, SuppressionDecale) {
  TMPExpression X;
  Remplit(X, "( 1 + 2 )");
  // The higher index goes first: removing index 0 before it would shift the closing parenthesis
  // from 4 to 3.
  X.Delete(4);
  X.Delete(0);
  ASSERT_EQ(X.Count(), 3);
  EXPECT_EQ(X.ValeurAtome(0)->VersChaine(), "1");
  EXPECT_EQ(X.NatureAtome(1), 1);
  EXPECT_EQ(X.ValeurAtome(2)->VersChaine(), "2");
}

// The record starts at -1 with empty numbers. It is filled by hand here (12 * -1 + 18 * 1 = 6) to
// show that Clear drops the atoms only; a caller wanting a fresh record must reset EtatPgcd
// itself.
TEST(Atomes, ViderGardeLeReleveDuPgcd) {
  TMPExpression X;
  EXPECT_EQ(X.EtatPgcd, -1);
  EXPECT_EQ(X.PgcdA.Count(), 0);
  EXPECT_EQ(X.BezoutQ.Count(), 0);
  X.EtatPgcd = 1;
  X.PgcdA.CreateChaine("12");
  X.PgcdB.CreateChaine("18");
  X.BezoutP.CreateChaine("-1");
  X.BezoutQ.CreateChaine("1");
  Remplit(X, "12 pgcd 18");
  X.Clear();
  EXPECT_EQ(X.Count(), 0);
  EXPECT_EQ(X.EtatPgcd, 1);
  EXPECT_EQ(X.PgcdA.VersChaine(), "12");
  EXPECT_EQ(X.PgcdB.VersChaine(), "18");
  EXPECT_EQ(X.BezoutP.VersChaine(), "-1");
  EXPECT_EQ(X.BezoutQ.VersChaine(), "1");
}

}  // namespace
