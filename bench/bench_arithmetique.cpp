// Speed of the exact arithmetic and of the long division, at 50 to 5000 decimals.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Multiprecision.h"
#include "Sondages.h"

namespace {

// A number with a few integer digits and `decimales` random decimals.
TMultiPrec Nombre(int decimales, unsigned graine) {
  // The seed fixes the digits: with the same standard library, the same two arguments give the
  // same operand in every run, so timings can be compared.
  std::mt19937 rng(graine);
  std::uniform_int_distribution<int> chiffre(0, 9);
  std::string s = std::to_string(100 + graine % 900) + ",";
  for (int i = 0; i < decimales; ++i) s += static_cast<char>('0' + chiffre(rng));
  // Closing on a nonzero digit keeps the number from ending in a zero, so it has exactly decimales
  // + 1 decimals. Nombre(50, 1) is 101, the comma, 50 random digits, then 7.
  s += '7';
  return TMultiPrec(s);
}

// Passed to Apply(), so the benchmarks registered with it share sizes and unit; each reads its
// size back through state.range(0).
void Decimales(benchmark::internal::Benchmark* b) {
  for (const int n : {50, 100, 1000, 5000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

void BM_Ajoute(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // b has about half the decimals of a, so the lower half of a meets no digit of b.
  const TMultiPrec a = Nombre(n, 1), b = Nombre(n / 2, 2);
  // r is built before the loop and reused by each iteration, which keeps its construction and
  // release out of the timing.
  TMultiPrec r;
  for (auto _ : state) {
    r.Ajoute(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Ajoute)->Apply(Decimales);

void BM_Multiplie(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TMultiPrec a = Nombre(n, 1), b = Nombre(n, 2);
  TMultiPrec r;
  for (auto _ : state) {
    r.Multiplie(a, b);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Multiplie)->Apply(Decimales);

void BM_Carre(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TMultiPrec a = Nombre(n, 3);
  TMultiPrec r;
  for (auto _ : state) {
    r.Carre(a);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Carre)->Apply(Decimales);

void BM_MultiplieParEntier(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TMultiPrec a = Nombre(n, 4);
  TMultiPrec r;
  for (auto _ : state) {
    // 1234567891 is above 999999999, the largest nine-digit group, yet still fits a signed 32-bit
    // integer.
    r.MultiplieParEntier(a, 1234567891);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_MultiplieParEntier)->Apply(Decimales);

void BM_Divise(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const TMultiPrec a = Nombre(n, 5), b = Nombre(n, 6);
  TMultiPrec r;
  for (auto _ : state) {
    r.Divise(a, b, n);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Divise)->Apply(Decimales);

void BM_DiviseParPetitEntier(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // Only the dividend grows with n; in BM_Divise both operands do.
  const TMultiPrec a = Nombre(n, 7), b("7");
  TMultiPrec r;
  for (auto _ : state) {
    r.Divise(a, b, n);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_DiviseParPetitEntier)->Apply(Decimales);

void BM_DivisionEntiere(benchmark::State& state) {
  // An integer of 2n digits by one of n digits.
  const int n = static_cast<int>(state.range(0));
  TMultiPrec a, b, dix;
  // The + 1 covers the closing 7 added by Nombre(). At n = 50, a has 101 decimals and 10^101 turns
  // it into an integer of 104 digits; b takes 10^51 and has 54 digits.
  dix.PuissanceDeDix(2 * n + 1);
  a.Multiplie(Nombre(2 * n, 8), dix);
  dix.PuissanceDeDix(n + 1);
  b.Multiplie(Nombre(n, 9), dix);
  TMultiPrec q, r;
  for (auto _ : state) {
    q.DivisionEntiere(a, b, r);
    benchmark::DoNotOptimize(q);
  }
}
BENCHMARK(BM_DivisionEntiere)->Apply(Decimales);

TMultiPrec PuissanceDeDix(int32_t k) {
  TMultiPrec x;
  x.PuissanceDeDix(k);
  return x;
}

// A product by a one-group number, the short operand on either side:
// 3 x 10^k (true) or 10^k x 3.
void BM_ProduitParCourt(benchmark::State& state) {
  const TMultiPrec trois("3"), grand = PuissanceDeDix(static_cast<int32_t>(state.range(0)));
  const bool courtAGauche = state.range(1) != 0;
  AvecSondages(state, [&] {
    // r is created and released inside the run, so both count in the time and in the gaps between
    // polls.
    TMultiPrec r;
    if (courtAGauche)
      r.Multiplie(trois, grand);
    else
      r.Multiplie(grand, trois);
    benchmark::DoNotOptimize(r);
  });
}
BENCHMARK(BM_ProduitParCourt)
    ->Args({200000, 1})->Args({200000, 0})->Args({900000, 1})->Args({900000, 0})
    ->Unit(benchmark::kMillisecond);

// 2^e, whose last product is 1 x 2^(2^21) when e = 2^21.
void BM_PuissanceEntiere(benchmark::State& state) {
  const TMultiPrec deux("2");
  AvecSondages(state, [&] {
    TMultiPrec r;
    r.PuissanceEntiere(deux, state.range(0));
    benchmark::DoNotOptimize(r);
  });
}
// Neighbouring exponents with opposite binary forms: 2097151 is twenty-one one bits, 2097152 a
// single one bit followed by zeros.
BENCHMARK(BM_PuissanceEntiere)->Arg((1 << 21) - 1)->Arg(1 << 21)->Unit(benchmark::kMillisecond);

// Linear passes over a number of 10^8 groups (about 900 million digits):
// a sum, products by a short number, a division by one.
const TMultiPrec& CentMillionsDeGroupes() {
  // Built at the first call and kept until the program ends, so the linear passes share one huge
  // operand, made before any timing starts.
  static const TMultiPrec x = [] {
    // 10^899999999 has 900000000 digits, which is exactly 10^8 groups of nine, and the exponent
    // still fits in int32_t.
    TMultiPrec r = PuissanceDeDix(9 * 100000000 - 1);
    r.Ajoute(r, TMultiPrec("123456789"));
    return r;
  }();
  return x;
}

void PasseLineaire(benchmark::State& state, int operation) {
  const TMultiPrec& x = CentMillionsDeGroupes();
  // y also spans 10^8 groups: its top group is 10000 against 100000000 in x, so the sum gives
  // 100010000 there and carries nowhere. It is built for every operation, outside the timing.
  const TMultiPrec y = PuissanceDeDix(9 * 100000000 - 5), trois("3"), sept("7");
  TMultiPrec r;  // released after the measure
  AvecSondages(state, [&] {
    switch (operation) {
      case 0: r.Ajoute(x, y); break;
      case 1: r.Multiplie(trois, x); break;
      case 2: r.Multiplie(x, trois); break;
      case 3: r.MultiplieParEntier(x, 3); break;
      default: r.Divise(x, sept, 0); break;
    }
    benchmark::DoNotOptimize(r);
  });
}
// A fixed single iteration avoids the search for an iteration count, which could repeat these long
// passes; "sondages" is then the poll count of that one pass.
BENCHMARK_CAPTURE(PasseLineaire, somme, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PasseLineaire, 3_fois_x, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PasseLineaire, x_fois_3, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PasseLineaire, x_par_entier_3, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PasseLineaire, x_sur_7, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
