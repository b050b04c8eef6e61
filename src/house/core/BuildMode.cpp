// The object named after the standard library modes that this copy of the
// library is compiled in, which every unit that includes a house header
// refers to (house/core/Export.h): a program of other modes finds no object
// of its name, and fails to link.
#include "house/core/Export.h"

extern "C" HOUSE_API const char HOUSE_BUILD_MODE = 0;
