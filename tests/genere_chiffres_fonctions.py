#!/usr/bin/env python3
"""Writes tests/data/chiffres_fonctions.txt: digits of every function of the
number library that takes a count of decimals, on random arguments (fixed seed),
on a few hard ones and on random arguments whose value lies close to a tie
(10^-3 to 10^-6 units of the last decimal away), at 0, 3, 17, 50 and 200
decimals.

The values come from mpmath (exact fractions for the division, the inverse, the
integer power and the rounding), each computed at two generous precisions that
must agree, then rounded half away from zero to the asked decimals and written
as the library's grouped text (',' as the decimal point, a space between groups
of three digits). An argument whose value lies within 10^-(n+30) of a tie at n
decimals is left out.

Row: function, angle mode (0 radians, 1 degrees), arguments separated by ';',
decimals, expected text; fields separated by tabs.

Run once from the repository: python3 tests/genere_chiffres_fonctions.py
"""

import os
import random
import decimal
from decimal import Decimal
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

DECIMALES = (0, 3, 17, 50, 200)
ALEATOIRES = 3  # random arguments per function and count of decimals
GRAINE = 17
PRES = (3, 5, 6, 6, 6)  # arguments within 10^-k units of a tie, per function and decimals

rng = random.Random(GRAINE)
decimal.getcontext().prec = 2000  # every digit of the arguments is kept


# --- Arguments ---------------------------------------------------------------

def texte(d):
    """Decimal d as a short text: plain when its exponent is moderate."""
    d = d.normalize()
    signe, chiffres, exp = d.as_tuple()
    ordre = len(chiffres) + exp  # digits before the point
    if -6 <= ordre <= 25:
        s = format(d, 'f')
        if '.' in s:
            s = s.rstrip('0').rstrip('.')
        return s
    m = ''.join(map(str, chiffres))
    s = m[0] + ('.' + m[1:] if len(m) > 1 else '') + 'e' + str(ordre - 1)
    return ('-' if signe else '') + s


def aleatoire(ordre_min, ordre_max, negatif=False):
    """A random decimal with 1 to 60 significant digits, its leading digit at
    10^k for k uniform in [ordre_min, ordre_max]."""
    nb = rng.choice((1, 2, 3, 6, 12, 25, 60))
    m = str(rng.randint(1, 9)) + ''.join(str(rng.randint(0, 9)) for _ in range(nb - 1))
    k = rng.randint(ordre_min, ordre_max)
    d = Decimal(m).scaleb(k - (nb - 1))
    return texte(-d if negatif else d)


def signe_aleatoire(ordre_min, ordre_max):
    return aleatoire(ordre_min, ordre_max, rng.random() < 0.5)


def entre(a, b):
    """A random decimal of up to 40 digits in the open interval (a, b)."""
    nb = rng.choice((2, 5, 12, 40))
    a, b = Decimal(a), Decimal(b)
    while True:
        t = Decimal(rng.randint(1, 10**nb - 1)).scaleb(-nb)
        v = a + (b - a) * t
        if a < v < b:
            return texte(v)


# --- Rounding and text -------------------------------------------------------

def groupe(entier, fraction, negatif):
    """The library's grouped text of sign, integer digits and fraction digits."""
    fraction = fraction.rstrip('0')
    entier = entier.lstrip('0') or '0'
    if entier == '0' and not fraction:
        return '0'
    g = []
    while len(entier) > 3:
        g.insert(0, entier[-3:])
        entier = entier[:-3]
    g.insert(0, entier)
    s = ' '.join(g)
    if fraction:
        s += ',' + ' '.join(fraction[i:i + 3] for i in range(0, len(fraction), 3))
    return ('-' if negatif else '') + s


def texte_arrondi(negatif, unites, n):
    """Text of (-1)^negatif * unites * 10^-n, unites a non-negative integer."""
    c = str(unites).rjust(n + 1, '0')
    return groupe(c[:len(c) - n], c[len(c) - n:], negatif)


def arrondi_exact(v, n, egalites):
    """Fraction v rounded half away from zero; None within 10^-(n+30) of a tie
    unless egalites (the operation gives every digit, so a tie is one)."""
    a = abs(v) * 10**n
    q = a.numerator // a.denominator
    r = a - q
    if not egalites and abs(r - Fraction(1, 2)) < Fraction(1, 10**30):
        return None
    return texte_arrondi(v < 0, q + (1 if r >= Fraction(1, 2) else 0), n)


