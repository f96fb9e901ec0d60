// The abandon polls of a benchmark's runs: how many per run, and the longest
// time between two of them (from the start of a run to its first poll and
// from its last poll to its end included), that is how soon an abandon is
// answered.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "Multiprecision.h"

class MesureSondages {
public:
  MesureSondages() {
    CrochetAbandonEnAttente = [this](void*) {
      Ecart();
      ++FSondages;
      return false;
    };
  }
  ~MesureSondages() { CrochetAbandonEnAttente = nullptr; }
  MesureSondages(const MesureSondages&) = delete;
  MesureSondages& operator=(const MesureSondages&) = delete;

  // Around each run.
  void Debut() { FDernier = Horloge::now(); }
  void Fin() { Ecart(); }

  // The counters "sondages" (per run) and "ecart_max_ms".
  void Rapporte(benchmark::State& state) const {
    state.counters["sondages"] =
        benchmark::Counter(static_cast<double>(FSondages), benchmark::Counter::kAvgIterations);
    state.counters["ecart_max_ms"] = FEcartMax;
  }

private:
  using Horloge = std::chrono::steady_clock;
  void Ecart() {
    const auto t = Horloge::now();
    FEcartMax = std::max(FEcartMax, std::chrono::duration<double, std::milli>(t - FDernier).count());
    FDernier = t;
  }
  int64_t FSondages = 0;
  double FEcartMax = 0;
  Horloge::time_point FDernier = Horloge::now();
};

// Runs f once per iteration under a MesureSondages and reports its counters.
template <class F>
void AvecSondages(benchmark::State& state, F&& f) {
  MesureSondages m;
  for (auto _ : state) {
    m.Debut();
    f();
    m.Fin();
  }
  m.Rapporte(state);
}
