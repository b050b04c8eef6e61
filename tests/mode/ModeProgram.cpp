// A program that uses a house, built in the standard library modes that the
// mode tests give it: it answers 0 when the house behaves, which it can only
// do when it shares the library's modes.
#include "HouseCheck.h"

int main() { return HouseBehaves() ? 0 : 1; }