def arrondi_reel(v, n):
    """mpf v rounded half away from zero; None within 10^-(n+30) of a tie."""
    a = abs(v) * mpf(10)**n
    q = int(mpmath.floor(a))
    r = a - q
    if abs(r - mpf(0.5)) < mpf(10)**-30:
        return None
    return texte_arrondi(v < 0, q + (1 if r > 0.5 else 0), n)


def ordre(x):
    """Count of digits before the point of |x| (0 below 1)."""
    return max(0, int(mpmath.floor(mpmath.log10(abs(x)))) + 1) if x != 0 else 0


def valeur_reelle(f, args, n):
    """f at two precisions that cover the digits of the value and the loss of
    the argument's own rounding; both roundings must agree."""
    taille = max([0] + [ordre(mpf(a)) for a in args])
    res = []
    for extra in (100, 180):
        mp.dps = 40 + taille
        approx = f(*[mpf(a) for a in args])
        mp.dps = n + ordre(approx) + taille + extra
        v = f(*[mpf(a) for a in args])
        res.append(arrondi_reel(v, n))
    mp.dps = 15
    if res[0] != res[1]:
        raise RuntimeError('precisions disagree: %r %r %d' % (f, args, n))
    return res[0]


def pres_d_une_egalite(f, genere, n, distance):
    """Random arguments moved (by a Newton step on the first one) so that the
    value lies about `distance` units of its n-th decimal from a tie: nine guard
    digits round it right, a few lost ones show. None when none is found."""
    for _ in range(200):
        args = genere()
        reste = [mpf(a) for a in args[1:]]
        x0 = mpf(args[0])
        g = lambda t: f(t, *reste)
        taille = max([0] + [ordre(mpf(a)) for a in args])
        try:
            mp.dps = 30 + taille
            mp.dps = n + ordre(g(x0)) + taille + 40
            x0 = mpf(args[0])
            v = g(x0)
            a = abs(v) * mpf(10)**n
            cible = mpmath.floor(a) + mpf(0.5) + rng.choice((-1, 1)) * distance
            d = mpmath.diff(g, x0)
            if not isinstance(d, mpf) or d == 0:
                continue
            pas = (cible - a) / mpf(10)**n / d * mpmath.sign(v)
            if abs(pas) > abs(x0) / 10:
                continue
            # Decimals of the argument: its rounding moves the value by far less than the distance.
            dec = max(0, n + int(mpmath.ceil(mpmath.log10(abs(d) + 1))) + int(-mpmath.log10(distance)) + 6)
            q = int(mpmath.nint((x0 + pas) * mpf(10)**dec))
            x = texte(Decimal(q).scaleb(-dec))
            y = g(mpf(x))
            if not isinstance(y, mpf):  # moved out of the domain
                continue
            b = abs(y) * mpf(10)**n
            e = abs(b - mpmath.floor(b) - mpf(0.5))
            if distance / 2 < e < distance * 2:
                return [x] + args[1:]
        except (ValueError, ZeroDivisionError, TypeError):
            pass
        finally:
            mp.dps = 15
    return None


# --- Functions ---------------------------------------------------------------

def vers_deg(f):
    return lambda x: f(x) * 180 / mp.pi


def sin_deg(x):
    return mp.sinpi(x / 180)


def cos_deg(x):
    return mp.cospi(x / 180)


def tan_deg(x):
    return mp.sinpi(x / 180) / mp.cospi(x / 180)


def une(*textes):
    return [[t] for t in textes]


def radians():
    return [rng.choice([signe_aleatoire(-30, 2), signe_aleatoire(2, 18)])]


def degres():
    return [rng.choice([signe_aleatoire(-30, 3), signe_aleatoire(3, 6)])]


def quotient_aleatoire():
    """Divisor and dividend whose quotient lies between 10^-8 and 10^25."""
    b = rng.randint(-20, 30)
    return [signe_aleatoire(b - 8, b + 25), signe_aleatoire(b, b)]


def degres_sauf_poles():
    while True:
        x = degres()
        if Decimal(x[0]) % 90 != 0:
            return x


def ln_aleatoire():
    return [rng.choice([aleatoire(-300, 300), entre('0.5', '1.5'), entre('1', '1.0000001'),
                        aleatoire(-20, 20)])]


def puissance_aleatoire(positif):
    """Base and exponent (not an integer) whose power stays below 10^250."""
    while True:
        x = rng.choice([aleatoire(-10, 10), entre('0.5', '1'), entre('1', '2')])
        y = aleatoire(-3, 3, not positif and rng.random() < 0.5)
        if ('.' in y or 'e-' in y) and abs(float(y) * float(mpmath.log10(mpf(x)))) < 250:
            return [x, y]


