// Defines the object named after the standard library modes of this copy of
// the library. house/core/BuildMode.h says why.
#include "house/core/BuildMode.h"

extern "C" HOUSE_DETAIL_EXPORT const char HOUSE_BUILD_MODE = 0;
