/*
 * Checks, without computing any value, the decisions that give an expression its shape: where it
 * is split in two and whether an outer pair of parentheses can go. The last test covers the
 * predicates that sort operator texts into priority classes. Positions are atom indices starting
 * at 0, not character positions.
 */
#include <gtest/gtest.h>

#include "MPExpression.h"
#include "Outils.h"

namespace {

// Point is the index of the atom to split at; 0 stands for "no split point".
struct CasCoupure {
  const char* Atomes;
  int32_t Point;
};

TEST(Structure, PointDeCoupure) {
  // The loosest class present outside parentheses wins, then its rightmost atom: in 2 * 3 mod 4
  // the "*" at 1 beats the "mod" at 3. An unclosed "(" hides nothing, so "( 2 + 3" splits at 2,
  // while an unmatched ")" hides what is on its left, so "2 + 3 )" gives 0.
  const CasCoupure cas[] = {
      {"2 - 3 - 4", 3},        // rightmost of its class: left associativity
      {"2 + 3 * 4", 1},        {"2 * 3 + 4", 3},
      {"8 / 2 * 2", 3},        {"( 2 + 3 ) * 4", 5},
      {"2 * 3 mod 4", 1},      {"2 ** 3 ** 2", 3},
      {"12 pgcd 18 ppcm 4", 3}, {"5 cnp 2 % 3", 3},
      {"2 E 3 E 4", 3},
      {"2 ** 3 E 1", 1},       // power class and "E": the power class first
      {"3 E 1 ** 2", 3},       {"2 E 1 mod 7 E 0", 3},
      {"2 ** 3 sqr", 1},       {"3 sqr sqr", 2},
      {"2 + 3 sqr", 1},        {"( 2 + 3 ) sqr", 5},
      {"( 2 + 3 ) * 4 sqr", 5}, {"( 1 + 2 ) ( 3 + 4 )", 0},
      {"5", 0},                {"+ 2", 0},  // a match at index 0 is no split point
      {"sqr 2", 0},            {"3 sqr 2", 1},
      {"( 2 + 3", 2},          {"2 + 3 )", 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    TMPExpression X;
    Remplit(X, c.Atomes);
    EXPECT_EQ(X.PointDeCoupure(), c.Point);
  }
}

struct CasParentheses {
  const char* Atomes;
  bool Enleve;
  const char* Reste;
};

// One call removes at most one pair. Parentheses at both ends are not enough: in "( 2 ) ( 3 )" the
// first one closes before the end, so nothing changes.
TEST(Structure, EnleveParentheses) {
  const CasParentheses cas[] = {
      {"( 5 )", true, "5"},
      {"( ( 5 ) )", true, "( 5 )"},
      {"( 2 + 3 ) * ( 4 )", false, "( 2 + 3 ) * ( 4 )"},
      {"( 2 ) ( 3 )", false, "( 2 ) ( 3 )"},
      {"( ( 2 ) + ( 3 )", true, "( 2 ) + ( 3"},  // the first "(" is never closed
      {"( 5", false, "( 5"},
      {"5 )", false, "5 )"},
      {"5", false, "5"},
      {"( )", true, ""},
      {"( ( 12 pgcd 18 ) )", true, "( 12 pgcd 18 )"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    TMPExpression X;
    Remplit(X, c.Atomes);
    EXPECT_EQ(X.EnleveParentheses(), c.Enleve);
    EXPECT_EQ(Atomes(X), c.Reste);
  }
  // Index 0 is read without a test for emptiness, and "( )" leaves just such an empty list.
  TMPExpression Vide;
  EXPECT_EQ(MessageDe([&] { Vide.EnleveParentheses(); }), "Indice de liste hors limites (0)");
}

TEST(Structure, Predicats) {
  EXPECT_TRUE(EstAdditif("+") && EstAdditif("-") && !EstAdditif("*"));
  EXPECT_TRUE(EstMultiplicatif("*") && EstMultiplicatif("/") && !EstMultiplicatif("**"));
  for (const char* t : {"**", "%", "mod", "pgcd", "ppcm", "cnp"}) EXPECT_TRUE(EstPuissance(t)) << t;
  EXPECT_FALSE(EstPuissance("E"));
  EXPECT_FALSE(EstPuissance("*"));
  EXPECT_TRUE(EstExposant("E"));
  EXPECT_FALSE(EstExposant("e"));
  // EstFonction accepts even "" and "+", so its answer cannot tell a function from another atom;
  // the kind must be known beforehand.
  EXPECT_TRUE(EstFonction("cos") && EstFonction("") && EstFonction("+"));
}

}  // namespace
