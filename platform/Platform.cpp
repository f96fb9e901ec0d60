/*
 * Qt side of the calculator: message boxes, modal windows, event pumping during long calculations,
 * cursors, clipboard and the help window. Between DebutCalcul and FinCalcul, an application-wide
 * event filter records presses on the abandon button and requests to close the calculating window.
 * The calculation polls AbandonEnAttente, which pumps pending events at a limited rate and then
 * reads those records. Boxes, modal windows and help first ask a hook, which may answer in place
 * of the real display. Exceptions derived from std::exception that leave an event handler are
 * caught in TApplication::notify and shown as an error box. The state lives in globals of this
 * unit without locks, so it belongs to the GUI thread.
 */
#include "Platform.h"

#include <new>

#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

#include "Fichiers.h"

namespace {

// While empty, every request goes to the real window; DefinitCrochetModal with an empty function
// restores that state.
TCrochetModal CrochetModal;

// Asks the hook; true when it answered (the answer is in `reponse`).
bool DemandeAuCrochet(TGenreModal genre, const std::string& titre, const std::string& texte,
                      QWidget* fenetre, int& reponse) {
  if (!CrochetModal) return false;
  reponse = CrochetModal(TDemandeModale{genre, titre, texte, fenetre});
  // The hook may decline by returning ReponseReelle: the caller then shows the real window and
  // must ignore `reponse`, which has been overwritten all the same.
  return reponse != ReponseReelle;
}

// --- Throttled processing of pending events --------------------------------

using Horloge = std::chrono::steady_clock;
constexpr auto IntervalleTraitement = std::chrono::milliseconds(25);
constexpr unsigned AppelsParLecture = 128;  // calls between two readings of the clock
Horloge::time_point DernierTraitement;
// Starts one short of the limit so that the very first call reads the clock: 127 becomes 128,
// which is no longer below AppelsParLecture.
unsigned AppelsDepuisLecture = AppelsParLecture - 1;

// Cheap enough for an inner loop: 127 calls out of 128 just increment a counter. The 128th reads
// the clock, and events are processed only if 25 ms have passed since the last pass.
void TraitementLimite() {
  if (++AppelsDepuisLecture < AppelsParLecture) return;
  AppelsDepuisLecture = 0;
  const auto maintenant = Horloge::now();
  if (maintenant - DernierTraitement < IntervalleTraitement) return;
  // Stamped before the pass as well as after: a handler that polls in its turn finds a recent time
  // and does not start a nested pass at once.
  DernierTraitement = maintenant;
  QCoreApplication::processEvents();
  // Counted from the end of the pass, so that slow handlers do not use up the interval and leave
  // the calculation with no time of its own.
  DernierTraitement = Horloge::now();
}

// --- Calculation state and its event filter ----------------------------------

QPointer<QWidget> Bouton;          // the abandon button of the visible calculator window
// A QPointer, which turns null by itself if the window is destroyed during the calculation.
QPointer<QWidget> FenetreCalcul;   // window whose calculation runs
int ProfondeurCalcul = 0;
// Kept as a bare address that is compared with the caller's handle and not dereferenced, so it may
// outlive the widget.
void* BoutonPresse = nullptr;      // abandon button that got a press during the calculation
bool FermetureDemandee = false;

// The abandon button when `o` is it or lies inside it.
void* DansBouton(QObject* o) {
  if (!Bouton) return nullptr;
  // Climbs the parents, since a press may be delivered to a child of the button rather than to the
  // button itself.
  for (QObject* p = o; p; p = p->parent())
    if (p == Bouton) return Bouton;
  return nullptr;
}

// Left press, left release, left double click or right press.
bool EstPressionAbandon(QEvent* e) {
  const auto t = e->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
      t != QEvent::MouseButtonDblClick)
    return false;
  const auto b = static_cast<QMouseEvent*>(e)->button();
  if (b == Qt::LeftButton) return true;
  return b == Qt::RightButton && t == QEvent::MouseButtonPress;
}

// Installed on the application object, it sees the events of every object before they are
// delivered. It only takes notes: returning false lets each event go on to its target, so the
// button and the window still react as usual.
class TFiltreCalcul : public QObject {
public:
  bool eventFilter(QObject* cible, QEvent* e) override {
    if (ProfondeurCalcul == 0) return false;
    if (e->type() == QEvent::Close) {
      // Only the window given to the outermost DebutCalcul counts; closing another one, such as
      // the help window, does not stop the calculation.
      if (cible == FenetreCalcul.data()) FermetureDemandee = true;
    } else if (EstPressionAbandon(e)) {
      if (void* bouton = DansBouton(cible)) BoutonPresse = bouton;
    }
    return false;
  }
};