pres_de_1 = une('0.99999', '0.9999999999', '-0.99999999999999999999', '0.999999999999999999999999999')
# Arctangents within a few thousandths of a unit of a tie at 17 or 50 decimals.
atan_pres_egalite = une('0.990303667007', '2.385536672637', '153530.04122487843', '-0.638472507831',
                        '-42.38786107213637623123559076')
grands_degres = une('3204879091', '-375231433', '123456789.123456789', '1e20')
puissances = [['4', '0.5'], ['1.5', '100.5'], ['12.5', '37.5'], ['2e20', '-0.5'], ['1.0000001', '0.5'],
              ['0.9', '1000.5'], ['0.746391', '337.5'], ['0.75', '1000.5']]

# (name, angle mode, exact, computation, random arguments, hard arguments);
# exact computations take Fractions, the others mpf. The integer power takes a
# positive base and keeps about n + 9 decimals, so it is not tested on ties.
FONCTIONS = [
    ('Divise', 0, True, lambda a, b: a / b,
     quotient_aleatoire,
     [['1', '3'], ['-2', '3'], ['1', '8'], ['-5', '16'], ['123456789.987654321', '0.0000007']]),
    ('Inverse', 0, True, lambda a: 1 / a, lambda: [signe_aleatoire(-40, 40)],
     une('3', '-7', '0.00016', '999999999.999999999')),
    ('Arrondit', 0, True, lambda a: a, lambda: [signe_aleatoire(-10, 10)],
     une('2.5', '-2.5', '0.0005', '9.9995', '-0.00049999')),
    ('PuissanceEntiereArrondie', 0, True, lambda a, e: a ** int(e),
     lambda: [aleatoire(-1, 2), str(rng.randint(0, 60))],
     [['2.5', '3'], ['1.000000001', '37'], ['3.7', '25'], ['123.456', '40'], ['0.9', '1000'],
      ['0.75', '400']]),
    ('RacineCarree', 0, False, mp.sqrt, lambda: [aleatoire(-22, 60)],
     une('2', '0.0004', '1.0000000000000000001', '0.99999999999999999999', '1e-22', '1e-30', '2.5e-41')),
    ('Exponentielle', 0, False, mp.exp,
     lambda: [rng.choice([signe_aleatoire(-30, 0), signe_aleatoire(0, 2), entre('-700', '700'),
                          str(rng.randint(-300, 300))])],
     une('1', '-1', '-0.5', '100.5', '-230.25', '1e-21')),
    ('ExponentielleSerie', 0, False, mp.exp, lambda: [entre('-1', '1')],
     une('0.999999999', '-0.999999999', '1e-25')),
    ('Ln', 0, False, mp.log, ln_aleatoire,
     une('1.0000000000000000000001', '0.99999999999999999999', '1.29999', '2.6', '5.99999', '20', '3',
         '1e-300', '7.5e250')),
    ('LnSerie', 0, False, mp.log, lambda: [entre('0.52', '1.48')],
     une('1.47', '0.53', '1.000000000000001')),
    ('ArcTangente', 0, False, mp.atan, lambda: [signe_aleatoire(-30, 30)],
     une('0.51', '-0.515', '2.69', '2.7', '2.695', '1.00000000000000000001', '1e30', '-1e-30')
     + atan_pres_egalite),
    ('ArcTangente', 1, False, vers_deg(mp.atan), lambda: [signe_aleatoire(-30, 30)],
     une('0.51', '2.7', '1.00000000000000000001', '-1e30', '1e-30')),
    ('ArcTangenteRadians', 0, False, mp.atan, lambda: [signe_aleatoire(-10, 10)], atan_pres_egalite),
    ('ArcTangenteSerie', 0, False, mp.atan, lambda: [entre('-0.52', '0.52')],
     une('0.52', '-0.51', '1e-40')),
    ('ArcSinus', 0, False, mp.asin, lambda: [entre('-1', '1')],
     pres_de_1 + une('0.458', '-0.5', '1e-30')),
    ('ArcSinus', 1, False, vers_deg(mp.asin), lambda: [entre('-1', '1')],
     pres_de_1 + une('0.458', '1e-30')),
    ('ArcSinusRadians', 0, False, mp.asin, lambda: [entre('-1', '1')], []),
    ('ArcCosinus', 0, False, mp.acos, lambda: [entre('-1', '1')],
     pres_de_1 + une('0.5', '-0.458', '1e-30')),
    ('ArcCosinus', 1, False, vers_deg(mp.acos), lambda: [entre('-1', '1')],
     pres_de_1 + une('-0.458', '1e-30')),
    ('Sinus', 0, False, mp.sin, radians,
     une('3.14159265358979', '3.2', '1e18', '-123456789012345678.9')),
    ('Sinus', 1, False, sin_deg, degres, grands_degres + une('179.9999999999', '-0.000001')),
    ('Cosinus', 0, False, mp.cos, radians,
     une('1.5707963267948966192313', '3.2', '1e18', '-123456789012345678.9')),
    ('Cosinus', 1, False, cos_deg, degres, grands_degres + une('89.9999999999', '60')),
    ('Tangente', 0, False, mp.tan, radians,
     une('1', '1.5', '1.5707963', '-1.570796326794896', '4.71238898038469', '-1e18')),
    ('Tangente', 1, False, tan_deg, degres_sauf_poles,
     grands_degres + une('89.9999999', '90.0000001', '-269.99999999', '44.99999999999')),
    ('SinusRadians', 0, False, mp.sin, lambda: [signe_aleatoire(-10, 10)], []),
    ('CosinusRadians', 0, False, mp.cos, lambda: [signe_aleatoire(-10, 10)], []),
    ('TangenteRadians', 0, False, mp.tan, lambda: [signe_aleatoire(-10, 10)],
     une('1.57079632679', '-1.5707963')),
    ('SinusSerie', 0, False, mp.sin, lambda: [entre('-3.14159', '3.14159')], une('3.14159', '1e-30')),
    ('CosinusSerie', 0, False, mp.cos, lambda: [entre('-3.14159', '3.14159')], une('1.5707963', '1e-30')),
    ('TangenteHyperbolique', 0, False, mp.tanh,
     lambda: [rng.choice([signe_aleatoire(-30, 1), entre('-1000', '1000')])],
     une('0.5', '-100', '1e-25', '57.5')),
    ('SinusHyperbolique', 0, False, mp.sinh,
     lambda: [rng.choice([signe_aleatoire(-30, 1), entre('-300', '300')])],
     une('0.5', '1e-25', '-0.0001')),
    ('CosinusHyperbolique', 0, False, mp.cosh,
     lambda: [rng.choice([signe_aleatoire(-30, 1), entre('-300', '300')])],
     une('-45.3', '1e-25', '0.0001')),
    ('ArcTangenteHyperbolique', 0, False, mp.atanh, lambda: [entre('-1', '1')],
     pres_de_1 + une('0.5', '1e-30')),
    ('ArcSinusHyperbolique', 0, False, mp.asinh, lambda: [signe_aleatoire(-30, 100)],
     une('0.5', '-2.25', '1e-30', '1e100')),
    ('ArcCosinusHyperbolique', 0, False, mp.acosh,
     lambda: [rng.choice([entre('1', '2'), aleatoire(0, 100),
                          texte(1 + Decimal(1).scaleb(-rng.randint(1, 30)))])],
     une('1.5', '1.0000000001', '1.000000000000000000000001', '1e100')),
    ('Puissance', 0, False, mp.power, lambda: puissance_aleatoire(False), puissances),
    ('PuissanceReelle', 0, False, mp.power, lambda: puissance_aleatoire(False),
     [['0.5', '-33.3'], ['7', '-0.25']]),
    ('PuissanceReellePositive', 0, False, mp.power, lambda: puissance_aleatoire(True),
     [p for p in puissances if not p[1].startswith('-')]),
]


