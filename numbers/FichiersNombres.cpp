/*
 * Converts 32-bit words to and from bytes by shifts, so the file form does not depend on the
 * machine's byte order.
 */
#include "FichiersNombres.h"

#include "Multiprecision.h"

namespace MotsFichier {

int32_t Lit(const unsigned char* octets) {
  return static_cast<int32_t>(uint32_t(octets[0]) | uint32_t(octets[1]) << 8 |
                              uint32_t(octets[2]) << 16 | uint32_t(octets[3]) << 24);
}

void Ajoute(std::vector<unsigned char>& octets, int32_t mot) {
  const auto u = static_cast<uint32_t>(mot);
  for (int i = 0; i < 4; ++i) octets.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

void AjouteNombre(std::vector<unsigned char>& octets, const TMultiPrec& x) {
  // No total group count is written, so a reader must find the end itself; 1.5 becomes the words
  // 1, 500000000, 1.
  Ajoute(octets, x.NbGroupesDecimaux);
  for (const int32_t g : x.Groupes()) Ajoute(octets, g);
}

std::vector<int32_t> Mots(const std::vector<unsigned char>& octets) {
  std::vector<int32_t> mots;
  mots.reserve(octets.size() / 4);
  // 10 bytes give 2 words.
  for (std::size_t i = 0; i + 4 <= octets.size(); i += 4) mots.push_back(Lit(octets.data() + i));
  return mots;
}

}  // namespace MotsFichier