TFiltreCalcul* Filtre = nullptr;

void InstalleFiltre() {
  // Without an application object there is nothing to filter yet; DebutCalcul calls this again, so
  // the installation is merely postponed.
  if (Filtre || !qApp) return;
  Filtre = new TFiltreCalcul;
  Filtre->setParent(qApp);
  qApp->installEventFilter(Filtre);
}

// --- Modal showing of plain windows -----------------------------------------

const char* const ProprieteResultat = "ResultatModal";

// Ends the local loop of MontreModal on Hide rather than Close, so that a window hidden in any way
// releases its caller, while a refused close leaves the loop running.
class TFinModal : public QObject {
public:
  explicit TFinModal(QEventLoop* boucle) : Boucle(boucle) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide) Boucle->quit();
    return false;
  }
  QEventLoop* Boucle;
};

// --- The toolkit's own texts in French ----------------------------------------

// The texts that the toolkit shows in the calculator's boxes and menus (the
// buttons of the boxes, the context menus of the text fields and of the
// scroll bars), in French whatever the locale and without any file.
class TTextesFrancais : public QTranslator {
public:
  using QTranslator::QTranslator;
  // A QTranslator that has loaded no file reports itself empty; this one carries its texts in the
  // table below and must say otherwise.
  bool isEmpty() const override { return false; }
  QString translate(const char* contexte, const char* source, const char* = nullptr,
                    int = -1) const override {
    struct TTexte {
      const char* Contexte;
      const char* Source;
      const char* Francais;
    };
    static const TTexte textes[] = {
        {"QPlatformTheme", "&Yes", "&Oui"},
        {"QPlatformTheme", "&No", "&Non"},
        {"QWidgetTextControl", "&Undo", "&Annuler"},
        {"QWidgetTextControl", "&Redo", "&Rétablir"},
        {"QWidgetTextControl", "Cu&t", "Co&uper"},
        {"QWidgetTextControl", "&Copy", "Cop&ier"},
        {"QWidgetTextControl", "&Paste", "Co&ller"},
        {"QWidgetTextControl", "Delete", "Supprimer"},
        {"QWidgetTextControl", "Select All", "Tout sélectionner"},
        {"QWidgetTextControl", "Copy &Link Location", "Copier l'adresse du &lien"},
        {"QLineEdit", "&Undo", "&Annuler"},
        {"QLineEdit", "&Redo", "&Rétablir"},
        {"QLineEdit", "Cu&t", "Co&uper"},
        {"QLineEdit", "&Copy", "Cop&ier"},
        {"QLineEdit", "&Paste", "Co&ller"},
        {"QLineEdit", "Delete", "Supprimer"},
        {"QLineEdit", "Select All", "Tout sélectionner"},
        {"QScrollBar", "Scroll here", "Défiler jusqu'ici"},
        {"QScrollBar", "Top", "Haut"},
        {"QScrollBar", "Bottom", "Bas"},
        {"QScrollBar", "Page up", "Page précédente"},
        {"QScrollBar", "Page down", "Page suivante"},
        {"QScrollBar", "Scroll up", "Défiler vers le haut"},
        {"QScrollBar", "Scroll down", "Défiler vers le bas"},
        {"QScrollBar", "Left edge", "Bord gauche"},
        {"QScrollBar", "Right edge", "Bord droit"},
        {"QScrollBar", "Page left", "Page précédente"},
        {"QScrollBar", "Page right", "Page suivante"},
        {"QScrollBar", "Scroll left", "Défiler vers la gauche"},
        {"QScrollBar", "Scroll right", "Défiler vers la droite"},
        {"QShortcut", "Shift", "Maj"},
        {"QShortcut", "Del", "Suppr"},
    };
    if (!contexte || !source) return {};
    for (const TTexte& t : textes)
      if (std::strcmp(t.Contexte, contexte) == 0 && std::strcmp(t.Source, source) == 0)
        return QString::fromUtf8(t.Francais);
    // A null string means "no translation here": Qt then tries its other translators and finally
    // shows the source text.
    return {};
  }
};

// --- Help ---------------------------------------------------------------------

