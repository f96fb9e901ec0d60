// Entry, stack, operator and function keys of the reverse Polish window.
#include <memory>
#include <string>

#include "ComplementMultiprec.h"
#include "Editeur.h"
#include "FonctionsCalcul.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitInit.h"
#include "UnitPolonaise.h"

namespace {

// These two pieces follow the text of the refused number, so 12,5 gives "12,5 n'est pas un entier
// positif ou est un entier trop grand".
const char* const PasUnEntier = " n'est pas un ";
const char* const EntierPositif = "entier positif ou est un entier trop grand";

// The rotation and swap keys copy values between slots and leave the pointers alone, so a
// reference obtained here keeps naming the same stack level after them.
TMultiPrec& P0() { return *Pile[0]; }
TMultiPrec& P1() { return *Pile[1]; }

// Operands and coefficients of a greatest common divisor, for the Bezout window.
struct TPgcd {
  TMultiPrec A, B, U, V;
  // Set once the divisor and its coefficients are complete; CalculeFonction reads it to decide
  // whether the Bezout window has something to show.
  bool Calcule = false;
};

// The integer keys: factorial, greatest common divisor, least common
// multiple, binomial coefficient, partitions, quotient and modulo, on p0 and
// p1 with D decimals shown; false for any other code. The greatest common
// divisor leaves its operands and coefficients in Pgcd.
bool FonctionEntiere(TFichePolonaise& Fiche, int32_t Code, int32_t D, TPgcd& Pgcd) {
  using F = TFichePolonaise;
  TMultiPrec& p0 = P0();
  TMultiPrec& p1 = P1();
  // The operands rounded to the decimals shown, so that a value that shows as
  // an integer is one.
  auto arrondiEntiers = [&] {
    // The stack levels themselves are changed, not copies: with D = 2, an operand of 4,999 becomes
    // 5 and stays 5 even if the operation then fails.
    p0.Arrondit(D);
    p1.Arrondit(D);
  };
  switch (Code) {
    case F::cfFactorielle:
      p0.Arrondit(D);
      if (!p0.EstEntier() || p0.Signe() < 0)
        throw Exception_Fonc("Tentative de calcul d'une factorielle de nombre non naturel");
      // The factorial is built apart and assigned to p0 last, so if the conversion or the
      // calculation throws, p0 still holds the operand that the message lambda quotes.
      SaufAbandon<Exception_Fonc>(
          [&] { p0 = *TMultiPrec::NewFactorielle(p0.VersEntier64()); },
          [&] { return p0.VersChaineGroupee() + PasUnEntier + EntierPositif; });
      break;

    case F::cfPgcd:
      SaufAbandon<Exception_Fonc>(
          [&] {
            arrondiEntiers();
            // The operands are copied first because Bezout writes the divisor over p0, and the
            // coefficients mean nothing without the numbers they belong to.
            Pgcd.A = p0;
            Pgcd.B = p1;
            p0.Bezout(p0, p1, Pgcd.U, Pgcd.V);
            Fiche.DescendPile();
          },
          "Tentative de calcul de pgcd de nombres non entiers");
      // Not reached when the call above throws, so incomplete coefficients are never announced.
      Pgcd.Calcule = true;
      break;

    case F::cfPpcm:
      SaufAbandon<Exception_Fonc>(
          [&] {
            arrondiEntiers();
            p0.PPCM(p0, p1);
            Fiche.DescendPile();
          },
          "Tentative de calcul de ppcm de nombres non entiers");
      break;

    case F::cfCombinaisons:
      SaufAbandon<Exception_Fonc>(
          [&] {
            arrondiEntiers();
            if (!p0.EstEntier() || !p1.EstEntier() || p0.Signe() < 0 || p1.Signe() < 0)
              throw Exception("");
            // The number entered first is the size of the set: 5 in p1 and 2 in p0 give 10. The
            // result goes to level 0 before DescendPile, as for the other two-operand keys.
            p0 = *TMultiPrec::NewCombinaisons(p1.VersEntier64(), p0.VersEntier64());
            Fiche.DescendPile();
          },
          "Les variables ne sont pas entières positives ou sont trop grandes");
      break;

    case F::cfPartitions:
      p0.Arrondit(D);
      SaufAbandon<Exception_Fonc>(
          [&] {
            if (!p0.EstEntier()) throw Exception("");
            p0 = *NouvellesPartitions(p0.VersEntier64());
          },
          [&] { return p0.VersChaineArrondie(D) + PasUnEntier + EntierPositif; });
      break;

    case F::cfQuotient: {
      arrondiEntiers();
      TMultiPrec reste;
      // The lower level is divided by the top one: 17 in p1 and 5 in p0 give 3. The remainder is
      // required by the call but dropped.
      p0.DivisionEntiere(p1, p0, reste);
      Fiche.DescendPile();
      break;
    }
    case F::cfModulo: {
      arrondiEntiers();
      TMultiPrec quotient, reste;
      // Same division as the quotient key, keeping the other half: 17 and 5 give 2. The remainder
      // goes through a local because p0 is still the divisor during the call.
      quotient.DivisionEntiere(p1, p0, reste);
      p0 = reste;
      Fiche.DescendPile();
      break;
    }

    // False sends CalculeFonction on to its own switch, so a key added here must leave its case
    // with break to reach the true below.
    default:
      return false;
  }
  return true;
}

}  // namespace

