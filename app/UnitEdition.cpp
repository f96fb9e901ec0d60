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

// --- Both windows -------------------------------------------------------------

void TFicheCalcul::FormKeyPress(QObject*, QChar& Key) {
  if (HorsApercu(Key)) return;
  const char16_t c = Key.unicode();
  if (c == carRetourArriere) EffaceAuCurseur();
  else if (c == ',') ToucheChiffre(csVirgule);
  else if (c >= '0' && c <= '9') ToucheChiffre(c - '0');
  else ToucheCaractere(c);
  Key = QChar();
  FControles.Editeur->setFocus();
}

void TFicheCalcul::RemplaceTexte(const QString& s, TRelecture Relecture, int Curseur) {
  TMultiPrec& x = Nombre();
  if (Relecture == TRelecture::LitEtSignale && !s.isEmpty()) x.AffecteChaine(TexteUtf8(s));
  if (Relecture == TRelecture::LitPuisEcrit) {
    try {
      x.AffecteChaine(TexteUtf8(s));
    } catch (const std::exception&) {
      return;
    }
  }
  FControles.Editeur->SetText(TexteUtf8(s));
  if (Curseur >= 0) FControles.Editeur->SetSelStart(Curseur);
  if (Relecture == TRelecture::EcritPuisLit) LitSansErreur(x, s);
}

void TFicheCalcul::EffaceAuCurseur() {
  QString s = FControles.Editeur->toPlainText();
  const int c = FControles.Editeur->SelStart();
  RemplaceTexte(s, FParticularites.RetourArriere, c >= 1 ? SupprimeAvant(s, c) : -1);
}

void TFicheCalcul::EffaceDernier() {
  const QString s = FControles.Editeur->toPlainText();
  if (AuPlusUnCaractere(s)) RemplaceTexte(QString(), TRelecture::EcritPuisLit);
  else RemplaceTexte(SansDernier(s), FParticularites.EffaceDernier);
}

// The auto-repeat of the delete-last key: one deletion, the pending
// messages, the delay, the pending messages again, until the release. It
// also ends when the window is hidden (closed, or the mode switched), since
// the key can then no longer be held, or destroyed.
void TFicheCalcul::RepeteEffacement() {
  QPointer<TFicheCalcul> garde(this);
  // A release handled before the loop began (it starts once the key took
  // its press) stops it after one turn.
  auto* touche = qobject_cast<QAbstractButton*>(FBoutonEffacement);
  ArretRepetition =
      !(touche && touche->isDown()) && QGuiApplication::mouseButtons() == Qt::NoButton;
  for (;;) {
    EffaceDernier();
    QCoreApplication::processEvents();
    if (!garde) return;
    Pause(DelaiRepetition);
    QCoreApplication::processEvents();
    if (!garde || ArretRepetition || !isVisible()) return;
  }
}

void TFicheCalcul::BitBtnFlGClick(QObject*) { FControles.Editeur->setFocus(); }
void TFicheCalcul::BitBtnFlGMouseDown(QObject*) { RepeteEffacement(); }
void TFicheCalcul::BitBtnFlGMouseUp(QObject*) { ArretRepetition = true; }
void TFicheCalcul::Memo1Change(QObject*) {
  EditeurValide = !FControles.Editeur->toPlainText().isEmpty();
}

// --- Algebraic window --------------------------------------------------------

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
