#include "FailingAllocator.h"

#include <cstdlib>
#include <new>

namespace {

// The allocator's state. The tests run on one thread, and nothing here may
// allocate.
struct SState {
    bool bArmed = false;
    bool bHappened = false;
    EFailureMode eMode = EFailureMode::kOnce;
    std::size_t nLeft = 0;  // allocations to go until the failing one
    std::size_t nLive = 0;
    std::size_t nAllocations = 0;
};

SState& State() {
    static SState state;
    return state;
}

bool ShouldFail() {
    SState& state = State();
    if (!state.bArmed) {
        return false;
    }
    if (state.bHappened) {
        return state.eMode == EFailureMode::kFromThenOn;
    }
    if (--state.nLeft > 0) {
        return false;
    }
    state.bHappened = true;
    return true;
}

void* Allocate(std::size_t nSize) {
    if (ShouldFail()) {
        throw std::bad_alloc();
    }
    // malloc(0) may answer null. A block of one byte keeps new's promise of a
    // distinct non-null pointer.
    void* const pBlock = std::malloc(nSize == 0 ? 1 : nSize);
    if (pBlock == nullptr) {
        throw std::bad_alloc();
    }
    ++State().nLive;
    ++State().nAllocations;
    return pBlock;
}

void* AllocateOrNull(std::size_t nSize) noexcept {
    try {
        return Allocate(nSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void Release(void* pBlock) noexcept {
    if (pBlock != nullptr) {
        --State().nLive;
        std::free(pBlock);
    }
}

}  // namespace

CAllocationFailure::CAllocationFailure(std::size_t nNth, EFailureMode eMode) {
    SState& state = State();
    state.bArmed = nNth > 0;
    state.bHappened = false;
    state.eMode = eMode;
    state.nLeft = nNth;
}

CAllocationFailure::~CAllocationFailure() { State().bArmed = false; }

bool CAllocationFailure::Happened() { return State().bHappened; }

std::size_t CAllocationFailure::LiveBlocks() { return State().nLive; }

std::size_t CAllocationFailure::Allocations() { return State().nAllocations; }

// The replaced global allocation functions. The aligned forms are left to the
// standard library: nothing here allocates over-aligned objects.
void* operator new(std::size_t nSize) { return Allocate(nSize); }
void* operator new[](std::size_t nSize) { return Allocate(nSize); }
void* operator new(std::size_t nSize, const std::nothrow_t& /*tag*/) noexcept {
    return AllocateOrNull(nSize);
}
void* operator new[](std::size_t nSize,
                     const std::nothrow_t& /*tag*/) noexcept {
    return AllocateOrNull(nSize);
}
void operator delete(void* pBlock) noexcept { Release(pBlock); }
void operator delete[](void* pBlock) noexcept { Release(pBlock); }
void operator delete(void* pBlock, std::size_t /*nSize*/) noexcept {
    Release(pBlock);
}
void operator delete[](void* pBlock, std::size_t /*nSize*/) noexcept {
    Release(pBlock);
}
void operator delete(void* pBlock, const std::nothrow_t& /*tag*/) noexcept {
    Release(pBlock);
}
void operator delete[](void* pBlock, const std::nothrow_t& /*tag*/) noexcept {
    Release(pBlock);
}
