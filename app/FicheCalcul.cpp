/*
 * Makes a laid-out calculator window work: its controls are found by name, tied to handlers and
 * watched by one event filter. Construit sets this up and has to run before the window is shown,
 * because the handlers go through FControles. Option handlers write into Parametres, and
 * FormActivate reads it back at a showing, which keeps the two windows in step. TCalculEnCours
 * counts the calculations under way; while the count is above zero, the filter drops input and
 * closeEvent puts the close off.
 */
#include "FicheCalcul.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMetaMethod>
#include <QMetaObject>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

#include <stdexcept>
#include <string>

#include "Bibliotheque.h"
#include "ColorBtn.h"
#include "Editeur.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
#include "SysUtils.h"
#include "UnitBezout.h"
#include "UnitConversion.h"
#include "UnitDiviseurs.h"
#include "UnitInit.h"
#include "UnitMem.h"
#include "UnitaPropos.h"

// A control without the property yields an invalid QVariant, whose toInt is 0, so it reads the
// same as a null pointer.
int32_t Tag(const QObject* Controle) {
  return Controle ? Controle->property("Tag").toInt() : 0;
}

// The key pictures live in a static library: their resource is registered here.
static void ChargeImagesTouches() { Q_INIT_RESOURCE(Touches); }

TFicheCalcul::TFicheCalcul(QWidget* Parent) : QMainWindow(Parent) {
  // The static local registers the pictures once per process, when the first window is built.
  static const bool chargees = (ChargeImagesTouches(), true);
  (void)chargees;
  // Once the window manager has framed the window: centred and the secondary
  // windows placed again by its outer size.
  SuitCadre(this, [this] {
    RecentreFenetre(this);
    // Both calculators move the same secondary windows, so a hidden one must not pull them to its
    // own place.
    if (isVisible()) PlaceFenetresSecondaires();
  });
}

void TFicheCalcul::CentreEtRemplitDecimales(QComboBox* Decimales) {
  CentreFenetre(this);
  QStringList textes;
  textes.reserve(MaxDecimales + 1);
  for (int i = 0; i <= MaxDecimales; ++i) textes.append(QString::number(i));
  // Filling an empty combo selects its first row and changes its text to "0". Unblocked, that
  // signal would reach CBDecimalesChange and overwrite the setting, which is also why the text is
  // saved before addItems and put back after.
  const QSignalBlocker bloque(Decimales);
  const QString texte = Decimales->currentText();
  Decimales->addItems(textes);
  const int i = Decimales->findText(texte);
  if (i >= 0) Decimales->setCurrentIndex(i);
  else Decimales->setEditText(texte);
}

void TFicheCalcul::PrepareFenetre() {
  // Single border, not resizable, no maximise box.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The size constraint below makes the window follow its content, so the central widget first
  // takes the exact size of Panel1.
  if (QWidget* c = centralWidget()) {
    if (QWidget* p = c->findChild<QWidget*>("Panel1")) c->setFixedSize(p->size());
  }
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
}

template <class T>
void TrouveControle(const QObject* Fiche, T*& Controle, const char* Nom) {
  // The search covers all descendants and checks the type too: a control with the right name but
  // another class counts as absent.
  Controle = Fiche->findChild<T*>(Nom);
  if (!Controle)
    throw std::logic_error(std::string(Fiche->metaObject()->className()) + " n'a pas de " + Nom);
}

