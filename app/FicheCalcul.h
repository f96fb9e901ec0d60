// What the two calculator windows share as a frame: their making, the key
// preview and the binding of the layout's controls to their handlers, the
// handlers of the options, menus and editor editing, the calculation cursors
// and a close that waits for a running calculation to unwind.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "FonctionsCalcul.h"
#include "Multiprecision.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TEditeur;

// The controls of a calculator window that the frame works: the option
// controls, which mirror the settings, the editor, the two items of the
// "Mode" menu, the abandon button and the key that takes the focus at each
// showing. Those that both layouts name alike are found by their names.
struct TControlesCadre {
  QRadioButton* Radian = nullptr;
  QRadioButton* Degre = nullptr;
  QWidget* ToucheParDefaut = nullptr;
  QCheckBox* NonArrondi = nullptr;     // ChBNonArrondi, "Arrondi minimum"
  QComboBox* Decimales = nullptr;      // CBDecimales
  QCheckBox* Hyperbolique = nullptr;   // CBHyperbolique, "Trigo hyperbolique"
  QGroupBox* GroupeTrigo = nullptr;    // LMDGroupBox2, the angle group
  TEditeur* Editeur = nullptr;         // Memo1
  QAction* ModeAlgebrique = nullptr;   // Classique1
  QAction* ModePolonaise = nullptr;    // Notationpolonaiseinverse1
  QWidget* BoutonAbandon = nullptr;    // BitBtnAbandonCalcul
};

// How a deletion in the editor reads the window's number again from the
// shortened text.
enum class TRelecture {
  // The editor takes the text, then the number is read from it; a failure
  // is ignored.
  EcritPuisLit,
  // The number is read first; only when that succeeds the editor takes it.
  LitPuisEcrit,
  // A text that is not empty is read first and a failure reported, the
  // editor keeping its text; then the editor takes it.
  LitEtSignale,
};

// What the frame's handlers do differently in the two windows.
struct TParticularites {
  bool Polonaise = false;  // the window's mode, checked in its "Mode" menu
  TRelecture RetourArriere = TRelecture::EcritPuisLit;  // Backspace
  TRelecture EffaceDernier = TRelecture::EcritPuisLit;  // delete-last key, 2 characters or more
  // Lowering the decimals rounds the window's number also when the editor
  // is empty.
  bool ArrondiSansTexte = false;
};

// Highest number of decimals shown.
constexpr int32_t MaxDecimales = 5000;

// The Tag of a control: the code its handler receives (0 when it has none).
int32_t Tag(const QObject* Controle);

class TFicheCalcul : public QMainWindow {
  Q_OBJECT
public:
  explicit TFicheCalcul(QWidget* Parent = nullptr);

  // Codes (the keys' Tag) of the comma and pi keys of both windows' entry
  // routine. The operator and function keys' codes are in the table of
  // functions (MPFonctions.h).
  enum : int32_t { csVirgule = -1, csPi = -40 };
  // Characters of the keyboard maps that type no sign.
  enum : char16_t { carRetourArriere = 8, carTabulation = 9, carEntree = 13, carSuppression = 127 };
  // The value of Etat at each showing; the others are each window's.
  enum : int32_t { EtatInitial = 10 };

  // Input state (each window's values).
  int32_t Etat = EtatInitial;
  // Ends the delete-last key's repeat.
  bool ArretRepetition = false;
  // The editor holds text (the key Parts also set it).
  bool EditeurValide = false;

  // The digit (0 to 9), comma and pi keys.
  virtual void ToucheChiffre(int32_t Code) = 0;
  // Backspace: the character before the caret goes; delete-last key: the
  // last one, and a space it leaves at the end. Each reads the window's
  // number again.
  void EffaceAuCurseur();
  void EffaceDernier();

  // Calculations of this window under way (hourglass cursors shown).
  int CalculsEnCours() const { return FCalculsEnCours; }
  // The window was asked to close while a key computed: the calculation is
  // abandoned without a report and the window closes once it has unwound.
  bool FermetureDemandee() const { return FFermetureDemandee; }

  // Hourglass on every control of the window but the abandon button.
  void CurseursCalcul();
  // Default cursor on every control of the window.
  void CurseursNormaux();

public slots:
  // Lifecycle, options and menus.
  virtual void FormCreate(QObject* Sender = nullptr);
  virtual void FormActivate(QObject* Sender = nullptr);
  virtual void FormClose(QObject* Sender = nullptr);
  void CBDecimalesChange(QObject* Sender = nullptr);
  void ChBNonArrondiClick(QObject* Sender = nullptr);
  void RBTrigoClick(QObject* Sender = nullptr);
  void CBHyperboliqueClick(QObject* Sender = nullptr);
  void Copier1Click(QObject* Sender = nullptr);
  void BitBtnCollerClick(QObject* Sender = nullptr);
  void BitBtnAideClick(QObject* Sender = nullptr);
  void Apropos1Click(QObject* Sender = nullptr);
  void BitBtnAbandonCalculClick(QObject* Sender = nullptr);
  // The digit, comma and pi keys.
  void Button0Click(QObject* Sender = nullptr);

