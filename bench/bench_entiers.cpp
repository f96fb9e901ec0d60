// Speed of the integer functions and of the prime factorisation.
#include <benchmark/benchmark.h>

#include <random>

#include "ComplementMultiprec.h"
#include "Multiprecision.h"
#include "Sondages.h"

namespace {

void BM_Factorielle(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh object on each turn, so its construction and destruction are part of the time.
    TMultiPrec x;
    x.CreateFactorielle(state.range(0));
    benchmark::DoNotOptimize(x.Count());
  }
}
BENCHMARK(BM_Factorielle)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Combinaisons(benchmark::State& state) {
  for (auto _ : state) {
    TMultiPrec x;
    // The first argument is the size of the set, the second the number chosen: 5000 among 10000.
    x.CreateCombinaisons(state.range(0), state.range(1));
    benchmark::DoNotOptimize(x.Count());
  }
}
BENCHMARK(BM_Combinaisons)->Args({10000, 5000})->Unit(benchmark::kMillisecond);

void BM_Partitions(benchmark::State& state) {
  for (auto _ : state) {
    TMultiPrec x;
    x.CreatePartitions(static_cast<int32_t>(state.range(0)));
    benchmark::DoNotOptimize(x.Count());
  }
}
BENCHMARK(BM_Partitions)->Arg(500)->Unit(benchmark::kMillisecond);

TMultiPrec NombreAuHasard(std::mt19937_64& g, int chiffres) {
  // The first digit runs from 1 to 9, so the number really has the requested length; a leading
  // zero would shorten it.
  std::string s(1, static_cast<char>('1' + g() % 9));
  while (static_cast<int>(s.size()) < chiffres) s += static_cast<char>('0' + g() % 10);
  return TMultiPrec(s);
}

void BM_PGCD(benchmark::State& state) {
  // Same seed and lengths as in BM_Bezout, so both time the same pair of numbers and their
  // difference shows the cost of the coefficients.
  std::mt19937_64 g(2024);
  TMultiPrec a = NombreAuHasard(g, 5000), b = NombreAuHasard(g, 5000);
  for (auto _ : state) {
    TMultiPrec d;
    d.PGCD(a, b);
    benchmark::DoNotOptimize(d.Count());
  }
}
BENCHMARK(BM_PGCD)->Unit(benchmark::kMillisecond);

void BM_Bezout(benchmark::State& state) {
  std::mt19937_64 g(2024);
  TMultiPrec a = NombreAuHasard(g, 5000), b = NombreAuHasard(g, 5000);
  for (auto _ : state) {
    TMultiPrec d, u, v;
    d.Bezout(a, b, u, v);
    benchmark::DoNotOptimize(d.Count());
  }
}
BENCHMARK(BM_Bezout)->Unit(benchmark::kMillisecond);

// Bezout of numbers of 47713 and 47711 digits, about 92000 Euclid steps: the
// abandon polls per run and the longest time between two of them, that is how
// soon an abandon is answered.
void BM_BezoutGrand(benchmark::State& state) {
  std::mt19937_64 g(2024);
  TMultiPrec a = NombreAuHasard(g, 47713), b = NombreAuHasard(g, 47711);
  AvecSondages(state, [&] {
    TMultiPrec d, u, v;
    d.Bezout(a, b, u, v);
    benchmark::DoNotOptimize(d.Count());
  });
}
BENCHMARK(BM_BezoutGrand)->Unit(benchmark::kMillisecond)->Iterations(1);

void Factorisation(benchmark::State& state, const char* n) {
  TMultiPrec x(n);
  // The list outlives each iteration, so from the second one on Factorise receives it as the
  // previous call left it.
  TListeDiviseurs L;
  for (auto _ : state) {
    Factorise(x, L);
    benchmark::DoNotOptimize(L.Count());
  }
}
// 71 x 839 x 1471 x 6857
BENCHMARK_CAPTURE(Factorisation, 600851475143, "600851475143")->Unit(benchmark::kMillisecond);
// 999983 x 999961, a 12-digit semiprime
BENCHMARK_CAPTURE(Factorisation, 999944000663, "999944000663")->Unit(benchmark::kMillisecond);
// 999999937 x 999999893, two primes near 10^9
BENCHMARK_CAPTURE(Factorisation, 999999830000006741, "999999830000006741")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Factorisations whose rest keeps two groups while the trial divisors pass
// its top group: one-group quotients, with the polls and the longest gap.
void FactorisationSondee(benchmark::State& state, const char* n) {
  TMultiPrec x(n);
  TListeDiviseurs L;
  AvecSondages(state, [&] {
    Factorise(x, L);
    benchmark::DoNotOptimize(L.Count());
  });
}
BENCHMARK_CAPTURE(FactorisationSondee, 250000000000000049, "250000000000000049")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(FactorisationSondee, 200000000000000003, "200000000000000003")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// 447213589 x 447213607
BENCHMARK_CAPTURE(FactorisationSondee, 200000002236105523, "200000002236105523")
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// 3 x 250000000000000049
BENCHMARK_CAPTURE(FactorisationSondee, 750000000000000147, "750000000000000147")
    ->Unit(benchmark::kMillisecond)->Iterations(1);

// The least common multiple of 2 and 10^900000 + 1: a product by a one-group
// number, then Euclid's steps of one quotient group.
void BM_PPCMCourt(benchmark::State& state) {
  TMultiPrec deux("2"), grand;
  grand.PuissanceDeDix(900000);
  grand.Ajoute(grand, TMultiPrec("1"));
  AvecSondages(state, [&] {
    TMultiPrec r;
    r.PPCM(deux, grand);
    benchmark::DoNotOptimize(r.Count());
  });
}
BENCHMARK(BM_PPCMCourt)->Unit(benchmark::kMillisecond);

}  // namespace