void TFicheCalcul::Construit(TControlesCadre Controles, const TParticularites& Particularites) {
  PrepareFenetre();
  TrouveControle(this, Controles.NonArrondi, "ChBNonArrondi");
  TrouveControle(this, Controles.Decimales, "CBDecimales");
  TrouveControle(this, Controles.Hyperbolique, "CBHyperbolique");
  TrouveControle(this, Controles.GroupeTrigo, "LMDGroupBox2");
  TrouveControle(this, Controles.Editeur, "Memo1");
  TrouveControle(this, Controles.ModeAlgebrique, "Classique1");
  TrouveControle(this, Controles.ModePolonaise, "Notationpolonaiseinverse1");
  TrouveControle(this, Controles.BoutonAbandon, "BitBtnAbandonCalcul");
  // Stored before any signal is connected, since the handlers and FormCreate read FControles.
  // Radian, Degre and ToucheParDefaut are not searched for here: they come filled in by the
  // caller.
  FControles = Controles;
  FParticularites = Particularites;
  RelieControles(Controles.BoutonAbandon);
  TEditeur* editeur = Controles.Editeur;
  connect(editeur, &QPlainTextEdit::textChanged, this, [this, editeur] {
    FSuiteDecimales = false;  // any other text shown ends a run of lowered decimals
    Protege([this, editeur] { Memo1Change(editeur); });
  });
  QComboBox* decimales = Controles.Decimales;
  connect(decimales, &QComboBox::editTextChanged, this, [this, decimales] {
    // An unusable text is reported here by Protege; SuitDecimales then meets the same text and
    // quietly leaves the list alone.
    Protege([this, decimales] { CBDecimalesChange(decimales); });
    SuitDecimales();
  });
  // FormCreate is virtual: called from this class's constructor it would not reach a derived
  // window's version.
  Protege([this] { FormCreate(this); });
}

std::function<void()> TFicheCalcul::Gestionnaire(QObject* Controle) {
  const QByteArray nom = Controle->property("OnClick").toByteArray();
  if (nom.isEmpty()) return {};
  const QMetaObject* meta = metaObject();
  // The property "Button0Click" becomes the signature "Button0Click(QObject*)". metaObject() is
  // virtual, so slots declared by the derived window are found as well.
  const int i = meta->indexOfMethod(nom + "(QObject*)");
  if (i < 0)
    throw std::logic_error(std::string(meta->className()) + " n'a pas de gestionnaire " +
                           nom.toStdString() + " pour " + TexteUtf8(Controle->objectName()));
  const QMetaMethod methode = meta->method(i);
  return [this, methode, Controle] {
    // The direct call completes the handler inside Protege, before the click signal returns.
    Protege([&] { methode.invoke(this, Qt::DirectConnection, Q_ARG(QObject*, Controle)); });
  };
}

void TFicheCalcul::RelieControles(QWidget* BoutonAbandon) {
  FBoutonAbandon = BoutonAbandon;
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (auto appel = Gestionnaire(b)) connect(b, &QAbstractButton::clicked, this, appel);
  for (TColorBtn* b : findChildren<TColorBtn*>())
    if (auto appel = Gestionnaire(b)) connect(b, &TColorBtn::OnClick, this, appel);
  for (QAction* a : findChildren<QAction*>()) {
    connect(a, &QAction::triggered, this, [a, appel = Gestionnaire(a)] {
      // A menu item does not check itself: only its handler sets its check.
      if (a->isCheckable()) {
        const QSignalBlocker bloque(a);
        // Qt has already toggled the item when triggered arrives, so this toggles it back,
        // silently. BasculeBezout relies on it: an unchecked item is seen unchecked, and its
        // inversion then checks it.
        a->setChecked(!a->isChecked());
      }
      if (appel) appel();
    });
  }
  if (QWidget* fl = findChild<QWidget*>("BitBtnFlG")) FBoutonEffacement = fl;
  InstalleFiltre(this);
  // Qt consults the filters of the object that receives an event, so each child needs its own
  // installation. A widget created later is not covered until InstalleFiltre is called for it.
  for (QWidget* w : findChildren<QWidget*>()) InstalleFiltre(w);
}

void TFicheCalcul::InstalleFiltre(QWidget* w) { w->installEventFilter(this); }

