// The object named after the standard library modes that this copy of the
// library is compiled in (house/core/Export.h says why).
#include "house/core/Export.h"

extern "C" HOUSE_API const char HOUSE_BUILD_MODE = 0;