std::string CheminAide;
QPointer<QTextBrowser> Aide;
// 16 * 2^20 = 16,777,216 bytes, the size limit handed to the reader of the help file.
constexpr std::size_t MaxOctetsAide = 16 << 20;

// Looks through the character format of every text fragment, because scrollToAnchor returns
// nothing that would reveal an unknown name.
bool AncreExiste(const QTextDocument* doc, const QString& nom) {
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(nom)) return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------

QString TexteQt(const std::string& Texte) {
  return QString::fromUtf8(Texte.data(), qsizetype(Texte.size()));
}

std::string TexteUtf8(const QString& Texte) { return Texte.toUtf8().toStdString(); }

void DefinitCrochetModal(TCrochetModal crochet) { CrochetModal = std::move(crochet); }

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(TexteQt(TitreApplication()));
  // The layouts name the Windows font; the nearest one here stands for it.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("DejaVu Sans Condensed"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // Closing the last visible window must not end the main loop; TermineApplication does that
  // explicitly.
  setQuitOnLastWindowClosed(false);
  installTranslator(new TTextesFrancais(this));
  InstalleFiltre();
}

// The help window has no parent to delete it, and a widget must go while the QApplication still
// exists. The pointer is null if help was not opened, and deleting null does nothing.
TApplication::~TApplication() { delete Aide.data(); }

namespace {
// Shows a failure that left a handler; exhausted memory with the framework's
// own message.
void AfficheException(const std::exception& e) {
  AfficheErreur(dynamic_cast<const std::bad_alloc*>(&e) ? "Mémoire insuffisante" : e.what());
}
}  // namespace

// Qt does not support exceptions passing through its event loop, so they are stopped here, at the
// innermost delivery. The event is then reported as not handled.
bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    AfficheException(e);
  }
  return false;
}

namespace {
bool BouclePrincipale = false;
bool Terminee = false;
}  // namespace

int TApplication::Execute() {
  BouclePrincipale = true;
  const int r = exec();
  BouclePrincipale = false;
  return r;
}

// The flag is raised even when Execute is not running, so that code with its own loop can find out
// through ApplicationTerminee.
void TermineApplication() {
  Terminee = true;
  if (BouclePrincipale) QCoreApplication::quit();
}

bool ApplicationTerminee() { return Terminee; }

// Lowers the flag only; a main loop already told to quit is not resumed.
void AnnuleTerminaison() { Terminee = false; }

std::string TitreApplication() { return "Numerelle"; }

std::string AvecPointFinal(const std::string& message) {
  // In ASCII, letters and digits come after '.', while '!', ')' and '.' itself do not: "fichier"
  // gains a full stop, "trop grand !" stays as it is. The unsigned cast matters for a final
  // accented letter, whose last UTF-8 byte is above 127 and would be negative in a signed char.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void AfficheErreur(const std::string& message) {
  const std::string texte = AvecPointFinal(message);
  QMessageBox boite(QMessageBox::Critical, TexteQt(TitreApplication()), TexteQt(texte),
                    QMessageBox::Ok, QApplication::activeWindow());
  int reponse;
  // The box is built before the hook is asked, so that the hook can inspect it; once answered, it
  // is destroyed without having been shown.
  if (DemandeAuCrochet(TGenreModal::Erreur, TitreApplication(), texte, &boite, reponse)) return;
  CurseurEcranParDefaut();
  boite.exec();
}

void Protege(const std::function<void()>& corps) {
  try {
    corps();
  } catch (const std::exception& e) {
    AfficheException(e);
  }
}

bool DemandeConfirmation(const std::string& texte) {
  QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmation"), TexteQt(texte),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
  int reponse;
  // The hook answers with the mr codes, the real box with Qt's own button values, hence two
  // different comparisons.
  if (DemandeAuCrochet(TGenreModal::Confirmation, "Confirmation", texte, &boite, reponse))
    return reponse == mrYes;
  return boite.exec() == QMessageBox::Yes;
}

