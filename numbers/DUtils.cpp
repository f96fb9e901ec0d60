/*
 * Provides a blocking wait, a range-checked floor and ASCII capitalisation, each independent of
 * the others.
 */
#include "DUtils.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "SysUtils.h"

void Pause(int32_t ms) {
  using Horloge = std::chrono::steady_clock;
  const auto debut = Horloge::now();
  const auto duree = std::chrono::milliseconds(ms);
  for (;;) {
    const auto ecoule = Horloge::now() - debut;
    if (ecoule > duree) return;
    // Sleep most of what remains, then read the clock again.
    std::this_thread::sleep_for(duree - ecoule + std::chrono::microseconds(50));
  }
}

int32_t PartieEntiereReel(long double x) {
  if (std::isnan(x) || std::fabs(x) > 2147483647.0L)
    throw Exception("Impossible de calculer la partie entière de " + FloatToStr(x));
  if (x >= 0) return static_cast<int32_t>(std::trunc(x));
  // Shifting x above zero makes truncation act as a floor: for -2.5, a is 3, 0.5 truncates to 0
  // and the result is -3. a is 64-bit because it reaches 2147483648 at the lower limit.
  const int64_t a = static_cast<int64_t>(std::trunc(-x)) + 1;
  return static_cast<int32_t>(static_cast<int64_t>(std::trunc(x + static_cast<long double>(a))) - a);
}

std::string MajusculesChaine(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}