// User input that a running calculation refuses.
static bool EstSaisie(QEvent::Type t) {
  // Close, paint and mouse-move events are not listed, so they still get through during a
  // calculation; a close then reaches closeEvent, which defers it.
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
  // The release of the delete-last key is not refused: it ends its repeat.
  const bool relacheEffacement =
      Objet == FBoutonEffacement && Evenement->type() == QEvent::MouseButtonRelease;
  if (FCalculsEnCours > 0 && Objet != FBoutonAbandon && !relacheEffacement &&
      EstSaisie(Evenement->type())) {
    // An accepted override tells Qt to deliver the key as a plain key press rather than a
    // shortcut, and that press is then refused in turn.
    if (Evenement->type() == QEvent::ShortcutOverride) Evenement->accept();
    return true;
  }
  switch (Evenement->type()) {
    case QEvent::ShortcutOverride: {
      // The menu's Ctrl+C and Ctrl+V win over the controls' own.
      auto* k = static_cast<QKeyEvent*>(Evenement);
      if (k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste)) {
        // Ignoring the override and stopping it here keeps the text field from claiming the keys,
        // so Qt goes on to look for a matching shortcut.
        k->ignore();
        return true;
      }
      break;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(Evenement);
      const QString t = k->text();
      if (t.isEmpty()) break;  // keys that type no character keep their meaning
      // Space works the focused key, check box or radio button itself.
      if (t == QLatin1String(" ")) {
        auto* bouton = qobject_cast<QAbstractButton*>(Objet);
        if (bouton && bouton->hasFocus()) break;
      }
      // FormKeyPress receives this copy by reference and sets it to null to consume the key. Any
      // other value lets the original event go on unchanged, even if the handler altered the
      // character.
      QChar c = t.at(0);
      bool echec = true;
      Protege([&] {
        FormKeyPress(this, c);
        echec = false;
      });
      // A routine that failed drops the character all the same.
      if (echec || c.isNull()) return true;
      break;
    }
    case QEvent::MouseButtonPress:
    // The second press of a fast pair arrives as a double click, so it has to start a deletion as
    // well.
    case QEvent::MouseButtonDblClick:
      if (Objet == FBoutonEffacement)
        // The repeat loop runs once the key has taken its press.
        QTimer::singleShot(0, this, [this] {
          Protege([this] { BitBtnFlGMouseDown(FBoutonEffacement); });
        });
      break;
    case QEvent::MouseButtonRelease:
      if (Objet == FBoutonEffacement) Protege([this] { BitBtnFlGMouseUp(FBoutonEffacement); });
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(Objet, Evenement);
}

void TFicheCalcul::CurseursCalcul() {
  CurseursFenetre(this, TCurseur::Sablier, FBoutonAbandon);
}

void TFicheCalcul::CurseursNormaux() { CurseursFenetre(this, TCurseur::Defaut); }

void TFicheCalcul::showEvent(QShowEvent* Evenement) {
  QMainWindow::showEvent(Evenement);
  // A spontaneous show comes from the window system, such as a restore after minimising; it must
  // not reset Etat or reload the options.
  if (!Evenement->spontaneous()) Protege([this] { FormActivate(this); });
}

void TFicheCalcul::FormCreate(QObject*) {
  DefinitFichierAide(CheminTravail("ZentabAide.hlp"));
  CentreEtRemplitDecimales(FControles.Decimales);
}

void TFicheCalcul::FormActivate(QObject*) {
  FControles.ModePolonaise->setChecked(FParticularites.Polonaise);
  FControles.ModeAlgebrique->setChecked(!FParticularites.Polonaise);
  ChargeOptions();
  // Nine decimals are carried beyond those shown: 20 shown gives a working precision of 29.
  Precision() = Parametres.NbDecimales + 9;
  Etat = EtatInitial;
  FControles.ToucheParDefaut->setFocus();
}

// A handler still running when the window closes ends without touching freed
// objects: the window's numbers live as long as the window.
void TFicheCalcul::FormClose(QObject*) {
  // Lets a running repeat of the delete-last key come to its end.
  ArretRepetition = true;
  if (FicheInit) FicheInit->close();
}

void TFicheCalcul::CBDecimalesChange(QObject*) {
  const int32_t ancien = Parametres.NbDecimales;
  // LitDecimales throws on a bad text before anything is assigned, so the setting and the
  // precision keep their former values. Going from 20 to 10 rounds the number; going from 10 to 20
  // changes the precision alone.
  const int32_t n = LitDecimales();
  Parametres.NbDecimales = n;
  Precision() = n + 9;
  if (n < ancien && (FParticularites.ArrondiSansTexte || EditeurValide)) {
    AbaisseDecimales(n);
  }
}

void TFicheCalcul::Button0Click(QObject* Sender) {
  ToucheChiffre(Tag(Sender));
  FControles.Editeur->setFocus();
}