// --- Digits, comma and pi ----------------------------------------------------

void TFichePolonaise::ToucheChiffre(int32_t Code) {
  // In these states the text shown is not a number being typed, so a key starts afresh: after a
  // result of 12, typing 3 gives 3 and not 123. EtatSaisie then lets the following digits append.
  if (Etat == EtatEmpile || Etat == EtatResultat || Etat == EtatInitial) {
    Memo1->Clear();
    Etat = EtatSaisie;
  }
  // A digit key passes its own value as the code, so the comma and pi are only recognised as
  // negative codes.
  if (Code >= 0) {
    Memo1->SetText(Memo1->Text() + std::to_string(Code));
  } else if (Code == csVirgule) {
    Memo1->SetText(Memo1->Text() + ",");
  } else if (Code == csPi) {
    // The number being typed goes on the stack under pi.
    try {
      // Parsing into a local keeps level 0 intact when the text is not a number.
      TMultiPrec saisi(Memo1->Text());
      P0() = saisi;
    } catch (const EStopCalcul&) {
      // Caught ahead of the general handler, which would otherwise swallow the stop request along
      // with the parsing errors.
      throw;
    } catch (...) {
    }
    MontePile();
    P0().CreatePi();
    P0().Arrondit(PrecisionTravail);
    Memo1->SetText(P0().VersChaineArrondie(Parametres.NbDecimales));
    // Marks the value as already stacked. Without it the next function key would parse the memo,
    // which shows only NbDecimales decimals, and lose the extra decimals kept in P0.
    Etat = EtatEmpile;
    EditeurValide = true;
  }
}

void TFichePolonaise::Button0Click(QObject* Sender) {
  ToucheChiffre(Tag(Sender));
  Memo1->setFocus();
}

// --- Push, clear, stack movements, rounding ----------------------------------

