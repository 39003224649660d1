// Reaches up from the rules to the battle screen: must not compile on the rules' floor.
#include "battle/screen/battle_screen.h"
