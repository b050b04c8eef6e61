// Reads a fuzz input as a stream of small decisions.
//
// Once the input is used up, every read answers zero. So any input, however
// short, decodes to some sequence of operations. The harness never reads past
// its end.
#ifndef HOUSE_FUZZ_BYTEREADER_H
#define HOUSE_FUZZ_BYTEREADER_H

#include <cstddef>
#include <cstdint>

class CByteReader {
  public:
    CByteReader(const std::uint8_t* pData, std::size_t nSize);

    bool AtEnd() const;
    std::uint8_t Byte();
    // Four bytes, the first one lowest.
    std::uint32_t Word();
    // A value from 0 to nBound - 1, read from one byte. nBound must not be 0.
    // A bound above 256 leaves its higher values out.
    std::size_t Below(std::size_t nBound);

  private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPosition = 0;
};

#endif  // HOUSE_FUZZ_BYTEREADER_H
