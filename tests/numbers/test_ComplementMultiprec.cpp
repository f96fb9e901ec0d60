// Prime factorisation and Euler's totient.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ComplementMultiprec.h"
#include "OutilsNombres.h"

namespace {

using Facteurs = std::vector<std::pair<std::string, int32_t>>;

// Checks the factorisation of integers into a TListeDiviseurs of divisors and exponents, and the
// totient computed from that list. Factorise or AjouteDiviseur has to fill the list before
// IndicatriceEuler reads it. Results are compared with a table of literal cases and multiplied
// back to the number. Further tests compare the two ways of dividing, poll for poll, and fix what
// the list holds after zero, an error or an abandon.
Facteurs Liste(const TListeDiviseurs& L) {
  Facteurs f;
  for (int32_t i = 0; i < L.Count(); ++i) f.emplace_back(L.Diviseur(i).VersChaine(), L.Exposant(i));
  return f;
}

// The product of the factors raised to their exponents.
TMultiPrec Produit(const TListeDiviseurs& L) {
  // The product starts at 1, so the empty list of n = 1 gives back 1.
  TMultiPrec p = N("1");
  for (int32_t i = 0; i < L.Count(); ++i)
    for (int32_t k = 0; k < L.Exposant(i); ++k) p.Multiplie(p, L.Diviseur(i));
  return p;
}

// The factors are listed in increasing order, and the comparison with the list depends on that
// order.
struct Cas {
  const char* n;
  Facteurs facteurs;
  const char* indicatrice;
};

const std::vector<Cas>& Table() {
  static const std::vector<Cas> cas = {
      {"1", {}, "1"},
      {"2", {{"2", 1}}, "1"},
      {"360", {{"2", 3}, {"3", 2}, {"5", 1}}, "96"},
      {"97", {{"97", 1}}, "96"},
      {"9", {{"3", 2}}, "6"},
      {"12", {{"2", 2}, {"3", 1}}, "4"},
      {"1000000007", {{"1000000007", 1}}, "1000000006"},
      {"6000000042", {{"2", 1}, {"3", 1}, {"1000000007", 1}}, "2000000012"},
      {"600851475143", {{"71", 1}, {"839", 1}, {"1471", 1}, {"6857", 1}}, "591194251200"},
      // 2^70 * 3^5 * 1000003: beyond 64 bits until the twos are out.
      {"286884624485622449724872196096", {{"2", 70}, {"3", 5}, {"1000003", 1}}, "95628112533952871797975154688"},
      // 100003^4 * 1000003: beyond 64 bits while the divisors up to 100003 are tried.
      {"100012300576012420113400243", {{"100003", 4}, {"1000003", 1}}, "100011200472009000070200108"},
      // A prime of two groups: every odd trial divisor gives a one-group quotient.
      {"2000000011", {{"2000000011", 1}}, "2000000010"},
  };
  return cas;
}

}  // namespace

TEST(Factorise, FacteursEtIndicatrice) {
  TListeDiviseurs L;
  for (const auto& c : Table()) {
    TMultiPrec n = N(c.n), phi;
    // The same list serves the whole loop, so each call must replace the factors of the previous
    // number.
    Factorise(n, L);
    EXPECT_EQ(Liste(L), c.facteurs) << c.n;
    // Independent of the table's factors: it fails if a factor or an exponent is lost.
    EXPECT_EQ(Produit(L).Compare(n), 0) << c.n;
    IndicatriceEuler(n, L, phi);
    EXPECT_EQ(phi.VersChaine(), c.indicatrice) << c.n;
  }
  // The sign is ignored.
  Factorise(N("-360"), L);
  EXPECT_EQ(Liste(L), (Facteurs{{"2", 3}, {"3", 2}, {"5", 1}}));
}

// The trial divisors reach 10^9 + 7: those from 10^9 on poll as the
// library's operations on them do (the second factorisation takes them so).
TEST(Factorise, CarreDUnPremierAuDelaDe10Puissance9) {
  TListeDiviseurs L;
  TMultiPrec n = N("1000000014000000049"), phi;  // 1000000007^2
  CrochetsAuSeuil natif;
  Factorise(n, L);
  const int64_t polls = natif.polls, messages = natif.messages;
  EXPECT_EQ(Liste(L), (Facteurs{{"1000000007", 2}}));
  IndicatriceEuler(n, L, phi);
  EXPECT_EQ(phi.VersChaine(), "1000000013000000042");
  natif.polls = natif.messages = 0;
  FactoriseJusque(n, L, 1000000000);
  EXPECT_EQ(Liste(L), (Facteurs{{"1000000007", 2}}));
  EXPECT_EQ(natif.polls, polls);
  EXPECT_EQ(natif.messages, messages);
}

TEST(Factorise, FactorielleDecomposee) {
  // 100!: every prime up to 100, with Legendre's exponents.
  TListeDiviseurs L;
  auto f = TMultiPrec::NewFactorielle(100);
  Factorise(*f, L);
  // There are 25 primes up to 100. The assertion stops the test here, since front() and back()
  // below need a list that is not empty.
  ASSERT_EQ(L.Count(), 25);
  // 50 + 25 + 12 + 6 + 3 + 1 = 97 multiples of 2, 4, 8, 16, 32 and 64 up to 100; for 3 it is 33 +
  // 11 + 3 + 1 = 48.
  EXPECT_EQ(Liste(L).front(), (std::pair<std::string, int32_t>("2", 97)));
  EXPECT_EQ(Liste(L)[1], (std::pair<std::string, int32_t>("3", 48)));
  EXPECT_EQ(Liste(L).back(), (std::pair<std::string, int32_t>("97", 1)));
  EXPECT_EQ(Produit(L).Compare(*f), 0);
}

