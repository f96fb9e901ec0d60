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

// The integer operators replace every failure but an abandon by a message of
// their own; the others let them through.
const char* MessageOperateurEntier(const TFonctionMP& f) {
  static const struct {
    const char* Atome;
    const char* Message;
  } messages[] = {
      {"pgcd", "Tentative de calcul de pgcd de nombres non entiers"},
      {"ppcm", "Tentative de calcul de ppcm de nombres non entiers"},
      {"cnp", "Les variables ne sont pas entières positives ou sont trop grandes"},
  };
  for (const auto& m : messages)
    if (f.Est(m.Atome)) return m.Message;
  return nullptr;
}

// An integer operator on p1 and p0, rounded to the D decimals shown first so
// that a value that shows as an integer is one, then the drop. The greatest
// common divisor takes p0 before p1 and leaves its operands and coefficients
// in Pgcd.
void OperateurEntier(TFichePolonaise& Fiche, const TFonctionMP& f, int32_t D, TPgcd& Pgcd) {
  TMultiPrec& p0 = P0();
  TMultiPrec& p1 = P1();
  const bool pgcd = f.Est("pgcd");
  auto calcul = [&] {
    p0.Arrondit(D);
    p1.Arrondit(D);
    if (pgcd) {
      Pgcd.A = p0;
      Pgcd.B = p1;
      p0.Bezout(p0, p1, Pgcd.U, Pgcd.V);
    } else {
      if (f.Est("cnp") &&
          (!p0.EstEntier() || !p1.EstEntier() || p0.Signe() < 0 || p1.Signe() < 0))
        throw Exception("");
      f.Calcul(p0, p1, p0, 0, false);
    }
    Fiche.DescendPile();
  };
  if (const char* message = MessageOperateurEntier(f)) SaufAbandon<Exception_Fonc>(calcul, message);
  else calcul();
  Pgcd.Calcule = pgcd;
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

void TFichePolonaise::ToucheCaractere(char16_t c) {
  switch (c) {
    case carEntree: BitBtnEnterClick(nullptr); break;
    case '*': case '+': case '-': case '/': ToucheFonction(c); break;
    default: break;
  }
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
  if (!EditeurValide) throw Exception(MessageExpressionNumerique);

  TMultiPrec& p0 = P0();
  TMultiPrec& p1 = P1();
  p0.ModeAngle = Parametres.UniteAngle;
  const bool minimal = ChBNonArrondi->isChecked();
  TPgcd pgcd;

  if (const TFonctionMP* trouvee = FonctionPolonaise(Code)) {
    const TFonctionMP& f = trouvee->Choisie(CBHyperbolique->isChecked());
    if (!f.EstOperateur()) {
      auto calcule = [&] { f.Calcul(p0, p0, p0, P, false); };
      if (f.Genre == TGenre::Entiere) FonctionEntiere<Exception_Fonc>(f, p0, D, calcule);
      else calcule();
      // The fractional part p0 - floor(p0): from 0 included to 1 excluded, 0
      // for every integer.
      if (f.Est("frac") && p0.Signe() < 0) p0.Ajoute(p0, TMultiPrec("1"));
    } else if (f.Genre == TGenre::Entiere) {
      OperateurEntier(*this, f, D, pgcd);
    } else {
      // p1 (entered first) before p0; an exact result rounded to P when
      // "Arrondi minimum" is not ticked.
      f.Calcul(p0, p1, p0, P, !minimal);
      if (f.Genre == TGenre::Exacte && !minimal) p0.Arrondit(P);
      DescendPile();
    }
  } else if (Code == cfConversion) {
    Conversion<Exception_Fonc>(P, [&](const TMultiPrec& facteur) {
      p0.Multiplie(p0, facteur);
      p0.Arrondit(P);
    });
  } else if (Code == cfFacteursPremiers) {
    if (!MontreFacteursPremiers(p0, D)) throw Exception_Fonc(MsgFacteursPremiers);
  }

  Memo1->SetText(p0.VersChaineArrondie(D));
  Etat = EtatResultat;
  Memo1->setFocus();

  if (pgcd.Calcule && PgcdAffichecoefdeBezout1->isChecked()) {
    try {
      FicheBezout->AfficheCoefficients(pgcd.A, pgcd.B, pgcd.U, pgcd.V, Memo1->Text());
      MontreModal(FicheBezout);
    } catch (...) {
    }
  }
}
