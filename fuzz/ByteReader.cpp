/*
 * Decodes a byte buffer front to back; Byte alone advances the position, so Word and Below follow
 * its rule at the end.
 */
#include "ByteReader.h"

CByteReader::CByteReader(const std::uint8_t* pData, std::size_t nSize)
    : m_pData(pData), m_nSize(nSize) {}

bool CByteReader::AtEnd() const { return m_nPosition >= m_nSize; }

std::uint8_t CByteReader::Byte() {
    if (AtEnd()) {
        return 0;
    }
    return m_pData[m_nPosition++];
}

std::uint32_t CByteReader::Word() {
    std::uint32_t nWord = 0;
    // Bytes 1, 2, 0, 0 give 1 + 512 = 513.
    for (unsigned nShift = 0; nShift < 32; nShift += 8) {
        nWord |= static_cast<std::uint32_t>(Byte()) << nShift;
    }
    return nWord;
}

std::size_t CByteReader::Below(std::size_t nBound) { return Byte() % nBound; }