void TFicheCalcul::ChargeOptions() {
  const TControlesCadre& c = FControles;
  c.NonArrondi->setChecked(Parametres.ArrondiMinimum);
  // This can fire CBDecimalesChange, but with the value already in Parametres; n is then equal to
  // ancien and nothing is rounded.
  c.Decimales->setEditText(QString::number(Parametres.NbDecimales));
  SuitDecimales();
  {
    // Both buttons may end unchecked (an angle unit other than 0 and 1).
    c.Radian->setAutoExclusive(false);
    c.Degre->setAutoExclusive(false);
    c.Radian->setChecked(Parametres.UniteAngle == 0);
    c.Degre->setChecked(Parametres.UniteAngle == 1);
    c.Radian->setAutoExclusive(true);
    c.Degre->setAutoExclusive(true);
  }
  c.Hyperbolique->setChecked(Parametres.TrigoHyperbolique);
  // setChecked does not emit clicked, so CBHyperboliqueClick has not run and the angle group must
  // be updated explicitly.
  ActiveGroupeTrigo();
  PublieBoutonAbandon(FBoutonAbandon);
  PlaceFenetresSecondaires();
}

void TFicheCalcul::PlaceFenetresSecondaires() {
  const QRect f = frameGeometry();
  const int l = f.left(), t = f.top(), w = f.width(), h = f.height();
  auto place = [](QWidget* fenetre, int x, int y) {
    if (fenetre) fenetre->move(x, y);
  };
  // Offsets are integer fractions of the outer frame: at (100, 50) with a size of 600 by 700, this
  // window goes to (200, 150).
  place(FicheVersMem, l + w / 6, t + h / 7);
  place(FicheConversion, l + w / 3, t + h / 3);
  place(FicheDiviseurs, l + w / 3, t + h / 4);
  place(FicheBezout, l + 100, t + 130);
}

int32_t TFicheCalcul::LitDecimales() const {
  const int32_t n = StrToInt(TexteUtf8(FControles.Decimales->currentText()));
  if (n < 0 || n > MaxDecimales)
    throw Exception("Le nombre de décimales doit être compris entre 0 et " +
                    std::to_string(MaxDecimales));
  return n;
}

void TFicheCalcul::SuitDecimales() {
  QComboBox* c = FControles.Decimales;
  int32_t n;
  try {
    n = LitDecimales();
  } catch (const std::exception&) {
    return;
  }
  // Row n holds the text of n, so the number serves directly as the index.
  if (c->currentIndex() == n) return;
  // Selecting a row rewrites the field's text, which would otherwise start another round of
  // editTextChanged.
  const QSignalBlocker bloque(c);
  c->setCurrentIndex(n);
}

void TFicheCalcul::AbaisseDecimales(int32_t n) {
  TMultiPrec& x = Nombre();
  // x refers to the window's own number. A difference from FApresDecimales means something else
  // changed it since the last lowering, so a new run starts from the present value. Within a run,
  // going 20, 10, 5 rounds to 5 from the number as it was at 20.
  if (!FSuiteDecimales || x.Compare(FApresDecimales) != 0) FAvantDecimales = x;
  x = FAvantDecimales;
  x.Arrondit(n + 9);
  FControles.Editeur->SetText(x.VersChaineArrondie(n));
  FApresDecimales = x;
  // Must follow SetText, whose change event clears this flag through the lambda connected in
  // Construit.
  FSuiteDecimales = true;
}

void TFicheCalcul::ChBNonArrondiClick(QObject*) {
  Parametres.ArrondiMinimum = FControles.NonArrondi->isChecked();
}

void TFicheCalcul::RBTrigoClick(QObject*) {
  // With neither button checked, the stored unit stays as it is.
  if (FControles.Radian->isChecked()) Parametres.UniteAngle = 0;
  else if (FControles.Degre->isChecked()) Parametres.UniteAngle = 1;
}

void TFicheCalcul::CBHyperboliqueClick(QObject*) {
  Parametres.TrigoHyperbolique = FControles.Hyperbolique->isChecked();
  ActiveGroupeTrigo();
}

void TFicheCalcul::ActiveGroupeTrigo() {
  const bool actif = !FControles.Hyperbolique->isChecked();
  FControles.Radian->setEnabled(actif);
  FControles.Degre->setEnabled(actif);
  FControles.GroupeTrigo->setEnabled(actif);
}

