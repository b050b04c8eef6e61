// Allocation failures on demand, for the whole process.
//
// Linking FailingAllocator.cpp into a test program replaces the global
// operator new and operator delete. Every allocation of the program passes
// through it, the library's and the standard library's included. While a
// CAllocationFailure lives, the n-th allocation from its construction on
// throws std::bad_alloc. In the persistent mode every later one does too.
// Blocks come from malloc and go back to free, so AddressSanitizer and
// valgrind still track each of them. The number of live blocks is counted, so
// a test can also see a leak without either tool.
#ifndef HOUSE_TESTS_ALLOC_FAILINGALLOCATOR_H
#define HOUSE_TESTS_ALLOC_FAILINGALLOCATOR_H

#include <cstddef>

// Which allocations fail once the n-th one has.
enum class EFailureMode {
    kOnce,       // only the n-th: memory was short for a moment
    kFromThenOn  // the n-th and every later one: memory stays short
};

class CAllocationFailure {
  public:
    // Arms the failure of allocation number nNth (counted from 1) made from
    // now on. Only one failure is armed at a time.
    CAllocationFailure(std::size_t nNth, EFailureMode eMode);
    // Disarms it: allocations succeed again.
    ~CAllocationFailure();
    CAllocationFailure(const CAllocationFailure&) = delete;
    CAllocationFailure& operator=(const CAllocationFailure&) = delete;

    // Answers whether an allocation was made to fail since construction.
    static bool Happened();
    // The number of blocks allocated and not yet released.
    static std::size_t LiveBlocks();
    // The number of allocations made since the process started.
    static std::size_t Allocations();
};

#endif  // HOUSE_TESTS_ALLOC_FAILINGALLOCATOR_H
