// Run-time layer: the framework's base exception, text conversions and the
// decimal separator setting. No locale function decides anything here.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

// Base of every failure of the program; one UTF-8 message.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
};

// Failure of a text conversion.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Index outside a list: "Indice de liste hors limites (%d)".
class EListError : public Exception {
public:
  explicit EListError(int64_t index);
};

// Library setting: the decimal separator of number texts (a comma by default).
extern char DecimalSeparator;

// Optional leading spaces and sign, then decimal digits only;
// "'%s' n'est pas une valeur entière correcte" on failure.
int32_t StrToInt(const std::string& s);
int64_t StrToInt64(const std::string& s);
// "'%s' n'est pas une valeur en virgule flottante correcte" on failure (and
// beyond the range of long double); spaces around are allowed; reads
// DecimalSeparator as the decimal point, an optional exponent after E/e.
long double StrToFloat(const std::string& s);

std::string IntToStr(int64_t v);
// General format, 15 significant digits, DecimalSeparator as the point,
// an exponent ("1E20", "1,5E-5") when there are more than 15 integer digits
// or fewer than 0,0001; "NAN", "INF", "-INF".
std::string FloatToStr(long double x);
