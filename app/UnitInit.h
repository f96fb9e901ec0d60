// State shared by the whole application, and the invisible main window that
// starts the program, keeps it alive and ends it.
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "Parametres.h"

class TMultiPrec;
class TFicheInit;
class TFichePolonaise;
class TFicheNaive;
class TFicheVersMem;
class TFicheApropos;
class TFicheConversion;
class TFicheDiviseurs;
class TFicheBezout;

// The stack: Pile[0] is p0 (shown by the reverse Polish editor) ... Pile[9] p9.
// Ten numbers made at start, changed in place, never freed.
extern TMultiPrec* Pile[10];
// The ten memory registers, Memoires[1] to Memoires[10] (index 0 is unused).
extern TMultiPrec* Memoires[11];
// Current directory at start: folder of the settings, memory and help files,
// as the bytes of its name. Empty when there is none (the folder was deleted).
extern std::string RepertoireTravail;
// Working precision of the reverse Polish window: NbDecimales + 9.
extern int32_t PrecisionTravail;

extern TFicheInit* FicheInit;
extern TFichePolonaise* FichePolonaise;
extern TFicheNaive* FicheNaive;
extern TFicheVersMem* FicheVersMem;
extern TFicheApropos* FicheApropos;
extern TFicheConversion* FicheConversion;
extern TFicheDiviseurs* FicheDiviseurs;
extern TFicheBezout* FicheBezout;

// The main window: borderless, 0 by 0, never seen.
class TFicheInit : public QWidget {
  Q_OBJECT
public:
  explicit TFicheInit(QWidget* parent = nullptr);

  // Reads the two files at the first call, then shows the calculator window of
  // ModeAlgebrique. The message loop calls it once, when it starts.
  void FormActivate();
  // Writes the settings file, then the memory file.
  void FormClose();

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void FormCreate();
  bool PremiereActivation = true;
};

// The file paths of the working folder: RepertoireTravail + "/" + name; none
// (an empty path) when there is no working folder.
std::string CheminTravail(const std::string& nom);

// The settings file MPParam.par and the memory file MPMemoires.mem; each
// ignores its own failures.
void LitParametres();
void LitMemoires();
void EcritParametres();
void EcritMemoires();

// Creates the eight windows in their order (the main program calls it once).
// DetruitFenetres frees them with the stack and the registers, once the
// message loop has ended.
void CreeFenetres();
void DetruitFenetres();

// The program once the application object exists: starts the number library,
// has `Creation` make the windows (CreeFenetres), runs the message loop, then
// frees the windows and ends the library. A failure of the creation is shown
// in the error box and gives the result 1.
int ExecuteProgramme(const std::function<void()>& Creation);
