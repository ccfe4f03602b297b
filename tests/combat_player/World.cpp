// The shared battle world of the combat rules' fixture: one runtime with the game data for the program.
#include "combat_rules/SharedWorld.cpp"
