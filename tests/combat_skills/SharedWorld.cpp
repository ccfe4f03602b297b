// The battle fixture's one shared runtime, as the combat rules' tests build it.
#include "tests/combat_rules/SharedWorld.cpp"
