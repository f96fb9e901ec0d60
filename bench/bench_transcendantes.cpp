// Speed of the transcendental functions at 50, 1000 and 5000 decimals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Multiprecision.h"

namespace {

// The library started and its constants loaded from the source tree's Data/.
void Prepare() {
  static bool fait = false;
  if (fait) return;
  DemarreBibliotheque();
  const auto ici = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(__FILE__).parent_path().parent_path());
  ChargeConstantes();
  std::filesystem::current_path(ici);
  fait = true;
}

TMultiPrec Nb(std::string s) {
  for (char& c : s)
    if (c == '.') c = DecimalSeparator;
  return TMultiPrec(s);
}

using Operation = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

void Fonction(benchmark::State& state, Operation op, const char* x) {
  Prepare();
  const TMultiPrec a = Nb(x);
  const int32_t n = static_cast<int32_t>(state.range(0));
  TMultiPrec r;
  for (auto _ : state) {
    (r.*op)(a, n);
    benchmark::DoNotOptimize(r);
  }
}

void Puissance(benchmark::State& state, const char* x, const char* y) {
  Prepare();
  const TMultiPrec a = Nb(x), b = Nb(y);
  const int32_t n = static_cast<int32_t>(state.range(0));
  TMultiPrec r;
  for (auto _ : state) {
    r.Puissance(a, b, n, false);
    benchmark::DoNotOptimize(r);
  }
}

#define TRANSC(nom, op, x)                                                               \
  BENCHMARK_CAPTURE(Fonction, nom, &TMultiPrec::op, x)                                   \
      ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)

TRANSC(sqrt_2, RacineCarree, "2");
TRANSC(exp_1, Exponentielle, "1");
TRANSC(exp_0.7, Exponentielle, "0.7");
TRANSC(ln_3, Ln, "3");
TRANSC(ln_7.5, Ln, "7.5");
TRANSC(sin_1, Sinus, "1");
TRANSC(cos_1, Cosinus, "1");
TRANSC(tan_1, Tangente, "1");
TRANSC(atan_0.3, ArcTangente, "0.3");
TRANSC(atan_2, ArcTangente, "2");
TRANSC(asin_0.4, ArcSinus, "0.4");
TRANSC(sinh_0.5, SinusHyperbolique, "0.5");
TRANSC(cosh_0.5, CosinusHyperbolique, "0.5");
TRANSC(tanh_0.5, TangenteHyperbolique, "0.5");
TRANSC(asinh_0.5, ArcSinusHyperbolique, "0.5");
TRANSC(atanh_0.5, ArcTangenteHyperbolique, "0.5");
TRANSC(acosh_1.5, ArcCosinusHyperbolique, "1.5");  // acosh is defined from 1 on
BENCHMARK_CAPTURE(Puissance, pow_2_0.5, "2", "0.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Puissance, pow_1.5_100.5, "1.5", "100.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
