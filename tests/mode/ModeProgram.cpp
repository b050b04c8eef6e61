// A program that uses a house, built in the standard library modes that the
// mode tests give it. It answers 0 when the house behaves. The house can
// behave only when the program shares the library's modes.
#include "HouseCheck.h"

int main() { return HouseBehaves() ? 0 : 1; }
