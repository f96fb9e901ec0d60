#include "FicheCalcul.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QFont>
#include <QLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMetaObject>
#include <QTimer>

#include "ColorBtn.h"
#include "Platform.h"

int32_t Tag(const QObject* Controle) {
  return Controle ? Controle->property("Tag").toInt() : 0;
}

// The key pictures live in a static library: their resource is registered here.
static void ChargeImagesTouches() { Q_INIT_RESOURCE(Touches); }

TFicheCalcul::TFicheCalcul(QWidget* Parent) : QMainWindow(Parent) {
  // The layouts name the Windows font; the nearest one here stands for it.
  static const bool substituee = [] {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "DejaVu Sans Condensed",
                                                 "Liberation Sans", "DejaVu Sans"});
    ChargeImagesTouches();
    return true;
  }();
  (void)substituee;
}

void TFicheCalcul::CentreEtRemplitDecimales(QComboBox* Decimales) {
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const QRect cadre = frameGeometry();
  move((ecran.width() - cadre.width()) / 2, (ecran.height() - cadre.height()) / 2);
  QStringList textes;
  textes.reserve(5001);
  for (int i = 0; i <= 5000; ++i) textes.append(QString::number(i));
  const QSignalBlocker bloque(Decimales);
  const QString texte = Decimales->currentText();
  Decimales->addItems(textes);
  Decimales->setEditText(texte);
}

void TFicheCalcul::PrepareFenetre() {
  // Single border, not resizable, no maximise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  if (QWidget* c = centralWidget()) {
    if (QWidget* p = c->findChild<QWidget*>("Panel1")) c->setFixedSize(p->size());
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFicheCalcul::RelieControles(QWidget* BoutonAbandon) {
  FBoutonAbandon = BoutonAbandon;
  // Each control names its click handler; the handler receives the control.
  auto relie = [this](QObject* controle, auto signal) {
    const QByteArray nom = controle->property("OnClick").toByteArray();
    if (nom.isEmpty()) return;
    connect(static_cast<typename QtPrivate::FunctionPointer<decltype(signal)>::Object*>(controle),
            signal, this, [this, controle, nom] {
              QMetaObject::invokeMethod(this, nom.constData(), Q_ARG(QObject*, controle));
            });
  };
  for (QAbstractButton* b : findChildren<QAbstractButton*>()) relie(b, &QAbstractButton::clicked);
  for (TColorBtn* b : findChildren<TColorBtn*>()) relie(b, &TColorBtn::OnClick);
  for (QAction* a : findChildren<QAction*>()) {
    const QByteArray nom = a->property("OnClick").toByteArray();
    if (nom.isEmpty()) continue;
    // A menu item does not check itself: its handler sets its check.
    connect(a, &QAction::triggered, this, [this, a, nom] {
      if (a->isCheckable()) {
        const QSignalBlocker bloque(a);
        a->setChecked(!a->isChecked());
      }
      QMetaObject::invokeMethod(this, nom.constData(), Q_ARG(QObject*, a));
    });
  }
  if (QWidget* fl = findChild<QWidget*>("BitBtnFlG")) FBoutonEffacement = fl;
  InstalleFiltre(this);
  for (QWidget* w : findChildren<QWidget*>()) InstalleFiltre(w);
}

void TFicheCalcul::InstalleFiltre(QWidget* w) { w->installEventFilter(this); }

// User input that a running calculation refuses.
static bool EstSaisie(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

bool TFicheCalcul::eventFilter(QObject* Objet, QEvent* Evenement) {
  if (FCalculsEnCours > 0 && Objet != FBoutonAbandon && EstSaisie(Evenement->type())) {
    if (Evenement->type() == QEvent::ShortcutOverride) Evenement->accept();
    return true;
  }
  switch (Evenement->type()) {
    case QEvent::ShortcutOverride: {
      // The menu's Ctrl+C and Ctrl+V win over the controls' own.
      auto* k = static_cast<QKeyEvent*>(Evenement);
      if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)) {
        k->ignore();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(Evenement);
      const QString t = k->text();
      if (t.isEmpty()) break;  // keys that type no character keep their meaning
      QChar c = t.at(0);
      ToucheClavier(c);
      if (c.isNull()) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (Objet == FBoutonEffacement)
        // The repeat loop runs once the key has taken its press.
        QTimer::singleShot(0, this, [this] { AppuiEffacement(); });
      break;
    case QEvent::MouseButtonRelease:
      if (Objet == FBoutonEffacement) RelacheEffacement();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(Objet, Evenement);
}

void TFicheCalcul::CurseursCalcul() {
  for (QWidget* w : findChildren<QWidget*>()) w->setCursor(Qt::WaitCursor);
  if (FBoutonAbandon) FBoutonAbandon->unsetCursor();
}

void TFicheCalcul::CurseursNormaux() {
  for (QWidget* w : findChildren<QWidget*>()) w->unsetCursor();
}

void TFicheCalcul::closeEvent(QCloseEvent* Evenement) {
  if (FCalculsEnCours > 0) {
    // Closed in the middle of a calculation: it closes once that has unwound.
    FFermetureDemandee = true;
    Evenement->ignore();
    return;
  }
  if (!FFerme) {
    FFerme = true;
    Fermeture();
  }
  QMainWindow::closeEvent(Evenement);
}

TCalculEnCours::TCalculEnCours(TFicheCalcul* Fiche) : FFiche(Fiche) {
  ++Fiche->FCalculsEnCours;
  Fiche->CurseursCalcul();
  DebutCalcul(Fiche);
}

TCalculEnCours::~TCalculEnCours() {
  FinCalcul();
  if (!FFiche) return;
  TFicheCalcul* f = FFiche;
  if (--f->FCalculsEnCours > 0) return;
  f->CurseursNormaux();
  if (f->FFermetureDemandee) {
    f->FFermetureDemandee = false;
    QTimer::singleShot(0, f, [f] { f->close(); });
  }
}
