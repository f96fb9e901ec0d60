// The long loops of Multiprecision_Groupes.h, built for AVX2 too (chosen at
// load time).
#include "Multiprecision_Groupes.h"

namespace groupes {

__attribute__((target_clones("avx2", "default"), optimize("O3")))
bool EstCanoniqueLong(const std::vector<int32_t>& g, int* signe, size_t* n) {
  size_t haut = g.size();
  while (haut > 0 && g[haut - 1] == 0) --haut;
  // The least and the greatest group tell it, in one pass without branches.
  const int32_t* p = g.data();
  int32_t bas = 0, sommet = 0;
  for (size_t i = 0; i < haut; ++i) {
    bas = std::min(bas, p[i]);
    sommet = std::max(sommet, p[i]);
  }
  if (sommet >= Base || bas <= -Base || (bas < 0 && sommet > 0)) return false;
  *signe = sommet > 0 ? 1 : (bas < 0 ? -1 : 0);
  *n = haut;
  return true;
}

__attribute__((target_clones("avx2", "default"), optimize("O3")))
void MultiplieAjoute(uint64_t* __restrict r, const int32_t* __restrict a, size_t n, uint64_t b) {
  for (size_t j = 0; j < n; ++j) r[j] += static_cast<uint64_t>(static_cast<uint32_t>(std::abs(a[j]))) * b;
}

__attribute__((target_clones("avx2", "default"), optimize("O3")))
void MultiplieAjoute(uint64_t* __restrict r, const uint32_t* __restrict a, size_t n, uint64_t b) {
  for (size_t j = 0; j < n; ++j) r[j] += static_cast<uint64_t>(a[j]) * b;
}

}  // namespace groupes
