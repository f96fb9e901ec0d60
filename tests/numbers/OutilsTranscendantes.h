// Helpers of the tests of the transcendental functions: the library constants
// loaded from the committed Data/ files, reference values, comparisons.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "Multiprecision.h"

namespace transc_test {

// Starts the library and loads the constants once per process (again when an
// earlier test released them).
inline void AssureConstantes() {
  if (MPUnDemi && MPUnCinquieme && MPUnDixieme && MPPi && MPPiSur2 && MPPiSur4 && MPLn2 &&
      MPLn5 && MPLn10 && MPE && MPRadVersDegre && MPDegreVersRad)
    return;
  DemarreBibliotheque();
  const auto ici = std::filesystem::current_path();
  std::filesystem::current_path(NUMERELLE_SOURCE_DIR);
  ChargeConstantes();
  std::filesystem::current_path(ici);
}

// A number from a text written with "." as the decimal point.
inline TMultiPrec Nb(std::string s) {
  for (char& c : s)
    if (c == '.') c = DecimalSeparator;
  return TMultiPrec(s);
}

// Plain text of x with "." as the decimal point.
inline std::string Txt(const TMultiPrec& x) {
  std::string s = x.VersChaine();
  for (char& c : s)
    if (c == DecimalSeparator) c = '.';
  return s;
}

// The reference values of tests/data/transcendantes_reference.txt.
inline const TMultiPrec& Ref(const std::string& nom) {
  static std::map<std::string, TMultiPrec> valeurs = [] {
    std::map<std::string, TMultiPrec> m;
    std::ifstream f(std::string(NUMERELLE_TEST_DATA) + "/transcendantes_reference.txt");
    std::string ligne;
    while (std::getline(f, ligne)) {
      if (ligne.empty() || ligne[0] == '#') continue;
      const auto eq = ligne.find('=');
      m.emplace(ligne.substr(0, eq), Nb(ligne.substr(eq + 1)));
    }
    return m;
  }();
  auto it = valeurs.find(nom);
  if (it == valeurs.end()) throw std::runtime_error("no reference value " + nom);
  return it->second;
}

// The reference value rounded to n decimals.
inline TMultiPrec RefArrondie(const std::string& nom, int32_t n) {
  TMultiPrec r(Ref(nom));
  r.Arrondit(n);
  return r;
}

// |a - b| expressed in units of the n-th decimal, as a real.
inline long double EcartUnites(const TMultiPrec& a, const TMultiPrec& b, int32_t n) {
  TMultiPrec d;
  d.Soustrait(a, b);
  d.ValeurAbsolue(d);
  TMultiPrec u;
  u.DecaleVirgule(d, n);
  if (u.Signe() == 0) return 0;
  return u.VersReel();
}

// Runs f once with a peek that counts its calls, then again with a peek that
// answers true in the middle of those calls; returns the message raised.
inline std::string AbandonAuMilieu(const std::function<void()>& f) {
  int64_t appels = 0;
  void* ancienHandle = HandleAbandon;
  static int bouton = 0;
  HandleAbandon = &bouton;
  CrochetAbandonEnAttente = [&](void*) { ++appels; return false; };
  f();
  const int64_t milieu = appels / 2;
  EXPECT_GT(milieu, 0) << "the operation never polls";
  appels = 0;
  CrochetAbandonEnAttente = [&](void*) { return ++appels > milieu; };
  std::string message = "(no exception)";
  try {
    f();
  } catch (const EStopCalcul& e) {
    message = "EStopCalcul: " + e.Message;
  } catch (const Exception& e) {
    message = e.Message;
  }
  CrochetAbandonEnAttente = nullptr;
  HandleAbandon = ancienHandle;
  return message;
}

// The message of the Exception raised by f, or "(no exception)".
inline std::string Message(const std::function<void()>& f) {
  try {
    f();
  } catch (const EStopCalcul& e) {
    return "EStopCalcul: " + e.Message;
  } catch (const EMathMultiPrec& e) {
    return e.Message;
  } catch (const Exception& e) {
    return "Exception: " + e.Message;
  }
  return "(no exception)";
}

class Transcendantes : public ::testing::Test {
protected:
  void SetUp() override { AssureConstantes(); }
};

}  // namespace transc_test