void TFicheCalcul::Apropos1Click(QObject*) {
  if (FicheApropos) MontreModal(FicheApropos);
}

void TFicheCalcul::BitBtnAideClick(QObject*) { OuvreAide("Sommaire de l'aide"); }

// Just returns the focus to the editor; the abandon itself is detected by the library's poll of
// the published button.
void TFicheCalcul::BitBtnAbandonCalculClick(QObject*) { FControles.Editeur->setFocus(); }

void TFicheCalcul::PasseAuMode(QWidget* Autre, int32_t Mode) {
  // Written before show(), which runs the other window's FormActivate and so reloads its options.
  Parametres.ModeAlgebrique = Mode;
  Autre->move(pos());
  Autre->show();
  hide();
}

void TFicheCalcul::BasculeBezout(QAction* Mien, QAction* Autre) {
  const bool coche = !Mien->isChecked();
  Mien->setChecked(coche);
  // setChecked does not emit triggered, so the other window's handler does not run and invert the
  // option again.
  Autre->setChecked(coche);
  Parametres.AfficheBezout = coche;
}

bool TFicheCalcul::MontreConversion(int32_t& Sens) {
  if (MontreModal(FicheConversion) != mrOk) return false;
  Sens = FicheConversion->Sens;
  return true;
}

bool TFicheCalcul::MontreFacteursPremiers(TMultiPrec& x, int32_t D) {
  // Rounds the caller's number itself, and it stays rounded even when false is returned. With D =
  // 2, 11.999 becomes 12 and is accepted, while 11.99 is refused.
  x.Arrondit(D);
  if (!x.EstEntier() || x.Signe() <= 0) return false;
  FicheDiviseurs->Remplit(x);
  MontreModal(FicheDiviseurs);
  return true;
}

void TFicheCalcul::Copier1Click(QObject*) {
  EcritPressePapier(FControles.Editeur->Text());
}

void TFicheCalcul::BitBtnCollerClick(QObject*) {
  std::string texte;
  try {
    std::string t = LitPressePapier();
    const auto point = t.find('.');
    // The first point becomes the decimal comma, so "3.14" is read as "3,14". The editor is
    // written after the conversion has succeeded, so a failure leaves its text intact.
    if (point != std::string::npos) t[point] = ',';
    TMultiPrec nombre(t);
    texte = nombre.VersChaineGroupee();
  } catch (...) {
    throw Exception("Le presse-papier ne contient pas un nombre en multiprécision");
  }
  FControles.Editeur->SetText(texte);
}

void TFicheCalcul::closeEvent(QCloseEvent* Evenement) {
  if (FCalculsEnCours > 0) {
    // Closed in the middle of a calculation: it closes once that has unwound.
    FFermetureDemandee = true;
    Evenement->ignore();
    return;
  }
  FFermetureDemandee = false;
  // FormClose runs at the first close that goes through, and is not repeated by later ones.
  if (!FFerme) {
    FFerme = true;
    Protege([this] { FormClose(this); });
  }
  QMainWindow::closeEvent(Evenement);
}

TCalculEnCours::TCalculEnCours(TFicheCalcul* Fiche) : FFiche(Fiche) {
  // A count rather than a flag, so that calculations can nest.
  ++Fiche->FCalculsEnCours;
  Fiche->CurseursCalcul();
  DebutCalcul(Fiche);
}

TCalculEnCours::~TCalculEnCours() {
  FinCalcul();
  // The QPointer is null if the window was destroyed meanwhile; FinCalcul above still balances
  // DebutCalcul.
  if (!FFiche) return;
  TFicheCalcul* f = FFiche;
  // An inner calculation ending takes the count from 2 to 1 and leaves the hourglass and any
  // pending close to the outer one.
  if (--f->FCalculsEnCours > 0) return;
  f->CurseursNormaux();
  if (f->FFermetureDemandee) {
    // Posted to the event loop so the callers of this destructor can unwind first; with f as
    // context, the call is dropped if the window is destroyed.
    QTimer::singleShot(0, f, [f] { f->close(); });
  }
}
