/*
 * Shows the ten registers so that the user can store a number in them, recall one or clear them.
 * Prepare must precede each showing, as it sets the mode and the field texts; the showing then
 * runs FormActivate, which resets the choice and the pending changes. In storage mode changes wait
 * in TextesMemoires and Modifiees until ButtonOKClick writes them to the registers. In recall mode
 * a register button sets MemoireChoisie and closes the window, and clearing acts on the registers
 * at once.
 */
#include "UnitMem.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include "Editeur.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "UnitInit.h"
#include "UnitNaive.h"

const QColor TFicheVersMem::Noir(Qt::black);
const QColor TFicheVersMem::Rouge(Qt::red);

namespace {

// Carries the result that a click proposes: Prepare sets it on the register buttons and Clic reads
// it.
const char* const ProprieteResultat = "ModalResult";

// A control without a "Tag" property gives 0, which EstRegistre refuses, so the handlers then do
// nothing.
int32_t NumeroDe(const QObject* Controle) {
  return Controle ? Controle->property("Tag").toInt() : 0;
}

bool EstRegistre(int32_t n) { return n >= 1 && n <= 10; }

}  // namespace

TFicheVersMem::TFicheVersMem(QWidget* Parent) : TFicheModale(Parent) {
  setupUi(this);
  setObjectName(QStringLiteral("FicheVersMem"));
  BordureSimple(536, 351);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Effacerlammoire1 = PopupMenu1->addAction(QString());
  Effacerlammoire1->setObjectName(QStringLiteral("Effacerlammoire1"));
  Copier1 = PopupMenu1->addAction(QString());
  Copier1->setObjectName(QStringLiteral("Copier1"));
  connect(Effacerlammoire1, &QAction::triggered, this,
          [this] { Protege([this] { Effacerlammoire1Click(Effacerlammoire1); }); });
  connect(Copier1, &QAction::triggered, this,
          [this] { Protege([this] { Copier1Click(Copier1); }); });

  // Must run before the loop below, which connects the buttons and fields through the arrays that
  // FormCreate fills.
  Protege([this] { FormCreate(this); });

  for (int i = 1; i <= 10; ++i) {
    QPushButton* b = Boutons[i];
    connect(b, &QPushButton::clicked, this, [this, b] { Clic(b, &TFicheVersMem::Button1Click); });
    for (QWidget* w : {static_cast<QWidget*>(b), static_cast<QWidget*>(Editions[i])}) {
      w->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& p) {
        // The number and the menu texts are set before the menu opens, so that they match the
        // control under the pointer.
        Protege([this, w] { Edit1ContextPopup(w); });
        PopupMenu1->popup(w->mapToGlobal(p));
      });
    }
  }
  connect(ButtonOK, &QPushButton::clicked, this,
          [this] { Clic(ButtonOK, &TFicheVersMem::ButtonOKClick); });
  connect(ButtonEffaceTout, &QPushButton::clicked, this,
          [this] { Clic(ButtonEffaceTout, &TFicheVersMem::ButtonEffaceToutClick); });
  connect(BtnQuitAbandon, &QPushButton::clicked, this, [this] { Clic(BtnQuitAbandon, nullptr); });
}

// ModalResult is loaded from the button before the handler runs, so the handler can override it:
// mrNone keeps the window open, any other value closes it. A null handler just closes with the
// button's own result. The visibility test avoids ending a window that was closed while the
// handler ran.
void TFicheVersMem::Clic(QPushButton* Bouton, void (TFicheVersMem::*Gestionnaire)(QObject*)) {
  ModalResult = Bouton->property(ProprieteResultat).toInt();
  if (Gestionnaire) Protege([&] { (this->*Gestionnaire)(Bouton); });
  if (ModalResult != mrNone && isVisible()) done(ModalResult);
}

void TFicheVersMem::DefinitCouleur(QLineEdit* Edition, const QColor& Couleur) {
  QPalette p = Edition->palette();
  p.setColor(QPalette::Text, Couleur);
  Edition->setPalette(p);
}

QColor TFicheVersMem::Couleur(const QLineEdit* Edition) {
  return Edition->palette().color(QPalette::Text);
}

void TFicheVersMem::FormCreate(QObject*) {
  QLineEdit* const editions[] = {Edit1, Edit2, Edit3, Edit4, Edit5,
                                 Edit6, Edit7, Edit8, Edit9, Edit10};
  QPushButton* const boutons[] = {Button1, Button2, Button3, Button4, Button5,
                                  Button6, Button7, Button8, Button9, Button10};
  for (int i = 1; i <= 10; ++i) {
    Editions[i] = editions[i - 1];
    Boutons[i] = boutons[i - 1];
  }
}

