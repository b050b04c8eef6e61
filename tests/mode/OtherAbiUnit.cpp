// The unit of the two-ABI program that is compiled with the other
// _GLIBCXX_USE_CXX11_ABI. Its signature names no standard type, so the two
// units can call each other.
#include "HouseCheck.h"

bool OtherAbiHouseBehaves() { return HouseBehaves(); }
