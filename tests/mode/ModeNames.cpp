// The mode object's name in each standard library mode. The build compiles
// this unit in all four. EXPECTED is the name that BuildMode.h must give the
// unit's modes.
#include <string_view>

#include "house/core/BuildMode.h"

#define HOUSE_TEST_QUOTED(name) #name
#define HOUSE_TEST_NAME(name) HOUSE_TEST_QUOTED(name)
static_assert(std::string_view(HOUSE_TEST_NAME(HOUSE_BUILD_MODE)) == EXPECTED,
              "BuildMode.h names this unit's modes otherwise");