// A QDialog runs its own modal loop. A plain widget has none, so it is shown application-modal and
// a local event loop waits until it is hidden; the result travels through a dynamic property
// written by FermeModal.
int MontreModal(QWidget* fenetre) {
  int reponse;
  if (DemandeAuCrochet(TGenreModal::Fenetre, TexteUtf8(fenetre->windowTitle()),
                       TexteUtf8(fenetre->objectName()), fenetre, reponse))
    return reponse;
  if (auto* d = qobject_cast<QDialog*>(fenetre)) return d->exec();
  // Reset first, so that a window closed by its title bar gives mrNone and not the result of an
  // earlier showing.
  fenetre->setProperty(ProprieteResultat, mrNone);
  // Set before show(), as a change of modality has no effect on a window already visible.
  fenetre->setWindowModality(Qt::ApplicationModal);
  QEventLoop boucle;
  TFinModal fin(&boucle);
  fenetre->installEventFilter(&fin);
  fenetre->show();
  boucle.exec();
  fenetre->removeEventFilter(&fin);
  fenetre->setWindowModality(Qt::NonModal);
  return fenetre->property(ProprieteResultat).toInt();
}

void FermeModal(QWidget* fenetre, int resultat) {
  if (auto* d = qobject_cast<QDialog*>(fenetre)) {
    d->done(resultat);
    return;
  }
  // Stored before close(), which hides the window and thereby lets MontreModal return and read it.
  fenetre->setProperty(ProprieteResultat, resultat);
  fenetre->close();
}

int LargeurEcran() {
  auto* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->geometry().width() : 0;
}

int HauteurEcran() {
  auto* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->geometry().height() : 0;
}

namespace {

const char* const ProprieteCentre = "PositionCentree";

// Calls `suite` when the outer size of the window, frame included, changes. The frame is often
// known only once the window system has decorated the window, after show; plain moves are ignored.
class TSuiviCadre : public QObject {
public:
  TSuiviCadre(QWidget* fenetre, std::function<void()> suite)
      : QObject(fenetre), Fenetre(fenetre), Suite(std::move(suite)),
        Taille(fenetre->frameGeometry().size()) {}
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == Fenetre && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                             e->type() == QEvent::Show)) {
      const QSize taille = Fenetre->frameGeometry().size();
      if (taille != Taille) {
        // Updated before the call: if `suite` moves the window, the filter is entered again, finds
        // the same size and stops there.
        Taille = taille;
        Suite();
      }
    }
    return false;
  }
private:
  QWidget* Fenetre;
  std::function<void()> Suite;
  QSize Taille;
};

}  // namespace

// Centres the window with its frame: on a 1920 x 1080 screen, an 800 x 600 frame goes to (560,
// 240). The point is remembered for RecentreFenetre.
void CentreFenetre(QWidget* fenetre) {
  const QSize cadre = fenetre->frameGeometry().size();
  const QPoint p((LargeurEcran() - cadre.width()) / 2, (HauteurEcran() - cadre.height()) / 2);
  fenetre->move(p);
  fenetre->setProperty(ProprieteCentre, p);
}

void RecentreFenetre(QWidget* fenetre) {
  const QVariant p = fenetre->property(ProprieteCentre);
  // A window that no longer stands where CentreFenetre put it, for instance because the user
  // dragged it, is left alone.
  if (p.isValid() && p.toPoint() == fenetre->pos()) CentreFenetre(fenetre);
}

void SuitCadre(QWidget* fenetre, std::function<void()> suite) {
  // The tracker is a child of the window and is deleted with it.
  fenetre->installEventFilter(new TSuiviCadre(fenetre, std::move(suite)));
}

// ---------------------------------------------------------------------------

void ProcessMessages() { TraitementLimite(); }

void DefinitBoutonAbandon(QWidget* bouton) { Bouton = bouton; }

QWidget* BoutonAbandon() { return Bouton; }

// Events are pumped first, since it is during that pass that the filter can record a press or a
// close. A close request stops the calculation whatever the handle; a press counts only for the
// button whose address is `handle`, and a null handle matches nothing.
bool AbandonEnAttente(void* handle) {
  TraitementLimite();
  if (ProfondeurCalcul == 0) return false;
  return FermetureDemandee || (BoutonPresse && BoutonPresse == handle);
}

void DebutCalcul(QWidget* fenetre) {
  InstalleFiltre();
  // Calculations may nest: only the outermost one clears the records, otherwise an inner start
  // would lose a press already made. Each call needs its FinCalcul.
  if (ProfondeurCalcul++ == 0) {
    FenetreCalcul = fenetre;
    BoutonPresse = nullptr;
    FermetureDemandee = false;
  }
}

void FinCalcul() {
  // A surplus call leaves the depth at 0, and an inner end keeps the records for the outer
  // calculation.
  if (ProfondeurCalcul == 0 || --ProfondeurCalcul > 0) return;
  FenetreCalcul = nullptr;
  BoutonPresse = nullptr;
  FermetureDemandee = false;
}

