// The reverse Polish calculator window: numbers pushed on the shared ten-level
// stack, every key acting at once on its top.
#pragma once

#include <cstdint>

#include "FicheCalcul.h"
#include "SysUtils.h"
#include "ui_Polonaise.h"

// Failure of a function key of the reverse Polish window.
class Exception_Fonc : public Exception {
public:
  using Exception::Exception;
};

class TFichePolonaise : public TFicheCalcul, public Ui::FichePolonaise {
  Q_OBJECT
public:
  explicit TFichePolonaise(QWidget* Parent = nullptr);
  ~TFichePolonaise() override;

  // Stack movements: lift (p9 takes p8 ... p1 takes p0) and drop (p1 takes
  // p2 ... p8 takes p9).
  void MontePile();
  void DescendPile();
  // Pushes the editor's number.
  void Empile();
  // Key routines, shared by the buttons and the keyboard.
  void ToucheChiffre(int32_t Code) override;
  void ToucheFonction(int32_t Code);

  // Values of Etat.
  enum : int32_t { EtatSaisie = 1, EtatEmpile = 2, EtatResultat = 3 };
  // Codes of the function keys (ToucheFonction) that are not in the table of
  // functions.
  enum : int32_t { cfConversion = -45, cfFacteursPremiers = -50 };

public slots:
  void Classique1Click(QObject* Sender = nullptr);
  void PgcdAffichecoefdeBezout1Click(QObject* Sender = nullptr);

  // Stack and entry keys.
  void BitBtnEnterClick(QObject* Sender = nullptr);
  void BitBtnClearClick(QObject* Sender = nullptr);
  void BitBtnEchxyClick(QObject* Sender = nullptr);
  void BitBtnRotBasClick(QObject* Sender = nullptr);
  void BitBtnRotHautClick(QObject* Sender = nullptr);
  void BitBtnPileZeroClick(QObject* Sender = nullptr);
  void BitBtnArrClick(QObject* Sender = nullptr);
  // Operator and function keys.
  void BitBtnplusClick(QObject* Sender = nullptr);
  // Memory keys.
  void BitBtnCplusClick(QObject* Sender = nullptr);
  void BitBtnCMoinsClick(QObject* Sender = nullptr);

protected:
  TMultiPrec& Nombre() override;
  int32_t& Precision() override;
  void ToucheCaractere(char16_t Caractere) override;

private:
  // The body of ToucheFonction.
  void CalculeFonction(int32_t Code);
};
