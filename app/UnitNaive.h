// The algebraic calculator window: an infix expression built key by key and
// evaluated with "=".
#pragma once

#include <cstdint>
#include <memory>

#include "FicheCalcul.h"
#include "Multiprecision.h"
#include "ui_Naive.h"

class TMPExpression;

// Failure of a function key of the algebraic window; one message.
class Exception_Cos : public Exception {
public:
  using Exception::Exception;
};

class TFicheNaive : public TFicheCalcul, public Ui::FicheNaive {
  Q_OBJECT
public:
  explicit TFicheNaive(QWidget* Parent = nullptr);
  ~TFicheNaive() override;

  // Key routines, shared by the buttons and the keyboard.
  void ToucheChiffre(int32_t Code) override;
  void ToucheOperateur(int32_t Code);
  void ToucheParenthese(int32_t Code);

  // Values of Etat.
  enum : int32_t {
    etOperateur = 3, etResultat = 4, etSaisie = 5, etFonction = 6, etParenthese = 7,
    etInitial = EtatInitial
  };
  // Codes of the parenthesis keys (ToucheParenthese), which are their characters.
  enum : int32_t { csOuvrante = 40, csFermante = 41 };
  // Codes of the function keys (BitBtnCosClick) that have no atom; the
  // others, and those of the operator keys, are in the table of functions.
  enum : int32_t { cfConversion = 45, cfFacteursPremiers = 50 };

  int32_t PrecisionCalcul = 0;
  TMultiPrec ValeurCourante;
  std::unique_ptr<TMPExpression> Expression;

public slots:
  void FormCreate(QObject* Sender = nullptr) override;
  void Notationpolonaiseinverse1Click(QObject* Sender = nullptr);
  void PgcdAfficherlescoefficientsdeBezout1Click(QObject* Sender = nullptr);

  // Entry keys and evaluation.
  void BitBtnplusClick(QObject* Sender = nullptr);
  void BOuvParClick(QObject* Sender = nullptr);
  void BEgalClick(QObject* Sender = nullptr);
  void BClearEditClick(QObject* Sender = nullptr);
  void BitBtnClearClick(QObject* Sender = nullptr);
  void BitBtnArrClick(QObject* Sender = nullptr);
  // Function keys.
  void BitBtnCosClick(QObject* Sender = nullptr);
  // Memory keys.
  void BitBtnCplusClick(QObject* Sender = nullptr);
  void BitBtnCMoinsClick(QObject* Sender = nullptr);

protected:
  TMultiPrec& Nombre() override { return ValeurCourante; }
  int32_t& Precision() override { return PrecisionCalcul; }
  void ToucheCaractere(char16_t Caractere) override;
};
