/*
 * Brings rejection and other endings together in done, where Protege keeps a failing Fermeture
 * from stopping the close.
 */
#include "FicheModale.h"

#include <QKeyEvent>

#include "Platform.h"

TFicheModale::TFicheModale(QWidget* Parent) : QDialog(Parent) {}

void TFicheModale::done(int Resultat) {
  Protege([this] { Fermeture(); });
  QDialog::done(Resultat);
}

void TFicheModale::reject() { done(mrCancel); }

void TFicheModale::keyPressEvent(QKeyEvent* Evenement) {
  // Swallowed here because QDialog would answer Escape with reject.
  if (Evenement->key() == Qt::Key_Escape) {
    Evenement->accept();
    return;
  }
  QDialog::keyPressEvent(Evenement);
}

void TFicheModale::BordureSimple(int Largeur, int Hauteur) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(Largeur, Hauteur);
}
