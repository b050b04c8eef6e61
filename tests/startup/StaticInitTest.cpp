// A program with a namespace-scope object of its own. The object uses a house,
// and the room-text collector with it, in its constructor before main runs.
// Its destructor does the same after main has returned. The test builds it
// twice. Its object comes first, as in a program that links the library after
// its own objects. In the second build the library's objects come first.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "house/container/House.h"
#include "house/model/Date.h"
#include "house/model/Room.h"

namespace {

const char* const kRoomText = "Room no. 7 covers an area of 7 square feet.\n";

// Collects the texts of a house with one room. Ends the program when the
// collector does not hold that text nTimes over.
void CollectOrAbort(const char* pszWhen, std::size_t nTimes) {
    CHouse house(CDate(1, 1, 2000, 0, 0, 0));
    if (!house.Insert(CRoom(7, 7))) {
        std::fprintf(stderr, "%s: Insert refused the room\n", pszWhen);
        std::abort();
    }
    std::string strExpected;
    for (std::size_t n = 0; n < nTimes; ++n) {
        strExpected += kRoomText;
    }
    const std::string strCollected = house.ForEachDoToString();
    if (strCollected != strExpected) {
        std::fprintf(stderr, "%s: the collector holds \"%s\"\n", pszWhen,
                     strCollected.c_str());
        std::abort();
    }
}

class CStaticUser {
  public:
    CStaticUser() { CollectOrAbort("static constructor", 1); }
    ~CStaticUser() { CollectOrAbort("static destructor", 3); }
    CStaticUser(const CStaticUser&) = delete;
    CStaticUser& operator=(const CStaticUser&) = delete;
};

const CStaticUser g_user;

}  // namespace

int main() {
    CollectOrAbort("main", 2);
    return 0;
}
