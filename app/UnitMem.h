// The memory window: the ten registers, stored into from p0 (store mode) or
// recalled (recall mode), cleared and copied to the clipboard.
#pragma once

#include <QColor>
#include <cstdint>
#include <string>

#include "FicheModale.h"
#include "ui_Mem.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

class TFicheVersMem : public TFicheModale, public Ui::FicheVersMem {
  Q_OBJECT
public:
  explicit TFicheVersMem(QWidget* Parent = nullptr);

  static constexpr int32_t SensStockage = 1;
  static constexpr int32_t SensRappel = 2;

  // The callers' steps before the modal showing: caption, hint of "Abandon",
  // mode (store: "OK" shown; recall: "OK" hidden and every register button
  // ending the window with OK), every register shown in black with the
  // decimals shown.
  void Prepare(const std::string& Titre, const std::string& BulleAbandon, int32_t Sens);

  // Commits the registers the user stored into or cleared since the opening,
  // each from its text in TextesMemoires; the others keep every digit.
  void ValideMemoires();

  // The text colour of an edit.
  static const QColor Noir;
  static const QColor Rouge;
  static void DefinitCouleur(QLineEdit* Edition, const QColor& Couleur);
  static QColor Couleur(const QLineEdit* Edition);

  int32_t MemoireSelectionnee = 0;
  std::string TextesMemoires[11];
  // The registers stored into or cleared since the opening.
  bool Modifiees[11] = {};
  int32_t SensTransfert = SensStockage;
  int32_t MemoireChoisie = 0;
  QLineEdit* Editions[11] = {};
  QPushButton* Boutons[11] = {};
  // The result the window ends with once the current click is handled.
  int ModalResult = 0;

  QMenu* PopupMenu1 = nullptr;
  QAction* Effacerlammoire1 = nullptr;
  QAction* Copier1 = nullptr;

public slots:
  void FormCreate(QObject* Sender = nullptr);
  void FormActivate(QObject* Sender = nullptr);
  void Button1Click(QObject* Sender = nullptr);
  void ButtonOKClick(QObject* Sender = nullptr);
  void ButtonEffaceToutClick(QObject* Sender = nullptr);
  void Edit1ContextPopup(QObject* Sender = nullptr);
  void Effacerlammoire1Click(QObject* Sender = nullptr);
  void Copier1Click(QObject* Sender = nullptr);

protected:
  void showEvent(QShowEvent* Evenement) override;

private:
  // The field of register n shows "0", which "OK" commits.
  void Efface(int32_t n);
  // A click: the window's result takes the button's own, the handler runs,
  // and a result other than none ends the window.
  void Clic(QPushButton* Bouton, void (TFicheVersMem::*Gestionnaire)(QObject*));
};
