// Speed of the exact arithmetic and of the long division, at 50 to 5000 decimals.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Multiprecision.h"

namespace {

// A number with a few integer digits and `decimales` random decimals.
TMultiPrec Nombre(int decimales, unsigned graine) {
  // A fixed seed repeats the same digits on each run, which keeps timings comparable; different
  // seeds give the two operands different digits.
  std::mt19937 rng(graine);
  std::uniform_int_distribution<int> chiffre(0, 9);
  // Always three integer digits: seed 1 gives 101.
  std::string s = std::to_string(100 + graine % 900) + ",";
  for (int i = 0; i < decimales; ++i) s += static_cast<char>('0' + chiffre(rng));
  // A last digit that is not zero keeps the number at full length, with decimales + 1 decimals in
  // all.
  s += '7';
  return TMultiPrec(s);
}

// Each value becomes state.range(0) in one run of the benchmark it is applied to.
void Decimales(benchmark::internal::Benchmark* b) {
  for (const int n : {50, 100, 1000, 5000}) b->Arg(n);
  b->Unit(benchmark::kMicrosecond);
}

void BM_Ajoute(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  // The second operand has about half the decimals, so the addition also meets a stretch where
  // only one number has digits.
  const TMultiPrec a = Nombre(n, 1), b = Nombre(n / 2, 2);
  // Declared outside the loop, so later iterations can reuse its storage.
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
    // A ten-digit factor, above 10^9 but still within the signed 32-bit range.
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
  // The one-digit divisor contrasts with BM_Divise, where both operands are full length.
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
  // Nombre adds one decimal to those requested, hence the + 1 that makes both operands integers.
  // For n = 50, a has 104 digits and b has 54.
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

}  // namespace