TEST(Factorise, MemesResultatsEtPollsAvecLesOperationsDeLaBibliotheque) {
  // Limits 2 and 3 use the library's operations for every divisor; 1000
  // switches over in the middle.
  for (const auto& c : Table()) {
    TListeDiviseurs natif;
    CrochetsAuSeuil attendu;
    Factorise(N(c.n), natif);
    // The counts are copied because the same hook object counts the runs below, after a reset
    // before each one.
    const int64_t polls = attendu.polls, messages = attendu.messages;
    for (uint64_t limite : {2ULL, 3ULL, 1000ULL}) {
      attendu.polls = attendu.messages = 0;
      TListeDiviseurs L;
      FactoriseJusque(N(c.n), L, limite);
      EXPECT_EQ(Liste(L), Liste(natif)) << c.n << " " << limite;
      // Equal poll counts mean that the way of dividing does not change how often the user can
      // interrupt.
      EXPECT_EQ(attendu.polls, polls) << c.n << " " << limite;
      EXPECT_EQ(attendu.messages, messages) << c.n << " " << limite;
    }
  }
}

// A trial division whose quotient has one group polls once: the rest is
// never left that long without a poll (the two-group prime 2000000011: the
// division by 2 has a two-group quotient, one poll and one pass of messages;
// the 22360 odd divisors from 3 to 44721 one poll each).
TEST(Factorise, UnPollParDivisionAQuotientDUnGroupe) {
  TListeDiviseurs L;
  {
    CrochetsAuSeuil c;
    Factorise(N("2000000011"), L);
    EXPECT_EQ(Liste(L), (Facteurs{{"2000000011", 1}}));
    EXPECT_EQ(c.polls, 1 + 22360);
    EXPECT_EQ(c.messages, 1);
  }
  {
    CrochetsAuSeuil c(5000);
    EXPECT_THROW(Factorise(N("2000000011"), L), EStopCalcul);
    EXPECT_EQ(c.polls, 5000);
  }
}

TEST(Factorise, ZeroEtErreurs) {
  TListeDiviseurs L;
  Factorise(N("360"), L);
  try {
    Factorise(N("1,5"), L);
    ADD_FAILURE() << "1,5 was factorised";
  } catch (const EMathMultiPrec&) {
    ADD_FAILURE() << "not the framework's base exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Le nombre n'est pas un entier");
  }
  // The number is refused before the list is emptied: the three factors of 360 are still there.
  EXPECT_EQ(L.Count(), 3) << "the list is left as it was";

  // Zero has no factorisation: the list is emptied and the call returns.
  TMultiPrec phi;
  Factorise(N("0"), L);
  EXPECT_EQ(L.Count(), 0);
  // The empty list alone would also fit n = 1, whose totient is 1, so the result for zero must
  // come from n itself.
  IndicatriceEuler(N("0"), L, phi);
  EXPECT_EQ(phi.Signe(), 0);

  // A second factorisation replaces the first.
  Factorise(N("360"), L);
  Factorise(N("97"), L);
  EXPECT_EQ(Liste(L), (Facteurs{{"97", 1}}));
  // With one entry, 1 is the first index past the end; -1 checks the lower bound.
  EXPECT_THROW(L.Diviseur(1), EListError);
  EXPECT_THROW(L.Exposant(-1), EListError);
}

TEST(Factorise, AjouteDiviseurPrendLeNombre) {
  TListeDiviseurs L;
  // The new numbers go straight into the list, and the test keeps no pointer to them.
  AjouteDiviseur(L, TMultiPrec::NewChaine("7"), 2);
  AjouteDiviseur(L, TMultiPrec::NewChaine("11"), 1);
  EXPECT_EQ(Liste(L), (Facteurs{{"7", 2}, {"11", 1}}));
  TMultiPrec phi;
  // 539 = 7^2 * 11, so the totient is 7 * 6 * 10 = 420, worked out from a list built by hand.
  IndicatriceEuler(N("539"), L, phi);
  EXPECT_EQ(phi.VersChaine(), "420");
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
}

TEST(Factorise, AbandonGardeLesFacteursTrouves) {
  TListeDiviseurs L;
  {
    // The inner blocks end the life of each hook object, so the second run starts with its own
    // count.
    CrochetsAuSeuil c(1000);
    EXPECT_THROW(Factorise(N("1000000000027999999999571"), L), EStopCalcul);
    // The abandon is raised at the poll that reaches the threshold, and no further poll follows.
    EXPECT_EQ(c.polls, 1000);
  }
  EXPECT_EQ(L.Count(), 0);
  {
    CrochetsAuSeuil c(1000);  // 24 * (two primes near 10^12)
    EXPECT_THROW(Factorise(N("24000000000671999999989704"), L), EStopCalcul);
  }
  // Factors enter the list as they are found: 2^3 and 3 are already there when the abandon
  // interrupts the search on the remaining cofactor.
  EXPECT_EQ(Liste(L), (Facteurs{{"2", 3}, {"3", 1}}));
}
