// The settings and memory files of the working folder.
#include "UnitInit.h"

void LitParametres() {}
void LitMemoires() {}
void EcritParametres() {}
void EcritMemoires() {}
