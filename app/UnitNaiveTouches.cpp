// Entry keys, evaluation and function keys of the algebraic window.
#include <QCheckBox>
#include <QEvent>
#include <QPointer>

#include <string>
#include <vector>

#include "ComplementMultiprec.h"
#include "Editeur.h"
#include "FonctionsCalcul.h"
#include "MPExpression.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitInit.h"
#include "UnitNaive.h"

namespace {

const char* const MsgOperateur = "Expression incorrecte ou chaîne vide";
const char* const MsgEvaluation = "Expression incorrecte: Evaluation impossible";

// Gives the focus to the editor when the handler ends, whatever the outcome.
class TFocusFinal {
public:
  explicit TFocusFinal(TEditeur* Editeur) : FEditeur(Editeur) {}
  ~TFocusFinal() {
    if (FEditeur) FEditeur->setFocus();
  }
  TFocusFinal(const TFocusFinal&) = delete;
  TFocusFinal& operator=(const TFocusFinal&) = delete;
private:
  // A guarded pointer: Qt sets it to null if the editor is destroyed while the handler runs, and
  // the destructor then does nothing.
  QPointer<TEditeur> FEditeur;
};

// Index of the first atom of the operand that ends the expression: a number
// or a group in parentheses, with the postfix functions that follow it; -1
// when the expression does not end with an operand.
int32_t DebutDernierOperande(const TMPExpression& E) {
  // In "2 + ( 3 * 4 ) sqr" the scan skips "sqr" at 7, meets ")" at 6 and walks back to its "(" at
  // 2, which is returned. In "2 + 3" the last atom is a number, so its own index 2 is returned.
  int32_t i = E.Count() - 1;
  while (i >= 0 && E.NatureAtome(i) == TMPAtome::naFonction) --i;
  if (i < 0) return -1;
  if (E.NatureAtome(i) == TMPAtome::naNombre) return i;
  if (E.NatureAtome(i) != TMPAtome::naParenthese) return -1;
  // Walking backwards, ")" opens a level and "(" closes one, so inner groups are passed over until
  // the depth is back to zero. A ")" without its "(" ends the loop and gives -1.
  int32_t profondeur = 0;
  for (; i >= 0; --i) {
    if (E.NatureAtome(i) != TMPAtome::naParenthese) continue;
    std::string t;
    E.TexteAtome(i, t);
    if (t == ")") ++profondeur;
    else if (--profondeur == 0) return i;
  }
  return -1;
}

// The operand that starts at Debut becomes "( operand * Facteur )".
void MultiplieOperande(TMPExpression& E, int32_t Debut, const TMultiPrec& Facteur) {
  struct TTexte {
    bool Nombre;
    std::string Texte;
  };
  // The operand is copied out as text first, because its atoms are deleted before being added
  // again behind the new "(". ValeurAtome tells numbers, which go back through AjouteValeur, from
  // signs and function names, which go back through AjouteChaine.
  std::vector<TTexte> operande;
  for (int32_t i = Debut; i < E.Count(); ++i) {
    if (const TMultiPrec* v = E.ValeurAtome(i)) {
      operande.push_back({true, v->VersChaine()});
    } else {
      std::string t;
      E.TexteAtome(i, t);
      operande.push_back({false, t});
    }
  }
  while (E.Count() > Debut) E.Delete(E.Count() - 1);
  // The outer parentheses tie the factor to this operand alone. With factor 3, "8 / ( 2 )" becomes
  // "8 / ( ( 2 ) * 3 )"; without them the factor would multiply the whole quotient.
  E.AjouteChaine("(");
  for (const TTexte& a : operande) {
    if (a.Nombre) E.AjouteValeur(a.Texte);
    else E.AjouteChaine(a.Texte);
  }
  E.AjouteChaine("*");
  E.AjouteValeur(Facteur.VersChaine());
  E.AjouteChaine(")");
}

// The atoms from Debut on give way to the number shown in the editor.
void RemplaceParNombre(TMPExpression& E, int32_t Debut, const std::string& Affiche) {
  while (E.Count() > Debut) E.Delete(E.Count() - 1);
  E.AjouteValeur(Affiche);
}

}  // namespace

// --- Entry keys ---------------------------------------------------------------

// Keys that arrive while a calculation of this window runs are refused: the
// frame drops the user's input, and the routines themselves do nothing then.

