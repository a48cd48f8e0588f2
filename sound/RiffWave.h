// Finds the sample format and the samples of a RIFF WAVE file, trusting nothing in it: every
// chunk but the samples must lie inside the file, the format must be PCM that a sound device
// can take, and a "data" chunk that claims more than the file holds gives the whole samples
// that are there. Makes no platform calls.
#pragma once

#include <cstdint>

namespace riff {

// The 18-byte little-endian format record (WAVEFORMATEX). A parsed format is always plain
// PCM with extraSize 0: the extensible form of PCM is handed on as plain PCM, and whatever
// follows the PCM fields in a longer "fmt " chunk is not passed on.
struct WaveFormat {
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};

struct WaveLayout {
    WaveFormat format;
    std::uint32_t dataOffset = 0;  // file offset of the first sample
    std::uint32_t dataSize = 0;    // whole sample frames of the "data" chunk inside the file
};

// Random access to the bytes of a wave file or image.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint32_t Size() = 0;
    // FALSE unless all n bytes at offset were read.
    virtual bool ReadAt(std::uint32_t offset, void* pDest, std::uint32_t n) = 0;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const void* pData, std::uint32_t size)
        : m_pData(static_cast<const std::uint8_t*>(pData)), m_size(size) {}
    std::uint32_t Size() override { return m_size; }
    bool ReadAt(std::uint32_t offset, void* pDest, std::uint32_t n) override;

private:
    const std::uint8_t* m_pData;
    std::uint32_t m_size;
};

enum class WaveError {
    None,
    NotRiffWave,    // no "RIFF" header of form type "WAVE"
    NoFormat,       // no complete "fmt " chunk inside the RIFF chunk
    BadFormatSize,  // a "fmt " chunk too short for its format
    NotPcm,         // a format other than PCM, plain or extensible
    BadPcmFields,   // channels, bits, rate, block alignment or byte rate that PCM cannot have
    NoData,         // no "data" chunk inside the RIFF chunk
};

// Searches the RIFF chunk for "fmt " and "data", in either order.
WaveError ParseWave(ByteSource& source, WaveLayout& layout);

}  // namespace riff
