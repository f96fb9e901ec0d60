// Small utilities shared by the number library and the windows.
#pragma once

#include <cstdint>
#include <string>

// Returns once more than ms milliseconds have passed (steady clock); processes
// no messages meanwhile.
void Pause(int32_t ms);

// Floor of x; Exception "Impossible de calculer la partie entière de <x>"
// when |x| > 2147483647 or x is not a number.
int32_t PartieEntiereReel(long double x);

// Copy of s with the ASCII letters a..z in capitals; other bytes unchanged.
std::string MajusculesChaine(const std::string& s);
