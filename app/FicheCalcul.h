// What the two calculator windows share as a frame: the key preview, the
// binding of the layout's controls to their handlers, the calculation
// cursors and a close that waits for a running calculation to unwind.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "Multiprecision.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TEditeur;

// The option controls of a calculator window, which mirror the settings.
struct TControlesOptions {
  QCheckBox* NonArrondi = nullptr;     // "Arrondi minimum"
  QComboBox* Decimales = nullptr;
  QRadioButton* Radian = nullptr;
  QRadioButton* Degre = nullptr;
  QCheckBox* Hyperbolique = nullptr;   // "Trigo hyperbolique"
  QGroupBox* GroupeTrigo = nullptr;    // the angle group
  TEditeur* Editeur = nullptr;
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

  // Calculations of this window under way (hourglass cursors shown).
  int CalculsEnCours() const { return FCalculsEnCours; }
  // The window was asked to close while a key computed: the calculation is
  // abandoned without a report and the window closes once it has unwound.
  bool FermetureDemandee() const { return FFermetureDemandee; }

  // Hourglass on every control of the window but the abandon button.
  void CurseursCalcul();
  // Default cursor on every control of the window.
  void CurseursNormaux();

protected:
  // Called once the layout is built: fixed size and frame of the window.
  void PrepareFenetre();
  // Creation: the window centred on the screen, the decimals list filled
  // with "0" to "5000" (its text kept).
  void CentreEtRemplitDecimales(QComboBox* Decimales);
  // Then binds the controls that carry an "OnClick" property to the
  // handler of that name, installs the key preview and the menu shortcuts.
  // A control naming a handler that the window lacks makes it fail
  // (std::logic_error): the window is not made.
  void RelieControles(QWidget* BoutonAbandon);
  // Key preview: the character typed in any control of the window; setting
  // it to the null character drops it.
  virtual void ToucheClavier(QChar& Key) = 0;
  // Mouse press and release on the delete-last key.
  virtual void AppuiEffacement() = 0;
  virtual void RelacheEffacement() = 0;
  // The window's own close handler.
  virtual void Fermeture() = 0;

  // Shared parts of the option and menu handlers.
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
  // A lower number of decimals n: Nombre (the window's number) rounded to
  // n + 9 decimals. A run of changes (no other handler of the window in
  // between, the number as the last one left it) rounds from the number as
  // it stood before the first of them, never from an already rounded one.
  void ArronditDecimales(TMultiPrec& Nombre, int32_t n);
  // Any other handler of the window ends such a run.
  void FinSuiteDecimales() { FSuiteDecimales = false; }
  void ArrondiMinimumDepuisControle();
  void UniteAngleDepuisControles();
  void HyperboliqueDepuisControle();
  // The angle group and its buttons are enabled when hyperbolic is off.
  void ActiveGroupeTrigo();
  void MontreApropos();
  // The prime-factor key on the window's number x: x rounded to the D
  // decimals shown, factorised, and the factorisation window shown; false,
  // nothing shown, when x is not an integer above 0.
  bool MontreFacteursPremiers(TMultiPrec& x, int32_t D);
  void CopieEditeur();
  void ColleDansEditeur();

  TControlesOptions FOptions;

  bool eventFilter(QObject* Objet, QEvent* Evenement) override;
  void closeEvent(QCloseEvent* Evenement) override;

private:
  friend class TCalculEnCours;
  // The call of the handler that Controle names (a slot of the window taking
  // the control), an exception that leaves it going to the error box; empty
  // when it names none.
  std::function<void()> Gestionnaire(QObject* Controle);
  void InstalleFiltre(QWidget* w);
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
