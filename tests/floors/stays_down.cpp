// Stays on the rules' floor: compiles there.
#include "battle/rules/rules.h"

int probeRowCount() { return zalmoa::kRowCount; }
