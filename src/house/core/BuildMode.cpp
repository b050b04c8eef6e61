// The object named after the standard library modes that this copy of the
// library is compiled in (house/core/BuildMode.h says why).
#include "house/core/BuildMode.h"

extern "C" HOUSE_DETAIL_EXPORT const char HOUSE_BUILD_MODE = 0;
