// The calculator: creates its windows and runs the message loop, whose first
// act is the activation of the start-up window; then frees the windows and
// ends the number library. A failure of the start is shown in the error box
// and ends the program with the result 1.
#include "Platform.h"
#include "UnitInit.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  return ExecuteProgramme(CreeFenetres);
}