  // Editor editing and keyboard.
  void FormKeyPress(QObject* Sender, QChar& Key);
  void BitBtnFlGClick(QObject* Sender = nullptr);
  void BitBtnFlGMouseDown(QObject* Sender = nullptr);
  void BitBtnFlGMouseUp(QObject* Sender = nullptr);
  void Memo1Change(QObject* Sender = nullptr);

protected:
  // The window's whole making once its layout is built: the frame, the
  // controls bound to their handlers, then FormCreate. Controles gives the
  // radio buttons and the default key; a control that the frame needs and
  // the layout lacks makes it fail (std::logic_error).
  void Construit(TControlesCadre Controles, const TParticularites& Particularites);
  // Called once the layout is built: fixed size and frame of the window.
  void PrepareFenetre();
  // Creation: the window centred on the screen, the decimals list filled
  // with "0" to "5000" (its text kept).
  void CentreEtRemplitDecimales(QComboBox* Decimales);
  // Binds the controls that carry an "OnClick" property to the handler of
  // that name, installs the key preview and the menu shortcuts. A control
  // naming a handler that the window lacks makes it fail
  // (std::logic_error): the window is not made.
  void RelieControles(QWidget* BoutonAbandon);

  // The window's number (the algebraic current number, or p0) and its
  // working precision.
  virtual TMultiPrec& Nombre() = 0;
  virtual int32_t& Precision() = 0;
  // The keyboard's characters that only this window knows (after digits,
  // comma and Backspace).
  virtual void ToucheCaractere(char16_t Caractere) = 0;

  // Activation: option controls from the settings, this window's abandon
  // button to the library, the secondary windows placed relative to it.
  void ChargeOptions();
  void PlaceFenetresSecondaires();
  // The decimals combo's text as a number of decimals: the conversion error
  // for a text that is not an integer, a message of its own outside 0..5000.
  int32_t LitDecimales() const;
  // The decimals list's current item follows the number in its field, so that
  // the arrow keys, the wheel and the drop-down list start from the value
  // shown. A text that is not a number of decimals leaves it.
  void SuitDecimales();
  // A lower number of decimals n: the window's number rounded to n + 9
  // decimals and shown with n. A run of such changes (the editor showing
  // nothing else meanwhile, the number as the last one left it) rounds from
  // the number as it stood before the first of them, never from an already
  // rounded one.
  void AbaisseDecimales(int32_t n);
  // The angle group and its buttons are enabled when hyperbolic is off.
  void ActiveGroupeTrigo();
  // The mode switch: Autre, the other calculator window, shown at this one's
  // place for the mode Mode; this one hidden.
  void PasseAuMode(QWidget* Autre, int32_t Mode);
  // The Bezout option: this window's item Mien inverted, the other window's
  // item Autre and the setting following it.
  static void BasculeBezout(QAction* Mien, QAction* Autre);
  // The prime-factor key on the window's number x: x rounded to the D
  // decimals shown, factorised, and the factorisation window shown; false,
  // nothing shown, when x is not an integer above 0.
  bool MontreFacteursPremiers(TMultiPrec& x, int32_t D);
  // The radian/degree key: the conversion dialog shown modally; when it ends
  // with OK, Convertit receives the factor of the direction chosen at the
  // working precision P. Its failures but an abandon become
  // TErreur(MsgConversion).
  template <class TErreur, class FConvertit>
  void Conversion(int32_t P, FConvertit&& Convertit) {
    int32_t sens = 0;
    if (!MontreConversion(sens)) return;
    SaufAbandon<TErreur>([&] { Convertit(FacteurConversion(sens, P)); }, MsgConversion);
  }

  TControlesCadre FControles;

  bool eventFilter(QObject* Objet, QEvent* Evenement) override;
  void closeEvent(QCloseEvent* Evenement) override;
  void showEvent(QShowEvent* Evenement) override;

private:
  friend class TCalculEnCours;
  // The call of the handler that Controle names (a slot of the window taking
  // the control), an exception that leaves it going to the error box; empty
  // when it names none.
  std::function<void()> Gestionnaire(QObject* Controle);
  void InstalleFiltre(QWidget* w);
  // The conversion dialog shown modally; true, with its direction, when it
  // ended with OK.
  static bool MontreConversion(int32_t& Sens);
  // The editor := s (the caret then at Curseur when it is 0 or more), the
  // window's number read again from s as Relecture says.
  void RemplaceTexte(const QString& s, TRelecture Relecture, int Curseur = -1);
  // The delete-last key's repeat until its release.
  void RepeteEffacement();
  TParticularites FParticularites;
  QPointer<QWidget> FBoutonAbandon;
  QWidget* FBoutonEffacement = nullptr;
  TMultiPrec FAvantDecimales;  // the number before the run of changes
  TMultiPrec FApresDecimales;  // and as its last change left it
  bool FSuiteDecimales = false;
  int FCalculsEnCours = 0;
  bool FFermetureDemandee = false;
  bool FFerme = false;
};

// The calculation-cursor convention of the keys that compute: hourglass
// cursors while it lives, default cursors again when it ends, whatever the
// outcome. A close of the window asked for meanwhile waits until then.
class TCalculEnCours {
public:
  explicit TCalculEnCours(TFicheCalcul* Fiche);
  ~TCalculEnCours();
  TCalculEnCours(const TCalculEnCours&) = delete;
  TCalculEnCours& operator=(const TCalculEnCours&) = delete;
private:
  QPointer<TFicheCalcul> FFiche;
};
