// The number library's ties to the platform: its hooks and the abandon button
// that its poll watches.
#pragma once

class QWidget;

// Installs into the number library the abandon peek, the processing of pending
// messages and the reset of the screen cursor. Called once at program start.
void InstalleCrochetsBibliotheque();

// The abandon button of the visible calculator window, for the platform's
// event filter and as the library's HandleAbandon.
void PublieBoutonAbandon(QWidget* Bouton);
