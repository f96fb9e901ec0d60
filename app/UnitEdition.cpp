// Editor editing, keyboard and memory keys of both calculator windows.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>

#include "DUtils.h"
#include "Editeur.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "SysUtils.h"
#include "UnitInit.h"
#include "UnitMem.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

namespace {

// Delay between two deletions while the delete-last key is held.
constexpr int32_t DelaiRepetition = 150;

// Characters that the key preview leaves alone: Tab and Delete keep their
// meaning in the focused control (focus change, deletion after the caret).
bool HorsApercu(QChar Key) {
  return Key == QChar(TFicheCalcul::carTabulation) || Key == QChar(TFicheCalcul::carSuppression);
}

// Removes the character that ends at position `fin` (a surrogate pair counts
// as one character); returns the position where it stood.
int SupprimeAvant(QString& s, int fin) {
  int debut = fin - 1;
  if (debut > 0 && s.at(debut).isLowSurrogate() && s.at(debut - 1).isHighSurrogate()) --debut;
  s.remove(debut, fin - debut);
  return debut;
}

// The text of the delete-last key: the last character goes, then a space
// that it leaves at the end.
QString SansDernier(QString s) {
  SupprimeAvant(s, static_cast<int>(s.size()));
  if (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

// One character or none (a surrogate pair is one).
bool AuPlusUnCaractere(const QString& s) {
  return s.size() <= 1 || (s.size() == 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate());
}

void LitSansErreur(TMultiPrec& Nombre, const QString& s) {
  try {
    Nombre.AffecteChaine(TexteUtf8(s));
  } catch (const std::exception&) {
  }
}

// The auto-repeat of the delete-last key: one deletion, the pending
// messages, the delay, the pending messages again, until the release. It
// also ends when the window is hidden (closed, or the mode switched), since
// the key can then no longer be held, or destroyed.
template <class TFiche>
void RepeteEffacement(TFiche* Fiche) {
  QPointer<TFiche> garde(Fiche);
  // A release handled before the loop began (it starts once the key took
  // its press) stops it after one turn.
  Fiche->ArretRepetition =
      !Fiche->BitBtnFlG->isDown() && QGuiApplication::mouseButtons() == Qt::NoButton;
  for (;;) {
    Fiche->EffaceDernier();
    QCoreApplication::processEvents();
    if (!garde) return;
    Pause(DelaiRepetition);
    QCoreApplication::processEvents();
    if (!garde || Fiche->ArretRepetition || !Fiche->isVisible()) return;
  }
}

// The caller's steps of the memory window, then its modal showing; true when
// it ended with OK.
bool MontreMemoires(const std::string& Titre, const std::string& BulleAbandon, int32_t Sens) {
  FicheVersMem->Prepare(Titre, BulleAbandon, Sens);
  return MontreModal(FicheVersMem) == mrOk;
}

// The register chosen in recall mode (null when none is).
TMultiPrec* MemoireRappelee() {
  const int32_t k = FicheVersMem->MemoireChoisie;
  return k >= 1 && k <= 10 ? Memoires[k] : nullptr;
}

const char* const BulleStockage = "Quitter sans mettre en mémoire l'éditeur";
const char* const BulleRappel = "Quitter sans rappeler la mémoire";

}  // namespace

// --- Algebraic window --------------------------------------------------------

void TFicheNaive::FormKeyPress(QObject*, QChar& Key) {
  if (HorsApercu(Key)) return;
  const char16_t c = Key.unicode();
  switch (c) {
    case carRetourArriere: EffaceAuCurseur(); break;
    case '(': case ')': ToucheParenthese(c); break;
    case '*': case '+': case '-': case '/': ToucheOperateur(c); break;
    case ',': ToucheChiffre(csVirgule); break;
    case '=': BEgalClick(nullptr); break;
    default:
      if (c >= '0' && c <= '9') ToucheChiffre(c - '0');
      break;
  }
  Key = QChar();
  Memo1->setFocus();
}

void TFicheNaive::EffaceAuCurseur() {
  QString s = Memo1->toPlainText();
  const int c = Memo1->SelStart();
  int position = c;
  if (c >= 1) position = SupprimeAvant(s, c);
  if (!s.isEmpty()) ValeurCourante.AffecteChaine(TexteUtf8(s));
  Memo1->SetText(TexteUtf8(s));
  if (c >= 1) Memo1->SetSelStart(position);
}

void TFicheNaive::EffaceDernier() {
  const QString s = Memo1->toPlainText();
  if (!AuPlusUnCaractere(s)) {
    const QString t = SansDernier(s);
    Memo1->SetText(TexteUtf8(t));
    LitSansErreur(ValeurCourante, t);
  } else {
    Memo1->SetText(std::string());
    LitSansErreur(ValeurCourante, QString());
  }
}

void TFicheNaive::BitBtnFlGClick(QObject*) { Memo1->setFocus(); }
void TFicheNaive::BitBtnFlGMouseDown(QObject*) { RepeteEffacement(this); }
void TFicheNaive::BitBtnFlGMouseUp(QObject*) { ArretRepetition = true; }
void TFicheNaive::Memo1Change(QObject*) { EditeurValide = !Memo1->toPlainText().isEmpty(); }

void TFicheNaive::BitBtnCplusClick(QObject*) {
  if (!EditeurValide) return;
  if (Etat == etResultat || Etat == etSaisie || Etat == etFonction)
    MontreMemoires("Cliquez sur le numéro choisi pour mettre dans cette mémoire le contenu de "
                   "l'éditeur",
                   BulleStockage, TFicheVersMem::SensStockage);
  Memo1->setFocus();
}

void TFicheNaive::BitBtnCMoinsClick(QObject*) {
  if (MontreMemoires("Cliquez sur le numéro choisi pour rappeler cette mémoire dans l'éditeur",
                     BulleRappel, TFicheVersMem::SensRappel)) {
    if (const TMultiPrec* m = MemoireRappelee()) {
      Memo1->SetText(m->VersChaineArrondie(Parametres.NbDecimales));
      Etat = etSaisie;
    }
  }
  Memo1->setFocus();
}

// --- Reverse Polish window ---------------------------------------------------

void TFichePolonaise::FormKeyPress(QObject*, QChar& Key) {
  if (HorsApercu(Key)) return;
  const char16_t c = Key.unicode();
  switch (c) {
    case carRetourArriere: EffaceAuCurseur(); break;
    case carEntree: BitBtnEnterClick(nullptr); break;
    case '*': case '+': case '-': case '/': ToucheFonction(c); break;
    case ',': ToucheChiffre(csVirgule); break;
    default:
      if (c >= '0' && c <= '9') ToucheChiffre(c - '0');
      break;
  }
  Key = QChar();
  Memo1->setFocus();
}

void TFichePolonaise::EffaceAuCurseur() {
  QString s = Memo1->toPlainText();
  const int c = Memo1->SelStart();
  int position = c;
  if (c >= 1) position = SupprimeAvant(s, c);
  Memo1->SetText(TexteUtf8(s));
  if (c >= 1) Memo1->SetSelStart(position);
  LitSansErreur(*Pile[0], s);
}

void TFichePolonaise::EffaceDernier() {
  const QString s = Memo1->toPlainText();
  if (!AuPlusUnCaractere(s)) {
    const QString t = SansDernier(s);
    try {
      Pile[0]->AffecteChaine(TexteUtf8(t));
    } catch (const std::exception&) {
      return;
    }
    Memo1->SetText(TexteUtf8(t));
  } else {
    Memo1->SetText(std::string());
    LitSansErreur(*Pile[0], QString());
  }
}

void TFichePolonaise::BitBtnFlGClick(QObject*) { Memo1->setFocus(); }
void TFichePolonaise::BitBtnFlGMouseDown(QObject*) { RepeteEffacement(this); }
void TFichePolonaise::BitBtnFlGMouseUp(QObject*) { ArretRepetition = true; }
void TFichePolonaise::Memo1Change(QObject*) { EditeurValide = !Memo1->toPlainText().isEmpty(); }

void TFichePolonaise::BitBtnCplusClick(QObject*) {
  if (!EditeurValide) return;
  if (Etat != EtatEmpile && Etat != EtatResultat) {
    MontePile();
    try {
      *Pile[0] = TMultiPrec(Memo1->Text());
    } catch (const std::exception&) {
      throw Exception("L'éditeur ne contient pas un nombre correctement écrit");
    }
    Memo1->SetText(Pile[0]->VersChaineGroupee());
  }
  MontreMemoires("Cliquez sur le numéro choisi pour mettre dans cette mémoire le contenu de p0",
                 BulleStockage, TFicheVersMem::SensStockage);
  Etat = EtatResultat;
  Memo1->setFocus();
}

void TFichePolonaise::BitBtnCMoinsClick(QObject*) {
  // After a push or a result p0 is already the editor's number, with every
  // digit where the editor may show it rounded.
  if (Etat != EtatEmpile && Etat != EtatResultat) {
    try {
      *Pile[0] = TMultiPrec(Memo1->Text());
      Memo1->SetText(Pile[0]->VersChaineGroupee());
    } catch (const std::exception&) {
    }
  }
  MontePile();
  if (MontreMemoires("Cliquez sur le numéro choisi pour rappeler cette mémoire dans p0",
                     BulleRappel, TFicheVersMem::SensRappel)) {
    if (const TMultiPrec* m = MemoireRappelee()) {
      *Pile[0] = *m;
      Memo1->SetText(Pile[0]->VersChaineArrondie(Parametres.NbDecimales));
      Etat = EtatResultat;
    }
  }
  Memo1->setFocus();
}
