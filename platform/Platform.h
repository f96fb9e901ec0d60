// Platform services of the windows and of the number library, on Qt 6 Widgets:
// error and confirmation boxes, modal showing, the message pump, the abandon
// peek, cursors, clipboard and help. Every modal box or window goes through
// one test hook, so that tests answer them without a person.
#pragma once

#include <QApplication>

#include <functional>
#include <string>

class QWidget;
class QTextBrowser;

// Modal results (the values the windows use).
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
constexpr int mrAbort = 3;
constexpr int mrYes = 6;
constexpr int mrNo = 7;

// Text between the toolkit's strings and UTF-8.
QString TexteQt(const std::string& Texte);
std::string TexteUtf8(const QString& Texte);

// ---------------------------------------------------------------------------
// Test hook of modal boxes and windows.

enum class TGenreModal {
  Erreur,        // error box (one OK button)
  Confirmation,  // yes/no box
  Fenetre,       // a window shown modally
  Aide           // the help window opened at a topic (not modal; reported alike)
};

struct TDemandeModale {
  TGenreModal Genre;
  std::string Titre;          // caption of the box or window
  std::string Texte;          // message; the window's object name; the help topic
  QWidget* Fenetre = nullptr; // the window (Fenetre), the box made (Erreur, Confirmation),
                              // or null; valid during the hook's call only
};

// A hook answer that lets the real box or window show (and block) as usual.
constexpr int ReponseReelle = -1;

// The hook gets every request and returns the answer (a modal result; for a
// confirmation mrYes or mrNo). An empty hook shows the real boxes.
using TCrochetModal = std::function<int(const TDemandeModale&)>;
void DefinitCrochetModal(TCrochetModal crochet);

// ---------------------------------------------------------------------------
// Application object, boxes, modal showing.

// The application object. Its notify() is the framework's default handler: an
// exception that leaves an event handler is shown in the error box. It owns
// the help window.
class TApplication : public QApplication {
public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  bool notify(QObject* receiver, QEvent* event) override;
  // Runs the message loop until Termine().
  int Execute();
};

// Ends the application: the message loop returns. Without a running loop (a
// test) it only records the request.
void TermineApplication();
bool ApplicationTerminee();
void AnnuleTerminaison();  // tests: forget a recorded end

// Caption of the error box.
std::string TitreApplication();

// The message with the full-stop rule: a "." is appended when the last
// character has a code above that of ".".
std::string AvecPointFinal(const std::string& message);

// Error box: critical icon, the application's title, one OK button.
void AfficheErreur(const std::string& message);

// Runs a handler's body; an exception that leaves it goes to the error box.
void Protege(const std::function<void()>& corps);

// Yes/No box; true for yes.
bool DemandeConfirmation(const std::string& texte);

// Shows a window modally and returns its modal result (QDialog::done's value,
// or for a plain window what FermeModal gave, mrNone when closed otherwise).
int MontreModal(QWidget* fenetre);
// Ends a window shown by MontreModal with the given result.
void FermeModal(QWidget* fenetre, int resultat);

int LargeurEcran();
int HauteurEcran();

// Outer sizes of top-level windows. The frame that the window manager adds is
// known only once it has framed the window, after its first showing; until
// then a window's outer size is its client size.

// Centres the window on the screen by its outer size: left := (screen width -
// outer width) div 2, top := (screen height - outer height) div 2.
void CentreFenetre(QWidget* fenetre);
// Centres it again when it is still where CentreFenetre last put it.
void RecentreFenetre(QWidget* fenetre);
// Runs `suite` each time the outer size of the window is seen to differ from
// the one seen before (its frame became known).
void SuitCadre(QWidget* fenetre, std::function<void()> suite);

// ---------------------------------------------------------------------------
// Message pump and abandon.

// Lets Qt process its pending events, at most once every 25 ms or so.
void ProcessMessages();

// The abandon button of the visible calculator window, whose presses the
// event filter records during a calculation.
void DefinitBoutonAbandon(QWidget* bouton);
QWidget* BoutonAbandon();

// The peek of the abandon poll: true when, since the calculation began, a left
// press, left release, left double click or right press reached `handle` (or
// the window of the calculation was asked to close). Lets Qt process pending
// events through the same throttle as ProcessMessages.
bool AbandonEnAttente(void* handle);

// A calculation of `fenetre` begins / ends (calls nest). Meanwhile the
// application's event filter records presses on the abandon button, and a
// close asked of `fenetre` counts as an abandon too.
void DebutCalcul(QWidget* fenetre);
void FinCalcul();
bool CalculEnCours();

// ---------------------------------------------------------------------------
// Cursors.

enum class TCurseur { Defaut, Sablier };
void DefinitCurseur(QWidget* controle, TCurseur curseur);
// Every control of `fenetre`, at any depth; `sauf` keeps the default cursor.
void CurseursFenetre(QWidget* fenetre, TCurseur curseur, QWidget* sauf = nullptr);
// Sets the application-wide cursor back to the default one.
void CurseurEcranParDefaut();

// ---------------------------------------------------------------------------
// Clipboard (plain text, UTF-8).

std::string LitPressePapier();  // empty when it holds no text
void EcritPressePapier(const std::string& texte);
void VidePressePapier();

// ---------------------------------------------------------------------------
// Help: an HTML file shown by a help window of the program.

void DefinitFichierAide(const std::string& chemin);
std::string FichierAide();
// Opens the help file and jumps to the anchor `sujet`; a missing file or topic
// is reported in the error box.
void OuvreAide(const std::string& sujet);
// The help window (null until first opened).
QTextBrowser* FenetreAide();