void TFicheVersMem::Prepare(const std::string& Titre, const std::string& BulleAbandon,
                            int32_t Sens) {
  setWindowTitle(TexteQt(Titre));
  BtnQuitAbandon->setToolTip(TexteQt(BulleAbandon));
  SensTransfert = Sens;
  if (Sens == SensStockage) {
    BtnQuitAbandon->setText(QStringLiteral("Abandon"));
    ButtonOK->setVisible(true);
  } else {
    ButtonOK->setVisible(false);
    // The value stays on the buttons when storage mode follows, without effect there, because
    // Button1Click sets ModalResult to mrNone.
    for (int i = 1; i <= 10; ++i) Boutons[i]->setProperty(ProprieteResultat, mrOk);
  }
  for (int i = 1; i <= 10; ++i) {
    DefinitCouleur(Editions[i], Noir);
    Editions[i]->setText(TexteQt(Memoires[i]->VersChaineArrondie(Parametres.NbDecimales)));
  }
}

void TFicheVersMem::showEvent(QShowEvent* Evenement) {
  TFicheModale::showEvent(Evenement);
  // Spontaneous show events come from the window system, for example after minimising; resetting
  // then would lose the pending changes.
  if (!Evenement->spontaneous()) Protege([this] { FormActivate(this); });
}

void TFicheVersMem::FormActivate(QObject*) {
  ModalResult = mrNone;
  // 0 means that no register is chosen, so a caller's test for 1 to 10 fails until a button is
  // clicked.
  MemoireChoisie = 0;
  for (int i = 1; i <= 10; ++i) {
    TextesMemoires[i] = Memoires[i]->VersChaineGroupee();
    Modifiees[i] = false;
  }
}

// Shared by the ten register buttons, which differ by their number. Storing goes through p0: in
// algebraic mode the editor's number is first put there, otherwise p0 is used as it stands.
void TFicheVersMem::Button1Click(QObject* Sender) {
  const int32_t k = NumeroDe(Sender);
  if (!EstRegistre(k)) return;
  if (SensTransfert == SensStockage) {
    ModalResult = mrNone;
    DefinitCouleur(Editions[k], Rouge);
    if (Parametres.ModeAlgebrique == 1 && FicheNaive) {
      // Converted into a local first, so that a text that is not a number leaves p0 unchanged.
      const TMultiPrec valeur(FicheNaive->Memo1->Text());
      *Pile[0] = valeur;
    }
    const std::string texte = Pile[0]->VersChaineArrondie(Parametres.NbDecimales);
    Editions[k]->setText(TexteQt(texte));
    // Only the pending text changes here; ValideMemoires turns it into the register's number.
    TextesMemoires[k] = texte;
    Modifiees[k] = true;
  } else {
    MemoireChoisie = k;
    ModalResult = mrOk;
  }
}

// A register is read back only when the user changed it: its field shows it
// rounded, and one that shows as "0" may hold digits beyond those shown.
void TFicheVersMem::ValideMemoires() {
  for (int i = 1; i <= 10; ++i)
    if (Modifiees[i]) Memoires[i]->AffecteChaine(TextesMemoires[i]);
}

// Clears the field and the pending text, not the register: the callers decide when that changes.
void TFicheVersMem::Efface(int32_t n) {
  Editions[n]->setText(QStringLiteral("0"));
  TextesMemoires[n].assign(1, '0');
  Modifiees[n] = true;
}

void TFicheVersMem::ButtonOKClick(QObject*) {
  ValideMemoires();
  ModalResult = mrOk;
}

void TFicheVersMem::ButtonEffaceToutClick(QObject*) {
  if (!DemandeConfirmation("Voulez-vous vraîment effacer toutes les mémoires ?")) return;
  for (int i = 1; i <= 10; ++i) {
    DefinitCouleur(Editions[i], Rouge);
    Efface(i);
  }
  // Recall mode has no OK button, so the zeros are written now, and mrCancel tells the caller that
  // nothing was recalled. In storage mode they wait for OK.
  if (SensTransfert != SensStockage) {
    ValideMemoires();
    ModalResult = mrCancel;
  }
}

void TFicheVersMem::Edit1ContextPopup(QObject* Sender) {
  const int32_t n = NumeroDe(Sender);
  // Kept for the two menu actions, which receive the action and not the control that was clicked.
  MemoireSelectionnee = n;
  Effacerlammoire1->setText(QStringLiteral("Effacer la mémoire N°") + QString::number(n));
  Copier1->setText(QStringLiteral("&Copier la mémoire N°") + QString::number(n) +
                   QStringLiteral(" dans le presse-papier"));
}

// In recall mode, where no "OK" commits, the register is cleared at once.
void TFicheVersMem::Effacerlammoire1Click(QObject*) {
  const int32_t n = MemoireSelectionnee;
  if (!EstRegistre(n)) return;
  Efface(n);
  if (SensTransfert != SensStockage) Memoires[n]->Create();
}

void TFicheVersMem::Copier1Click(QObject*) {
  const int32_t n = MemoireSelectionnee;
  if (!EstRegistre(n)) return;
  VidePressePapier();
  // Takes the number from the register itself, as the field shows it rounded to NbDecimales.
  EcritPressePapier(Memoires[n]->VersChaineGroupee());
}
