// Speed of the fast kernels of the transcendental functions at 50, 1000 and
// 5000 decimals (plus the 9 guard decimals of the keys), on a one-group
// argument and on a full-length one (x = sqrt(2)/3 to the working precision).
#include <benchmark/benchmark.h>

#include <string>

#include "Multiprecision.h"
#include "Multiprecision_Rapide.h"

namespace {

TMultiPrec Argument(bool complet, int32_t n) {
  TMultiPrec x;
  if (complet) {
    TMultiPrec deux;
    deux.AjouteGroupe(2);
    x.RacineCarree(deux, n + 5);
    TMultiPrec trois;
    trois.AjouteGroupe(3);
    x.Divise(x, trois, n);
  } else {
    x.AjouteGroupe(470000000);  // 0.47
    x.NbGroupesDecimaux = 1;
  }
  return x;
}

template <class F>
void Noyau(benchmark::State& state, bool complet, F f) {
  const int32_t n = static_cast<int32_t>(state.range(0)) + 9;
  const TMultiPrec x = Argument(complet, n);
  TMultiPrec r;
  for (auto _ : state) {
    f(r, x, n);
    benchmark::DoNotOptimize(r);
  }
}

void Exp(benchmark::State& s, bool c) {
  Noyau(s, c, [](TMultiPrec& r, const TMultiPrec& x, int32_t n) { rapide::Exp(r, x, n); });
}
void SinCos(benchmark::State& s, bool c) {
  Noyau(s, c, [](TMultiPrec& r, const TMultiPrec& x, int32_t n) {
    TMultiPrec co;
    rapide::SinCos(&r, &co, x, n);
  });
}
void Ln(benchmark::State& s, bool c) {
  Noyau(s, c, [](TMultiPrec& r, const TMultiPrec& x, int32_t n) {
    TMultiPrec y;
    y.AjouteGroupe(1);
    y.Ajoute(y, x);  // 1 + x
    rapide::Ln(r, y, n);
  });
}
void ArcTan(benchmark::State& s, bool c) {
  Noyau(s, c, [](TMultiPrec& r, const TMultiPrec& x, int32_t n) { rapide::ArcTan(r, x, n); });
}

#define NOYAU(f)                                                                         \
  BENCHMARK_CAPTURE(f, court, false)->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(f, complet, true)->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)

NOYAU(Exp);
NOYAU(SinCos);
NOYAU(Ln);
NOYAU(ArcTan);

}  // namespace
