// Integer powers, exponential and square root.
#include <algorithm>
#include <cmath>

#include "DUtils.h"
#include "Multiprecision.h"
#include "Multiprecision_Outils.h"

using namespace transc;

namespace transc {

int64_t Tronque64(long double x) {
  long double t = truncl(x);
  if (!(t >= -9223372036854775808.0L && t <= 9223372036854775807.0L))
    throw Exception("Opération en virgule flottante incorrecte");
  return static_cast<int64_t>(t);
}

int32_t Tronque32(long double x) {
  long double t = truncl(x);
  if (!(t >= -2147483648.0L && t <= 2147483647.0L))
    throw Exception("Opération en virgule flottante incorrecte");
  return static_cast<int32_t>(t);
}

}  // namespace transc

namespace {

const char* const MsgExposantNegatif = "Puissance naturelle avec exposant strictement négatif";

// Decimal logarithm, truncated, of j * A^(j-1): the amplification of an error
// of the base in A^j (m is LnApproche of A).
int64_t Amplification(int64_t j, long double m) {
  return Tronque64((logl(static_cast<long double>(j)) + m * static_cast<long double>(j - 1)) /
                   Ln10());
}

}  // namespace

long double TMultiPrec::LnApproche() const {
  if (Signe() <= 0) throw EMathMultiPrec("Logarithme d'un nombre négatif ou nul");
  long double t = static_cast<long double>(FGroupes.back());
  return logl(t) + Ln10() * 9 * static_cast<long double>(Count() - NbGroupesDecimaux - 1);
}

void TMultiPrec::PuissanceEntiere(const TMultiPrec& a, int64_t e) {
  if (e < 0) throw EMathMultiPrec(MsgExposantNegatif);
  TMultiPrec r = Entier(1);
  if (e > 0) {
    TMultiPrec p(a);
    for (;;) {
      if (e & 1) r.Multiplie(r, p);
      e /= 2;
      if (e == 0) break;
      p.Carre(p);
    }
  }
  Affecte(r);
}

void TMultiPrec::PuissanceEntiereArrondie(const TMultiPrec& a, int32_t n, int64_t e) {
  if (e < 0) throw EMathMultiPrec(MsgExposantNegatif);
  if (e == 0) {
    Affecte(Entier(1));
    return;
  }
  // Each count of decimals is the one sized by LnApproche (m), raised where the
  // sharp logarithm mp shows the error more amplified: m reads only the top
  // group, and the product held by r is a^t with t the bits of e seen so far.
  const long double m = a.LnApproche();
  const long double mp = LnPrecis(a);
  const int64_t g = Amplification(e, m) + n + 9;
  const int64_t gp = Amplification(e, mp) + n + 9;
  TMultiPrec r = Entier(1);
  TMultiPrec p(a);
  ArronditSigne(p, std::max(g, gp));
  int64_t t = 0;  // r = a^t
  for (int i = 0; e >> i != 0; ++i) {
    if (e >> i & 1) {
      t += int64_t{1} << i;
      // largest exponent that r can hold after this bit (i <= 62)
      const int64_t s = static_cast<int64_t>((uint64_t{1} << (i + 1)) - 1);
      r.Multiplie(r, p);
      r.Arrondit(Borne32(std::max<int64_t>(
          {0, g - Amplification(s, m), gp - Amplification(t, mp)})));
    }
    if (e >> (i + 1) == 0) break;
    const int64_t h = int64_t{1} << (i + 1);  // p becomes a^h
    p.Carre(p);
    p.Arrondit(Borne32(std::max<int64_t>(
        {0, g - Amplification(h, m), gp - Amplification(h, mp)})));
  }
  Affecte(r);
}

void TMultiPrec::Exponentielle(const TMultiPrec& a, int32_t n) {
  TMultiPrec i;
  i.Tronque(a);
  const bool neg = i.Signe() < 0;
  TMultiPrec absI;
  absI.ValeurAbsolue(i);
  const int64_t k = absI.VersEntier64();  // a conversion error passes unchanged
  try {
    const int64_t w = int64_t{n} + ChiffresGarde;
    const long double log10e = 1 / Ln10();
    if (neg && static_cast<long double>(k - 1) * log10e > static_cast<long double>(n) + 10) {
      // e^a is below 10^-(n+10): it rounds to zero, as the inversion of e^k would.
      Affecte(TMultiPrec());
      return;
    }
    if (!neg && k > 0 && Amplification(k, 1) + w + ChiffresGarde > int64_t{9} * MPE->NbGroupesDecimaux)
      throw EMathMultiPrec("");  // e^k needs more decimals of e than stored
    TMultiPrec p;
    p.PuissanceEntiereArrondie(*MPE, Borne32(w), k);
    if (a.EstEntier()) {
      if (neg)
        InverseSigne(p, p, n);
      else
        ArronditSigne(p, n);
    } else {
      if (neg) InverseSigne(p, p, w);
      TMultiPrec f;
      f.PartieFractionnaire(a);
      // e^f is multiplied by e^k: as many more decimals as e^k has digits.
      const int64_t ws =
          neg ? w : w + static_cast<int64_t>(floorl(static_cast<long double>(k) * log10e));
      TMultiPrec s;
      s.ExponentielleSerie(f, Borne32(ws));
      p.Multiplie(p, s);
      ArronditSigne(p, n);
    }
    Affecte(p);
  } catch (const EStopCalcul&) {
    throw;
  } catch (const EMathMultiPrec&) {
    throw EMathMultiPrec(
        "Calcul d'exponentielle impossible: valeur de la variable incorrecte ou trop élevée");
  }
}

void TMultiPrec::ExponentielleSerie(const TMultiPrec& x, int32_t n) {
  try {
    const int64_t w = int64_t{n} + ChiffresGarde;
    TMultiPrec s = Entier(1);
    TMultiPrec t(x);
    ArronditSigne(t, w);
    int64_t k = 1;
    while (t.Signe() != 0) {
      s.Ajoute(s, t);
      ++k;
      t.Multiplie(t, x);
      DiviseSigne(t, t, Entier(k), w);
    }
    ArronditSigne(s, n);
    Affecte(s);
  } catch (const EStopCalcul&) {
    throw;
  } catch (const std::exception&) {
    throw EMathMultiPrec("Calcul d'exponentielle impossible");
  }
}

void TMultiPrec::RacineCarree(const TMultiPrec& a, int32_t n) {
  const int32_t signe = a.Signe();
  if (signe < 0) throw EMathMultiPrec("Racine carrée d'un négatif");
  if (signe == 0) {
    // A zero in normal form (a bare Clear would keep the decimal-group count).
    Clear();
    NbGroupesDecimaux = 0;
    return;
  }
  const TMultiPrec un = Entier(1);
  if (a.Compare(un) == 0) {
    Affecte(un);
    return;
  }
  const TMultiPrec demi = Decimale(500000000);
  TMultiPrec y;
  y.PuissanceDeDix(PartieEntiereReel(static_cast<long double>(a.OrdreDeGrandeur() + 1) / 2));
  const int64_t cible = int64_t{n} + ChiffresGarde - 2;
  int64_t p = 1;
  TMultiPrec q, d;
  for (;;) {
    const int64_t w = p + 9;
    q.Divise(a, y, Borne32(w));
    d.Soustrait(q, y);
    y.Ajoute(y, q);
    y.Multiplie(y, demi);
    y.Arrondit(Borne32(w));
    d.Arrondit(Borne32(p));
    if (d.Signe() != 0) continue;
    if (p >= cible) break;
    p = std::min(2 * p, cible);
  }
  ArronditSigne(y, n);
  Affecte(y);
}
