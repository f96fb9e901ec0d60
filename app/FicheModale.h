// Base of the small modal windows: closing them by any road ends the modal
// loop with a modal result (the close box gives cancel), and Escape does not
// close them.
#pragma once

#include <QAbstractButton>
#include <QDialog>

#include "Platform.h"

class TFicheModale : public QDialog {
  Q_OBJECT
public:
  explicit TFicheModale(QWidget* Parent = nullptr);

  void done(int Resultat) override;
  void reject() override;

protected:
  // The window's own close handler, run before it hides.
  virtual void Fermeture() {}
  void keyPressEvent(QKeyEvent* Evenement) override;
  // Single border, no title-bar button; the client area is fixed.
  void BordureSimple(int Largeur, int Hauteur);
  // A click of Bouton runs the window's handler with it; a failure that
  // leaves the handler goes to the error box.
  template <class Fiche>
  void RelieClic(QAbstractButton* Bouton, void (Fiche::*Gestionnaire)(QObject*)) {
    connect(Bouton, &QAbstractButton::clicked, this, [this, Bouton, Gestionnaire] {
      Protege([&] { (static_cast<Fiche*>(this)->*Gestionnaire)(Bouton); });
    });
  }
};
