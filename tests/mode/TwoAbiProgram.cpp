// A program of two units in two string ABIs, each linked with the library of
// its own ABI. It answers 0 when both units' houses behave. Each unit's calls,
// and the library's helpers that they reach, must run its own ABI's code.
#include "HouseCheck.h"

bool OtherAbiHouseBehaves();

int main() { return HouseBehaves() && OtherAbiHouseBehaves() ? 0 : 1; }
