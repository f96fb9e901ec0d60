/*
 * Exercises three helpers: rounding a long double down to an int32_t, waiting for a time, and
 * upper-casing text, where only ASCII letters change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "DUtils.h"
#include "SysUtils.h"

TEST(DUtils, PartieEntiereReel) {
  // Rounding goes towards minus infinity, not towards zero: -2.7 gives -3 and -0.0000001 gives -1,
  // while -3.0 stays -3.
  struct Cas { long double x; int32_t r; } cas[] = {
      {2.7L, 2}, {-2.7L, -3}, {-3.0L, -3}, {0.0L, 0}, {-0.5L, -1}, {-2.5L, -3},
      {2147483647.0L, 2147483647}, {-2147483647.0L, -2147483647}, {2147483646.99L, 2147483646},
      {-2147483646.5L, -2147483647}, {-0.0000001L, -1},
  };
  for (const Cas& c : cas) EXPECT_EQ(PartieEntiereReel(c.x), c.r) << static_cast<double>(c.x);
  // -2147483648 would fit an int32_t but is refused, so the range is symmetric.
  struct Echec { long double x; const char* message; } echecs[] = {
      {2147483648.0L, "Impossible de calculer la partie entière de 2147483648"},
      {-2147483648.0L, "Impossible de calculer la partie entière de -2147483648"},
      {1E20L, "Impossible de calculer la partie entière de 1E20"},
      {-2.5E30L, "Impossible de calculer la partie entière de -2,5E30"},
      {NAN, "Impossible de calculer la partie entière de NAN"},
  };
  for (const Echec& e : echecs) {
    try {
      PartieEntiereReel(e.x);
      ADD_FAILURE() << e.message;
    } catch (const Exception& ex) {
      EXPECT_STREQ(ex.what(), e.message);
    }
  }
}

TEST(DUtils, Pause) {
  const auto debut = std::chrono::steady_clock::now();
  Pause(20);
  EXPECT_GT(std::chrono::steady_clock::now() - debut, std::chrono::milliseconds(20));
  // Zero and negative durations must simply return; no time is checked for them.
  Pause(0);
  Pause(-5);
}

TEST(DUtils, MajusculesChaine) {
  EXPECT_EQ(MajusculesChaine(".cmp"), ".CMP");
  EXPECT_EQ(MajusculesChaine("é"), "é");
  EXPECT_EQ(MajusculesChaine(""), "");
  EXPECT_EQ(MajusculesChaine("Pi_10000.cMp az{`@["), "PI_10000.CMP AZ{`@[");
}
