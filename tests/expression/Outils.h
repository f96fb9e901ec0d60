// Helpers of the expression tests.
#pragma once

#include <sstream>
#include <string>

#include "MPExpression.h"

// Fills X with the atoms of a text in which they are separated by spaces.
inline void Remplit(TMPExpression& X, const std::string& Atomes) {
  std::istringstream in(Atomes);
  std::string t;
  while (in >> t) X.AjouteChaine(t);
}

// The message of the exception that f raises, "" when it raises none.
template <typename F>
std::string MessageDe(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "";
}

// The atoms of X as text, separated by spaces (numbers in plain form).
inline std::string Atomes(const TMPExpression& X) {
  std::string s;
  for (int32_t i = 0; i < X.Count(); ++i) {
    std::string t;
    if (X.NatureAtome(i) == TMPAtome::naNombre) t = X.ValeurAtome(i)->VersChaine();
    else X.TexteAtome(i, t);
    if (i > 0) s += ' ';
    s += t;
  }
  return s;
}
