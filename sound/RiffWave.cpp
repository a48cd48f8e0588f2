#include "sound/RiffWave.h"

#include <cstring>

namespace riff {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint32_t kPcmFieldsSize = 16;
// The PCM fields, the extra size and its 22 bytes: valid bits, channel mask, sub-format.
constexpr std::uint32_t kExtensibleSize = 40;
constexpr std::uint16_t kExtensibleExtraSize = 22;
// The extensible format's sub-format that means PCM: the plain format tag 1 in the family of
// sub-formats that share this fixed tail.
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// DirectSound's frequency limits (DSBFREQUENCY_MIN, DSBFREQUENCY_MAX).
constexpr std::uint32_t kMinRate = 100;
constexpr std::uint32_t kMaxRate = 200000;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool IsId(const std::uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

WaveError ReadFormat(ByteSource& source, std::uint32_t offset, std::uint32_t size,
                     WaveFormat& format) {
    if (size < kPcmFieldsSize) return WaveError::BadFormatSize;
    // Only the PCM fields and the extensible format's sub-format matter; anything after them
    // is extra information that the sound device does not need.
    std::uint8_t raw[kExtensibleSize] = {};
    if (!source.ReadAt(offset, raw, size < kExtensibleSize ? size : kExtensibleSize))
        return WaveError::NoFormat;
    format.formatTag = U16(raw);
    format.channels = U16(raw + 2);
    format.samplesPerSec = U32(raw + 4);
    format.avgBytesPerSec = U32(raw + 8);
    format.blockAlign = U16(raw + 12);
    format.bitsPerSample = U16(raw + 14);
    format.extraSize = 0;
    if (format.formatTag == kFormatExtensible) {
        if (size < kExtensibleSize || U16(raw + 16) < kExtensibleExtraSize)
            return WaveError::BadFormatSize;
        if (std::memcmp(raw + 24, kPcmSubFormat, sizeof kPcmSubFormat) != 0)
            return WaveError::NotPcm;
        format.formatTag = kFormatPcm;  // the device takes it as plain PCM
    }
    if (format.formatTag != kFormatPcm) return WaveError::NotPcm;
    const bool fieldsAgree = (format.channels == 1 || format.channels == 2) &&
                             (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                             format.samplesPerSec >= kMinRate && format.samplesPerSec <= kMaxRate &&
                             format.blockAlign == format.channels * format.bitsPerSample / 8 &&
                             format.avgBytesPerSec == format.samplesPerSec * format.blockAlign;
    return fieldsAgree ? WaveError::None : WaveError::BadPcmFields;
}

}  // namespace

bool MemorySource::ReadAt(std::uint32_t offset, void* pDest, std::uint32_t n) {
    if (offset > m_size || n > m_size - offset) return false;
    std::memcpy(pDest, m_pData + offset, n);
    return true;
}

WaveError ParseWave(ByteSource& source, WaveLayout& layout) {
    const std::uint32_t fileSize = source.Size();
    std::uint8_t header[12];
    if (!source.ReadAt(0, header, 12) || !IsId(header, "RIFF") || !IsId(header + 8, "WAVE"))
        return WaveError::NotRiffWave;
    // The chunks are searched within the RIFF chunk, and never past the end of the file.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(U32(header + 4));
    const std::uint64_t searchEnd = riffEnd < fileSize ? riffEnd : fileSize;

    WaveLayout found;
    bool haveFormat = false, haveData = false, dataCut = false;
    std::uint64_t offset = 12;
    while (offset + 8 <= searchEnd && !(haveFormat && haveData)) {
        std::uint8_t chunk[8];
        if (!source.ReadAt(static_cast<std::uint32_t>(offset), chunk, 8)) break;
        const std::uint32_t size = U32(chunk + 4);
        const std::uint64_t body = offset + 8;
        if (!haveFormat && IsId(chunk, "fmt ")) {
            if (body + size > searchEnd)
                return size < kPcmFieldsSize ? WaveError::BadFormatSize : WaveError::NoFormat;
            if (const WaveError e =
                    ReadFormat(source, static_cast<std::uint32_t>(body), size, found.format);
                e != WaveError::None)
                return e;
            haveFormat = true;
        } else if (!haveData && IsId(chunk, "data")) {
            // A chunk that claims more than the file holds plays the samples that are there.
            dataCut = body + size > fileSize;
            found.dataOffset = static_cast<std::uint32_t>(body);
            found.dataSize = dataCut ? static_cast<std::uint32_t>(fileSize - body) : size;
            haveData = true;
        }
        offset = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!haveFormat) return WaveError::NoFormat;
    if (!haveData) return WaveError::NoData;
    if (dataCut) found.dataSize -= found.dataSize % found.format.blockAlign;  // whole frames
    layout = found;
    return WaveError::None;
}

}  // namespace riff