bool CalculEnCours() { return ProfondeurCalcul > 0; }

// ---------------------------------------------------------------------------

namespace {
const char* const ProprieteCurseur = "CurseurOrigine";
}

void DefinitCurseur(QWidget* controle, TCurseur curseur) {
  if (curseur == TCurseur::Sablier) {
    // The original cursor is saved only once; a second hourglass would otherwise save the
    // hourglass itself. `false` stands for a control with no cursor of its own, as an invalid
    // QVariant would mean that nothing was saved.
    if (!controle->property(ProprieteCurseur).isValid())
      controle->setProperty(ProprieteCurseur, controle->testAttribute(Qt::WA_SetCursor)
                                                  ? QVariant::fromValue(controle->cursor())
                                                  : QVariant(false));
    controle->setCursor(Qt::WaitCursor);
    return;
  }
  const QVariant origine = controle->property(ProprieteCurseur);
  if (origine.isValid()) {
    if (origine.metaType() == QMetaType::fromType<QCursor>())
      controle->setCursor(origine.value<QCursor>());
    else
      controle->unsetCursor();
    // Setting an invalid QVariant removes the dynamic property, so the next hourglass saves
    // afresh.
    controle->setProperty(ProprieteCurseur, QVariant());
  } else if (controle->testAttribute(Qt::WA_SetCursor) &&
             controle->cursor().shape() == Qt::WaitCursor) {
    controle->unsetCursor();
  }
}

void CurseursFenetre(QWidget* fenetre, TCurseur curseur, QWidget* sauf) {
  for (QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) continue;
    // Child dialogs and other separate windows keep their own cursor.
    if (w->isWindow()) continue;
    DefinitCurseur(w, curseur);
  }
  // Done after the loop, which has already saved the original cursor of `sauf` if it is one of the
  // children; the later restoring pass therefore gives it back.
  if (sauf && curseur == TCurseur::Sablier) sauf->setCursor(Qt::ArrowCursor);
}

void CurseurEcranParDefaut() {
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------

std::string LitPressePapier() { return TexteUtf8(QGuiApplication::clipboard()->text()); }

void EcritPressePapier(const std::string& texte) {
  QGuiApplication::clipboard()->setText(TexteQt(texte));
}

void VidePressePapier() { QGuiApplication::clipboard()->clear(); }

// ---------------------------------------------------------------------------

void DefinitFichierAide(const std::string& chemin) { CheminAide = chemin; }

std::string FichierAide() { return CheminAide; }

void OuvreAide(const std::string& sujet) {
  int reponse;
  if (DemandeAuCrochet(TGenreModal::Aide, CheminAide, sujet, nullptr, reponse)) return;
  // Read by the bytes of its name: the working folder's need not be UTF-8.
  const std::optional<std::vector<unsigned char>> html =
      LitFichierRegulier(CheminAide, MaxOctetsAide);
  if (!html) {
    AfficheErreur("Impossible d'ouvrir le fichier d'aide" +
                  (CheminAide.empty() ? std::string() : " " + CheminAide));
    return;
  }
  if (!Aide) {
    Aide = new QTextBrowser;
    Aide->setObjectName(QStringLiteral("FenetreAide"));
    // Closing merely hides the window, which is reused with its size at the next opening.
    Aide->setAttribute(Qt::WA_DeleteOnClose, false);
    Aide->setOpenExternalLinks(true);
    Aide->resize(640, 520);
  }
  Aide->setHtml(QString::fromUtf8(reinterpret_cast<const char*>(html->data()),
                                  static_cast<qsizetype>(html->size())));
  Aide->setWindowTitle(Aide->documentTitle().isEmpty() ? QStringLiteral("Aide")
                                                       : Aide->documentTitle());
  // On an unknown topic the window is not brought up; if it was already visible, it stays so with
  // the page just loaded.
  if (!AncreExiste(Aide->document(), TexteQt(sujet))) {
    AfficheErreur("Rubrique introuvable dans le fichier d'aide: " + sujet);
    return;
  }
  Aide->scrollToAnchor(TexteQt(sujet));
  Aide->show();
  Aide->raise();
  Aide->activateWindow();
}

// Null until OuvreAide has managed to read the help file once.
QTextBrowser* FenetreAide() { return Aide.data(); }
