// The binary form of numbers in files: signed 32-bit little-endian words. A
// number is its count of decimal groups, then its groups from the least
// significant; a constant file holds one, the memory file a sequence of them,
// each ended by a terminator word. Used by the constant files, the settings
// and memory files of the windows, and the constant-file generator.
#pragma once

#include <cstdint>
#include <vector>

class TMultiPrec;

namespace MotsFichier {

// The word whose four bytes start at `octets`.
int32_t Lit(const unsigned char* octets);
// Appends the four bytes of `mot`.
void Ajoute(std::vector<unsigned char>& octets, int32_t mot);
// Appends x as stored: NbGroupesDecimaux, then every group.
void AjouteNombre(std::vector<unsigned char>& octets, const TMultiPrec& x);
// The whole words of `octets`, in order (a last incomplete word is left out).
std::vector<int32_t> Mots(const std::vector<unsigned char>& octets);

}  // namespace MotsFichier
