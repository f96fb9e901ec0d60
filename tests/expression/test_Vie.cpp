// Atoms removed from the expression while it is being evaluated: the long
// division lets the application process its messages, and a key handler run
// from there may empty the expression, fill it again or evaluate it. The
// evaluation must not touch a freed atom (this file also runs under
// AddressSanitizer).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MPExpression.h"
#include "Outils.h"

namespace {

// Runs Action once, from the first message processing of the library.
class Crochet {
public:
  explicit Crochet(std::function<void()> Action) : FAction(std::move(Action)) {
    CrochetTraiteMessages = [this] {
      if (FFait) return;
      FFait = true;
      FAction();
    };
  }
  ~Crochet() { CrochetTraiteMessages = nullptr; }
  bool Fait() const { return FFait; }

private:
  std::function<void()> FAction;
  bool FFait = false;
};

struct CasVie {
  const char* Atomes;   // evaluated at 50 decimals
  const char* Nouveau;  // what the handler puts in the expression after emptying it
  std::string Message;  // the failure of the evaluation, "" for none
  std::string Resultat;
};

TEST(Vie, AtomesRetiresPendantLEvaluation) {
  const CasVie cas[] = {
      // emptied: the split atom, read again, is gone
      {"1 / 3 + 2", "", "Indice de liste hors limites (3)", ""},
      {"2 + 1 / 3", "", "Indice de liste hors limites (1)", ""},
      {"( 1 / 3 ) sqr", "", "Indice de liste hors limites (5)", ""},
      {"( 2 + 1 / 3 ) * ( 1 + 1 )", "", "Indice de liste hors limites (7)", ""},
      // refilled: the atom now at the split index is the one applied
      {"1 / 3 + 2", "5 * 6 * 7", "", "0," + std::string(59, '6')},
      {"1 / 3 + 2", "5 - 6 sqr", "erreur de syntaxe", ""},
      {"1 / 3 + 2", "5 +", "Indice de liste hors limites (3)", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Atomes);
    TMPExpression X;
    Remplit(X, c.Atomes);
    Crochet h([&] {
      X.Clear();
      Remplit(X, c.Nouveau);
    });
    TMultiPrec r;
    EXPECT_EQ(MessageDe([&] { X.Evalue(r, 50, false); }), c.Message);
    EXPECT_TRUE(h.Fait());
    if (c.Message.empty()) {
      EXPECT_EQ(r.VersChaine(), c.Resultat);
    }
    EXPECT_EQ(Atomes(X), c.Nouveau);
  }
}

// A nested "=": the handler evaluates the same expression, then replaces it by
// its result, as the algebraic window does.
TEST(Vie, EvaluationImbriquee) {
  TMPExpression X;
  Remplit(X, "( 1 / 3 + 2 ) * 3");
  TMultiPrec Courante;
  std::string Imbrique;
  Crochet h([&] {
    X.EtatPgcd = -1;
    X.Evalue(Courante, 50, false);
    Imbrique = Courante.VersChaine();
    X.Clear();
    X.AjouteValeur(Courante.VersChaineGroupee());
  });
  EXPECT_EQ(MessageDe([&] { X.Evalue(Courante, 50, false); }), "Indice de liste hors limites (7)");
  // (1 / 3 at 68 decimals + 2) * 3, exact
  const std::string attendu = "6," + std::string(68, '9');
  EXPECT_EQ(Imbrique, attendu);
  ASSERT_EQ(X.Count(), 1);
  EXPECT_EQ(X.ValeurAtome(0)->VersChaine(), attendu);
}

// The operand lists keep their atoms alive: a lone number atom is read after
// the handler emptied the window's expression.
TEST(Vie, OperandesGardentLeursAtomes) {
  TMPExpression X;
  Remplit(X, "1 / 3 + 2,5 * 2 pgcd 4");
  Crochet h([&] { X.Clear(); });
  TMultiPrec r;
  EXPECT_THROW(X.Evalue(r, 50, false), EListError);
  EXPECT_EQ(X.Count(), 0);
  // Everything dropped with the lists; a new evaluation works.
  Remplit(X, "1 + 2");
  X.Evalue(r, 50, false);
  EXPECT_EQ(r.VersChaine(), "3");
}

}  // namespace