void TFicheNaive::ToucheChiffre(int32_t Code) {
  if (CalculsEnCours() > 0) return;
  // In these states the editor shows something that is not being typed, so the new entry replaces
  // it. After an operator it is already empty, and in etSaisie the digit is appended.
  if (Etat == etResultat || Etat == etFonction || Etat == etParenthese || Etat == etInitial)
    Memo1->Clear();
  // A digit after a result starts a new calculation. An operator key does not clear, so it carries
  // on from the result.
  if (Etat == etResultat) Expression->Clear();
  if (Code >= 0 && Code <= 9) {
    Memo1->SetText(Memo1->Text() + static_cast<char>('0' + Code));
  } else if (Code == csVirgule) {
    Memo1->SetText(Memo1->Text() + ",");
  } else if (Code == csPi) {
    // Pi replaces any digits already typed. The number keeps PrecisionCalcul decimals, but a later
    // operator or "=" reads the editor's text, so the expression receives pi with the displayed
    // decimals only.
    ValeurCourante.CreatePi();
    ValeurCourante.Arrondit(PrecisionCalcul);
    Memo1->SetText(ValeurCourante.VersChaineArrondie(Parametres.NbDecimales));
  }
  Etat = etSaisie;
}

void TFicheNaive::ToucheOperateur(int32_t Code) {
  if (CalculsEnCours() > 0) return;
  TFocusFinal focus(Memo1);
  const TFonctionMP* f = OperateurNaif(Code);
  try {
    if (!f) throw Exception(MsgOperateur);
    if (Etat == etSaisie || Etat == etInitial) Expression->AjouteValeur(Memo1->Text());
    Memo1->Clear();
    Expression->AjouteChaine(f->Atome);
    Etat = etOperateur;
  } catch (const std::exception&) {
    throw Exception(MsgOperateur);
  }
}

void TFicheNaive::ToucheParenthese(int32_t Code) {
  if (CalculsEnCours() > 0) return;
  if (Etat == etResultat) Expression->Clear();
  // For "( 3 )", the 3 is only in the editor when ")" is pressed, so it must enter the expression
  // before the parenthesis does.
  if (Etat == etSaisie) Expression->AjouteValeur(Memo1->Text());
  const std::string t = Code == csOuvrante ? "(" : ")";
  // The displayed ")" also serves as a signal: BitBtnCosClick compares the editor's text with it
  // to learn that its operand is a group.
  Memo1->SetText(t);
  Expression->AjouteChaine(t);
  Etat = etParenthese;
}

void TFicheNaive::ToucheCaractere(char16_t c) {
  switch (c) {
    case '(': case ')': ToucheParenthese(c); break;
    case '*': case '+': case '-': case '/': ToucheOperateur(c); break;
    case '=': BEgalClick(nullptr); break;
    default: break;
  }
}

void TFicheNaive::BitBtnplusClick(QObject* Sender) {
  ToucheOperateur(Tag(Sender));
  Memo1->setFocus();
}

void TFicheNaive::BOuvParClick(QObject* Sender) {
  ToucheParenthese(Tag(Sender));
  Memo1->setFocus();
}

// --- Evaluation ---------------------------------------------------------------

void TFicheNaive::BEgalClick(QObject*) {
  if (CalculsEnCours() > 0) return;
  // The failure is only noted inside the block and thrown after it, once the calculation guard and
  // the focus guard have been destroyed.
  bool echec = false;
  {
    TCalculEnCours calcul(this);
    TFocusFinal focus(Memo1);
    try {
      const std::string texte = Memo1->Text();
      if (texte.empty()) throw Exception(MsgEvaluation);
      if (Etat != etResultat && Etat != etFonction && Etat != etParenthese)
        Expression->AjouteValeur(texte);
      // Reset before the evaluation, so that a 1 found afterwards comes from this expression and
      // not from an earlier one.
      Expression->EtatPgcd = -1;
      // From the evaluation on, the state is "result" whatever happens.
      struct TEtatResultat {
        // Holds a reference, so its destructor writes to the window's Etat on success and on
        // exception alike. The refusal of an empty text happens before it exists and leaves Etat
        // unchanged.
        int32_t& Etat;
        ~TEtatResultat() { Etat = etResultat; }
      } resultat{Etat};
      Expression->Evalue(ValeurCourante, Parametres.NbDecimales, !ChBNonArrondi->isChecked());
      const std::string valeur = ValeurCourante.VersChaineGroupee();
      Memo1->SetText(valeur);
      Expression->Clear();
      // The result becomes the only atom, ready as the first operand of what follows: after "2 + 3
      // =", pressing "*" and 4 builds "5 * 4".
      Expression->AjouteValeur(valeur);
      if (Expression->EtatPgcd == 1 && PgcdAfficherlescoefficientsdeBezout1->isChecked()) {
        // A failure while showing the coefficients is swallowed here; otherwise the outer catch
        // would clear the expression and report a correct result as an error.
        try {
          FicheBezout->AfficheCoefficients(Expression->PgcdA, Expression->PgcdB,
                                           Expression->BezoutP, Expression->BezoutQ, Memo1->Text());
          MontreModal(FicheBezout);
          Expression->EtatPgcd = -1;
        } catch (...) {
        }
      }
    } catch (...) {
      Expression->Clear();
      echec = true;
    }
  }
  // Nothing is reported once the window has been asked to close.
  if (echec && !FermetureDemandee()) throw Exception(MsgEvaluation);
}

