// The prime-factor window: a decomposition into prime factors, Euler's
// totient, and their copies to the clipboard.
#pragma once

#include <memory>
#include <string>

#include "ComplementMultiprec.h"
#include "FicheModale.h"
#include "ui_Diviseurs.h"

class TFicheDiviseurs : public TFicheModale, public Ui::FicheDiviseurs {
  Q_OBJECT
public:
  explicit TFicheDiviseurs(QWidget* Parent = nullptr);
  ~TFicheDiviseurs() override;

  // Steps of the callers before the modal showing: factorises x (a positive
  // integer) into ListeFacteurs, fills the grid and shows the totient.
  void Remplit(const TMultiPrec& x);

  // The grid as a string grid: row 0 is the fixed heading row.
  int RowCount() const;
  void SetRowCount(int n);
  std::string Cells(int Colonne, int Ligne) const;
  void SetCells(int Colonne, int Ligne, const std::string& Texte);

public slots:
  void FormCreate(QObject* Sender = nullptr);
  void LMDGroupBox1Resize(QObject* Sender = nullptr);
  void Panel1Resize(QObject* Sender = nullptr);
  void Button1Click(QObject* Sender = nullptr);
  void Button2Click(QObject* Sender = nullptr);
  void Button3Click(QObject* Sender = nullptr);
  void FormClose(QObject* Sender = nullptr);

public:
  std::unique_ptr<TListeDiviseurs> ListeFacteurs;

protected:
  bool eventFilter(QObject* Objet, QEvent* Evenement) override;
  void Fermeture() override { FormClose(this); }
};
