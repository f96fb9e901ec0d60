// Speed of the transcendental functions at 50, 1000 and 5000 decimals.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Multiprecision.h"
#include "Sondages.h"

namespace {

// The library started and its constants loaded from the source tree's Data/.
void Prepare() {
  // Each benchmark calls Prepare ahead of its timed loop; the flag makes the loading happen once
  // per process.
  static bool fait = false;
  if (fait) return;
  DemarreBibliotheque();
  const auto ici = std::filesystem::current_path();
  // Two steps up from this source file is the root of the tree. The constants are looked up from
  // the current directory, so it is changed for the load and put back afterwards.
  std::filesystem::current_path(std::filesystem::path(__FILE__).parent_path().parent_path());
  ChargeConstantes();
  std::filesystem::current_path(ici);
  fait = true;
}

// Taken by value because the text is edited: with a comma as separator, "0.5" becomes "0,5" before
// it is parsed. The arguments below can thus be written with a point.
TMultiPrec Nb(std::string s) {
  for (char& c : s)
    if (c == '.') c = DecimalSeparator;
  return TMultiPrec(s);
}

using Operation = void (TMultiPrec::*)(const TMultiPrec&, int32_t);

// The timed functions share one signature, so a member pointer is enough to cover them all. The
// result goes to r and not to a, so each iteration starts from the same argument.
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

// A full-length argument, as a key meets after another key: sqrt(2)/3 (plus
// the constant c) to the working precision n + 9 of n decimals shown; the
// operation runs at n + 9 decimals.
void FonctionPleine(benchmark::State& state, Operation op, const char* c) {
  Prepare();
  // For 50 decimals shown, n is 59 from here on.
  const int32_t n = static_cast<int32_t>(state.range(0)) + 9;
  TMultiPrec a;
  // The root is taken 9 decimals further than the division, so its own error stays below the last
  // decimal kept.
  a.RacineCarree(Nb("2"), n + 9);
  a.Divise(a, Nb("3"), n);
  // sqrt(2)/3 is about 0,4714, inside the domain of the arc sine and of the inverse hyperbolic
  // tangent; c moves it where a function needs another range.
  a.Ajoute(a, Nb(c));
  TMultiPrec r;
  for (auto _ : state) {
    (r.*op)(a, n);
    benchmark::DoNotOptimize(r);
  }
}

// x^y with the base (pleineBase) or the exponent a full-length number: c plus
// sqrt(2)/3 to n + 9 decimals; the other one is the text autre.
void PuissancePleine(benchmark::State& state, bool pleineBase, const char* c, const char* autre) {
  Prepare();
  const int32_t n = static_cast<int32_t>(state.range(0)) + 9;
  TMultiPrec a;
  a.RacineCarree(Nb("2"), n + 9);
  a.Divise(a, Nb("3"), n);
  a.Ajoute(a, Nb(c));
  const TMultiPrec b = Nb(autre);
  TMultiPrec r;
  for (auto _ : state) {
    // One operand is long and the other short, so the two orders show separately what a long base
    // and a long exponent cost.
    if (pleineBase)
      r.Puissance(a, b, n, false);
    else
      r.Puissance(b, a, n, false);
    benchmark::DoNotOptimize(r);
  }
}

// nom is only turned into text for the label, so names that are not identifiers, such as exp_0.7,
// are accepted.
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
// Huge arguments: the time follows the result's digits, not the argument's.
BENCHMARK_CAPTURE(Fonction, asinh_1E300000, &TMultiPrec::ArcSinusHyperbolique, "1E300000")
    ->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fonction, acosh_1E300000, &TMultiPrec::ArcCosinusHyperbolique, "1E300000")
    ->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fonction, acosh_1E100000000, &TMultiPrec::ArcCosinusHyperbolique,
                  "1E100000000")
    ->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fonction, asinh_e.E300000, &TMultiPrec::ArcSinusHyperbolique,
                  "2.718281828459045235360287471352662497757247093699959574966E300000")
    ->Arg(10)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

#define PLEINE(nom, op, c)                                                               \
  BENCHMARK_CAPTURE(FonctionPleine, nom, &TMultiPrec::op, c)                             \
      ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)

PLEINE(sqrt_x, RacineCarree, "0");
PLEINE(exp_x, Exponentielle, "0");
PLEINE(ln_x, Ln, "0");
PLEINE(sin_x, Sinus, "0");
PLEINE(cos_x, Cosinus, "0");
PLEINE(tan_x, Tangente, "0");
PLEINE(atan_x, ArcTangente, "0");
// The argument is about 2,4714, so the arc tangent is also timed above 1, unlike the line before.
PLEINE(atan_2+x, ArcTangente, "2");
PLEINE(asin_x, ArcSinus, "0");
PLEINE(acos_x, ArcCosinus, "0");
PLEINE(sinh_x, SinusHyperbolique, "0");
PLEINE(cosh_x, CosinusHyperbolique, "0");
PLEINE(tanh_x, TangenteHyperbolique, "0");
PLEINE(asinh_x, ArcSinusHyperbolique, "0");
PLEINE(atanh_x, ArcTangenteHyperbolique, "0");
// Adding 1 gives about 1,4714; sqrt(2)/3 alone lies below 1, outside the domain.
PLEINE(acosh_1+x, ArcCosinusHyperbolique, "1");

// Same value as sqrt_2 above, so the two timings compare the general power with the dedicated
// root.
BENCHMARK_CAPTURE(Puissance, pow_2_0.5, "2", "0.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Puissance, pow_1.5_100.5, "1.5", "100.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The base is about 1,4714 and the exponent is short.
BENCHMARK_CAPTURE(PuissancePleine, pow_1+x_100.5, true, "1", "100.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
// The roles are exchanged: 1,5 raised to about 100,4714.
BENCHMARK_CAPTURE(PuissancePleine, pow_1.5_100+x, false, "100", "1.5")
    ->Arg(50)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Arguments near the exponent limit at 10 decimals: the polls and the
// longest time between two of them (the exact 1 - x^2 of about 22 million
// groups, the decimal shift of 11 million groups).
void ExposantExtreme(benchmark::State& state, Operation op, const char* x) {
  Prepare();
  const TMultiPrec a = Nb(x);
  AvecSondages(state, [&] {
    TMultiPrec r;
    (r.*op)(a, 10);
    benchmark::DoNotOptimize(r);
  });
}
#define EXTREME(nom, op, x) \
  BENCHMARK_CAPTURE(ExposantExtreme, nom, &TMultiPrec::op, x)->Unit(benchmark::kMillisecond)->Iterations(1)

EXTREME(asin_1E-100000000, ArcSinus, "1E-100000000");
EXTREME(acos_1E-100000000, ArcCosinus, "1E-100000000");
EXTREME(asinh_1E-100000000, ArcSinusHyperbolique, "1E-100000000");
EXTREME(atanh_1E-100000000, ArcTangenteHyperbolique, "1E-100000000");
EXTREME(ln_1E100000000, Ln, "1E100000000");

void PuissanceExtreme(benchmark::State& state) {
  Prepare();
  const TMultiPrec a = Nb("1E100000000"), b = Nb("1E-9");
  AvecSondages(state, [&] {
    TMultiPrec r;
    r.Puissance(a, b, 10, false);
    benchmark::DoNotOptimize(r);
  });
}
BENCHMARK(PuissanceExtreme)->Name("pow_1E100000000_1E-9")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