void TFicheNaive::BClearEditClick(QObject*) {
  if (CalculsEnCours() > 0) return;
  // Only the editor is emptied; the atoms already entered and Etat stay, unlike with
  // BitBtnClearClick.
  Memo1->Clear();
  Memo1->setFocus();
}

void TFicheNaive::BitBtnClearClick(QObject*) {
  if (CalculsEnCours() > 0) return;
  Expression->Clear();
  Memo1->Clear();
  Etat = etInitial;
  Memo1->setFocus();
}

void TFicheNaive::BitBtnArrClick(QObject*) {
  if (CalculsEnCours() > 0) return;
  ValeurCourante.Arrondit(PrecisionCalcul);
  Memo1->SetText(ValeurCourante.VersChaineArrondie(Parametres.NbDecimales));
  Memo1->setFocus();
}

// --- Function keys ------------------------------------------------------------

void TFicheNaive::BitBtnCosClick(QObject* Sender) {
  if (CalculsEnCours() > 0) return;
  const int32_t code = Tag(Sender);
  try {
    TCalculEnCours calcul(this);
    TFocusFinal focus(Memo1);
    TMultiPrec& x = ValeurCourante;
    x.ModeAngle = Parametres.UniteAngle;
    if (Etat == etSaisie || Etat == etInitial) {
      try {
        const std::string texte = Memo1->Text();
        x.AffecteChaine(texte);
        Expression->AjouteValeur(texte);
        EditeurValide = true;
      } catch (const std::exception&) {
        EditeurValide = false;
      }
    }
    if (!EditeurValide || Memo1->Text().empty()) throw Exception(MessageExpressionNumerique);

    const int32_t D = Parametres.NbDecimales;
    const int32_t P = PrecisionCalcul;
    const bool parenthese = Memo1->Text() == ")";
    auto evalueTout = [&] { Expression->Evalue(x, D, !ChBNonArrondi->isChecked()); };

    if (const TFonctionMP* trouvee = FonctionNaive(code)) {
      const TFonctionMP& f = trouvee->Choisie(CBHyperbolique->isChecked());
      // The function atom enters the expression; after a closing parenthesis
      // the whole expression is evaluated, else the function applies to x.
      auto applique = [&] {
        Expression->AjouteChaine(f.Atome);
        if (parenthese) evalueTout();
        else f.Calcul(x, x, x, P, false);
      };
      if (f.Genre == TGenre::Entiere) FonctionEntiere<Exception_Cos>(f, x, D, applique);
      else applique();
    } else if (code == cfConversion) {
      Conversion<Exception_Cos>(P, [&](const TMultiPrec& facteur) {
        // The converted value enters the expression as the editor shows
        // it: in place of the last operand, or after a closing parenthesis
        // in place of the whole expression, whose value it then is.
        const int32_t debut = DebutDernierOperande(*Expression);
        if (parenthese && debut >= 0) {
          MultiplieOperande(*Expression, debut, facteur);
          evalueTout();
          RemplaceParNombre(*Expression, 0, x.VersChaineArrondie(D));
        } else {
          x.Multiplie(x, facteur);
          x.Arrondit(P);
          if (debut >= 0) RemplaceParNombre(*Expression, debut, x.VersChaineArrondie(D));
        }
      });
    } else if (code == cfFacteursPremiers) {
      if (!MontreFacteursPremiers(x, D)) throw Exception_Cos(MsgFacteursPremiers);
    }
    Memo1->SetText(x.VersChaineArrondie(D));
    Etat = etFonction;
  } catch (...) {
    if (!FermetureDemandee()) throw;
  }
}
