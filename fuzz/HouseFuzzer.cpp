// The fuzz target: one input, one session. With clang's libFuzzer it builds
// house_fuzz. With ReplayMain.cpp it builds house_fuzz_replay, which replays
// the committed corpus in the ordinary test suite.
#include <cstddef>
#include <cstdint>

#include "ByteReader.h"
#include "FuzzSession.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData,
                                      std::size_t nSize) {
    CByteReader reader(pData, nSize);
    CFuzzSession session(reader);
    session.Run();
    return 0;
}
