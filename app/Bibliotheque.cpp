/*
 * Hands the number library its three platform hooks and keeps platform and library watching the
 * same abandon button.
 */
#include "Bibliotheque.h"

#include "Multiprecision.h"
#include "Platform.h"

void InstalleCrochetsBibliotheque() {
  CrochetAbandonEnAttente = AbandonEnAttente;
  CrochetTraiteMessages = ProcessMessages;
  CrochetCurseurParDefaut = CurseurEcranParDefaut;
}

void PublieBoutonAbandon(QWidget* Bouton) {
  DefinitBoutonAbandon(Bouton);
  HandleAbandon = Bouton;
}