def lignes():
    for nom, mode, exact, calcul, genere, durs in FONCTIONS:
        for n in DECIMALES:
            faits = set()
            arguments = [genere() for _ in range(ALEATOIRES)] + durs
            if not exact:
                arguments += [pres_d_une_egalite(calcul, genere, n, mpf(10)**-k) for k in PRES]
            for args in filter(None, arguments):
                if tuple(args) in faits:
                    continue
                faits.add(tuple(args))
                if exact:
                    attendu = arrondi_exact(calcul(*[Fraction(Decimal(a)) for a in args]), n,
                                            nom != 'PuissanceEntiereArrondie')
                else:
                    attendu = valeur_reelle(calcul, args, n)
                if attendu is not None:
                    yield '\t'.join([nom, str(mode), ';'.join(a.replace('.', ',') for a in args),
                                     str(n), attendu])


def main():
    ici = os.path.dirname(os.path.abspath(__file__))
    chemin = os.path.join(ici, 'data', 'chiffres_fonctions.txt')
    with open(chemin, 'w', encoding='utf-8') as f:
        f.write('# Generated by tests/genere_chiffres_fonctions.py (mpmath %s, seed %d); do not edit.\n'
                % (mpmath.__version__, GRAINE))
        f.write('# function\tmode\targuments\tdecimals\texpected\n')
        for ligne in lignes():
            f.write(ligne + '\n')


if __name__ == '__main__':
    main()
