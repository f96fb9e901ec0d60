// Text form, rounding and comparison of 5000-digit numbers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Multiprecision.h"

namespace {

std::string Chiffres(size_t n, unsigned graine) {
  std::mt19937 rng(graine);
  std::string s(1, static_cast<char>('1' + rng() % 9));
  while (s.size() < n) s += static_cast<char>('0' + rng() % 10);
  return s;
}

// 5000 digits: 1000 before the point, 4000 after.
std::string Texte5000(unsigned graine) {
  std::string s = Chiffres(5000, graine);
  return "-" + s.substr(0, 1000) + "," + s.substr(1000);
}

void BM_AffecteChaine(benchmark::State& state) {
  const std::string s = Texte5000(1);
  TMultiPrec x;
  for (auto _ : state) {
    x.AffecteChaine(s);
    benchmark::DoNotOptimize(x.Groupes().data());
  }
}
BENCHMARK(BM_AffecteChaine);

void BM_VersChaineGroupee(benchmark::State& state) {
  const TMultiPrec x(Texte5000(2));
  for (auto _ : state) benchmark::DoNotOptimize(x.VersChaineGroupee());
}
BENCHMARK(BM_VersChaineGroupee);

// Copy of a 5000-digit number, then Arrondit to 3991 decimals (the copy alone
// is measured below).
void BM_Arrondit(benchmark::State& state) {
  const TMultiPrec x(Texte5000(3));
  TMultiPrec y;
  for (auto _ : state) {
    y = x;
    y.Arrondit(3991);
    benchmark::DoNotOptimize(y.Groupes().data());
  }
}
BENCHMARK(BM_Arrondit);

void BM_Copie(benchmark::State& state) {
  const TMultiPrec x(Texte5000(3));
  TMultiPrec y;
  for (auto _ : state) {
    y = x;
    benchmark::DoNotOptimize(y.Groupes().data());
  }
}
BENCHMARK(BM_Copie);

// Equal values: every group is read.
void BM_CompareEgaux(benchmark::State& state) {
  const TMultiPrec a(Texte5000(4)), b(Texte5000(4));
  for (auto _ : state) benchmark::DoNotOptimize(a.Compare(b));
}
BENCHMARK(BM_CompareEgaux);

// Values that differ in their top groups.
void BM_CompareDifferents(benchmark::State& state) {
  const TMultiPrec a(Texte5000(5)), b(Texte5000(6));
  for (auto _ : state) benchmark::DoNotOptimize(a.Compare(b));
}
BENCHMARK(BM_CompareDifferents);

}  // namespace
