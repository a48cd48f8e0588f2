// The bookkeeping of a streamed sound's ring buffer: how much of the ring the last refill
// left to be written, filling those bytes from the wave data and then with silence, and
// noticing when more than one ring of silence has been written, so that everything before it
// has played. Makes no platform calls: the buffer and the wave data come through interfaces.
#pragma once

#include <cstdint>

// The ring buffer as the refill sees it (a DirectSound buffer, or a fake one in a test).
class RingBufferAccess {
public:
    struct Parts {
        std::uint8_t* p1 = nullptr;
        std::uint32_t n1 = 0;
        std::uint8_t* p2 = nullptr;  // the part past the ring's end, which starts at offset 0
        std::uint32_t n2 = 0;
    };
    virtual ~RingBufferAccess() = default;
    virtual bool GetPlayPosition(std::uint32_t& play) = 0;
    virtual bool Lock(std::uint32_t offset, std::uint32_t n, Parts& parts) = 0;
    virtual bool Unlock(const Parts& parts) = 0;
};

// The wave data, read sequentially: bytes read, 0 at the end, -1 on an error.
class SampleReader {
public:
    virtual ~SampleReader() = default;
    virtual int Read(std::uint8_t* pDest, std::uint32_t limit) = 0;
};

class StreamRing {
public:
    enum class FillResult { Ok, LockFailed, UnlockFailed };

    // Three seconds of sound, but no more than the data and within DirectSound's buffer sizes.
    static std::uint32_t RingSizeFor(std::uint32_t avgBytesPerSec, std::uint32_t dataSize);
    static std::uint8_t SilenceFor(std::uint16_t bitsPerSample) {
        return bitsPerSample == 8 ? 0x80 : 0;
    }

    void Reset(std::uint32_t ringSize, std::uint32_t dataSize, std::uint8_t silence);

    // The first fill writes the whole ring from offset 0; later ones the part played since.
    FillResult Fill(bool bFirst, RingBufferAccess& buffer, SampleReader& reader);

    // Bytes from the next write offset forward, round the end of the ring, up to play.
    std::uint32_t BytesToRefill(std::uint32_t play) const;

    bool IsEnded() const { return m_dwSilenceWritten > m_dwRingSize; }
    std::uint32_t NextWrite() const { return m_dwNextWrite; }
    std::uint32_t RingSize() const { return m_dwRingSize; }
    std::uint32_t DataSize() const { return m_dwDataSize; }
    std::uint32_t DataRead() const { return m_dwDataRead; }
    std::uint32_t SilenceWritten() const { return m_dwSilenceWritten; }
    std::uint8_t Silence() const { return m_bySilence; }

private:
    void FillPart(std::uint8_t* pPart, std::uint32_t length, SampleReader& reader);
    void WriteSilence(std::uint8_t* pFrom, std::uint32_t length);

    std::uint32_t m_dwNextWrite = 0;
    std::uint32_t m_dwRingSize = 0;
    std::uint32_t m_dwDataSize = 0;
    std::uint32_t m_dwDataRead = 0;
    std::uint8_t m_bySilence = 0;
    std::uint32_t m_dwSilenceWritten = 0;
};
