/*
 * Defines the one shared settings record, starting from the header's defaults.
 */
#include "Parametres.h"

TParametres Parametres;