void TFichePolonaise::BitBtnEnterClick(QObject*) {
  Empile();
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnClearClick(QObject*) {
  Memo1->Clear();
  // Only level 0 is reset. With EditeurValide false, the swap and rotation keys return at once.
  P0().Create();
  EditeurValide = false;
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnEchxyClick(QObject*) {
  if (!EditeurValide) return;
  TMultiPrec t(P0());
  P0() = P1();
  P1() = t;
  Memo1->SetText(P0().VersChaineArrondie(Parametres.NbDecimales));
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnRotBasClick(QObject*) {
  if (!EditeurValide) return;
  TMultiPrec t(*Pile[9]);
  // Runs from the top index down so that each level is read before it is overwritten; level 9,
  // saved in t, comes round to level 0.
  for (int k = 9; k >= 1; --k) *Pile[k] = *Pile[k - 1];
  P0() = t;
  Memo1->SetText(P0().VersChaineArrondie(Parametres.NbDecimales));
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnRotHautClick(QObject*) {
  if (!EditeurValide) return;
  TMultiPrec t(P0());
  // The inverse rotation, so the loop runs upwards for the same reason: level k + 1 must be read
  // before the next turn replaces it.
  for (int k = 0; k <= 8; ++k) *Pile[k] = *Pile[k + 1];
  *Pile[9] = t;
  Memo1->SetText(P0().VersChaineArrondie(Parametres.NbDecimales));
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnPileZeroClick(QObject*) {
  for (TMultiPrec* p : Pile) p->Create();
  Memo1->SetText(P0().VersChaineGroupee());
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnArrClick(QObject*) {
  if (EditeurValide) {
    // Shortens the stored value to the working precision, while the memo shows the smaller or
    // equal detail chosen in Parametres.
    P0().Arrondit(PrecisionTravail);
    Memo1->SetText(P0().VersChaineArrondie(Parametres.NbDecimales));
  }
  Memo1->setFocus();
}

// --- Operator and function keys ----------------------------------------------

void TFichePolonaise::BitBtnplusClick(QObject* Sender) {
  try {
    ToucheFonction(Tag(Sender));
  } catch (...) {
    Memo1->setFocus();
    throw;
  }
  Memo1->setFocus();
}

void TFichePolonaise::ToucheFonction(int32_t Code) {
  try {
    CalculeFonction(Code);
  } catch (...) {
    // By now the hourglass guard of CalculeFonction has been destroyed by the unwinding. An error
    // is dropped only when closing was requested; otherwise the same exception goes on to the key
    // handler.
    if (!FermetureDemandee()) throw;
  }
}

void TFichePolonaise::CalculeFonction(int32_t Code) {
  // Hourglass cursors until the end, whatever the outcome; a close asked for
  // meanwhile waits until the calculation has unwound.
  TCalculEnCours calcul(this);
  const int32_t D = Parametres.NbDecimales;
  const int32_t P = PrecisionTravail;

  // The number being typed goes on the stack first.
  if (Etat != EtatEmpile && Etat != EtatResultat) {
    MontePile();
    try {
      TMultiPrec saisi(Memo1->Text());
      P0() = saisi;
      EditeurValide = true;
    } catch (const EStopCalcul&) {
      throw;
    } catch (...) {
      EditeurValide = false;
    }
  }
  if (!EditeurValide) throw Exception("Expression numérique incorrecte ou chaîne vide");

  TMultiPrec& p0 = P0();
  TMultiPrec& p1 = P1();
  // Set on p0 because the functions below are called on that object, and before any of them can
  // run.
  p0.ModeAngle = Parametres.UniteAngle;
  const bool minimal = ChBNonArrondi->isChecked();
  TPgcd pgcd;

  // Codes are tried against the function table, then the integer keys, then the switch. One that
  // none of them knows leaves p0 as it is and only refreshes the display.
  if (const TFonctionCalcul* f = FonctionCalcul(Code)) {
    (p0.*f->OperationChoisie(CBHyperbolique->isChecked()))(p0, P);
  } else if (!FonctionEntiere(*this, Code, D, pgcd)) {
    switch (Code) {
      case cfOppose: p0.Oppose(p0); break;
      case cfCarre: p0.Multiplie(p0, p0); break;
      case cfPuissance:
        // The base is the lower level: 2 in p1 and 3 in p0 give 8.
        p0.Puissance(p1, p0, P, !minimal);
        DescendPile();
        break;

      case cfMultiplie:
      case cfPlus:
      case cfMoins:
      case cfExposant: {
        if (Code == cfMultiplie) {
          p0.Multiplie(p0, p1);
        } else if (Code == cfPlus) {
          p0.Ajoute(p0, p1);
        } else if (Code == cfMoins) {
          p0.Soustrait(p1, p0);
        } else {
          TMultiPrec t;
          // 5 in p1 and 3 in p0 give 5000. The power carries 18 extra decimals because its error
          // is multiplied by p1, and it sits in t so that p1 and p0 are both read before p0 is
          // replaced.
          t.Puissance(TMultiPrec("10"), p0, P + 18, false);
          p0.Multiplie(p1, t);
        }
        // Sums and products are exact, so decimals pile up: two factors with 20 decimals can give
        // 40. The check box keeps them all.
        if (!minimal) p0.Arrondit(P);
        DescendPile();
        break;
      }
      case cfDivise:
        p0.Divise(p1, p0, P);
        DescendPile();
        break;

      case cfAbs: p0.ValeurAbsolue(p0); break;
      case cfEnt: p0.PartieEntiere(p0); break;
      case cfFrac:
        // p0 - floor(p0): from 0 included to 1 excluded, 0 for every integer.
        p0.PartieFractionnaire(p0);
        // For -2,3 a fractional part of -0,3 becomes 0,7.
        if (p0.Signe() < 0) p0.Ajoute(p0, TMultiPrec("1"));
        break;

      case cfConversion:
        if (MontreModal(FicheConversion) == mrOk) {
          SaufAbandon<Exception_Fonc>(
              [&] {
                p0.Multiplie(p0, FacteurConversion(FicheConversion->Sens, P));
                p0.Arrondit(P);
              },
              "Calcul de conversion impossible");
        }
        break;

      case cfFacteursPremiers:
        p0.Arrondit(D);
        if (!p0.EstEntier() || p0.Signe() <= 0)
          throw Exception_Fonc("Erreur: Le nombre doit être un entier strictement positif");
        // The list is filled before the window opens, from the value rounded just above.
        FicheDiviseurs->Remplit(p0);
        MontreModal(FicheDiviseurs);
        break;

      default:
        break;
    }
  }

  Memo1->SetText(p0.VersChaineArrondie(D));
  // The result is now on the stack, so the next function key uses it directly and the next digit
  // starts a new number.
  Etat = EtatResultat;
  Memo1->setFocus();

  // The divisor is already stored and displayed, so a failure in this extra window is dropped and
  // does not spoil the result.
  if (pgcd.Calcule && PgcdAffichecoefdeBezout1->isChecked()) {
    try {
      FicheBezout->AfficheCoefficients(pgcd.A, pgcd.B, pgcd.U, pgcd.V, Memo1->Text());
      MontreModal(FicheBezout);
    } catch (...) {
    }
  }
}
