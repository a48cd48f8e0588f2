/*
 * Keeps a ring buffer supplied from a sequential reader. Reset must set the sizes before
 * Fill(true) writes the whole ring; each Fill(false) then tops up what has played, starting at
 * m_dwNextWrite. FillPart takes samples until m_dwDataSize is reached and pads with silence, and
 * the running total of that silence decides IsEnded.
 */
#include "sound/StreamRing.h"

#include <cstring>

namespace {
// DirectSound's smallest and largest buffer sizes (DSBSIZE_MIN, DSBSIZE_MAX).
constexpr std::uint32_t kMinRing = 4;
constexpr std::uint32_t kMaxRing = 0x0FFFFFFF;
constexpr std::uint32_t kRingSeconds = 3;
}  // namespace

std::uint32_t StreamRing::RingSizeFor(std::uint32_t avgBytesPerSec, std::uint32_t dataSize) {
    // At 176400 bytes a second this is 529200; 100000 bytes of data cut it to 100000. The minimum
    // comes last, so even empty data gets a ring of 4.
    std::uint64_t size = static_cast<std::uint64_t>(avgBytesPerSec) * kRingSeconds;
    if (size > dataSize) size = dataSize;
    if (size > kMaxRing) size = kMaxRing;
    if (size < kMinRing) size = kMinRing;
    return static_cast<std::uint32_t>(size);
}

void StreamRing::Reset(std::uint32_t ringSize, std::uint32_t dataSize, std::uint8_t silence) {
    m_dwNextWrite = 0;
    m_dwRingSize = ringSize;
    m_dwDataSize = dataSize;
    m_dwDataRead = 0;
    m_bySilence = silence;
    m_dwSilenceWritten = 0;
}

std::uint32_t StreamRing::BytesToRefill(std::uint32_t play) const {
    // In a ring of 1000, next write 900 and play 100 give 200, the unsigned wrap cancelling out.
    // Equal offsets give 0, not a full ring.
    return m_dwNextWrite <= play ? play - m_dwNextWrite : play - m_dwNextWrite + m_dwRingSize;
}

StreamRing::FillResult StreamRing::Fill(bool bFirst, RingBufferAccess& buffer,
                                        SampleReader& reader) {
    std::uint32_t n = m_dwRingSize;
    if (!bFirst) {
        std::uint32_t play = 0;
        // A failed query or a position outside the ring counts as nothing played, and this refill
        // is skipped.
        n = buffer.GetPlayPosition(play) && play < m_dwRingSize ? BytesToRefill(play) : 0;
    }
    if (n == 0) return FillResult::Ok;  // nothing has played since the last refill

    RingBufferAccess::Parts parts;
    if (!buffer.Lock(m_dwNextWrite, n, parts)) return FillResult::LockFailed;
    // The lock never hands out more than was asked for, whatever the buffer says.
    if (parts.n1 > n) parts.n1 = n;
    if (parts.n2 > n - parts.n1) parts.n2 = n - parts.n1;
    if (parts.p1 && parts.n1) FillPart(parts.p1, parts.n1, reader);
    if (parts.p2 && parts.n2) FillPart(parts.p2, parts.n2, reader);
    if (!buffer.Unlock(parts)) return FillResult::UnlockFailed;

    m_dwNextWrite = static_cast<std::uint32_t>(
        (static_cast<std::uint64_t>(m_dwNextWrite) + parts.n1 + parts.n2) % m_dwRingSize);
    return FillResult::Ok;
}

void StreamRing::FillPart(std::uint8_t* pPart, std::uint32_t length, SampleReader& reader) {
    if (m_dwDataRead >= m_dwDataSize) {
        WriteSilence(pPart, length);
        return;
    }
    std::uint32_t want = m_dwDataSize - m_dwDataRead;
    if (want > length) want = length;
    const int got = reader.Read(pPart, want);
    if (got <= 0) {
        // Nothing came this time: play silence; the next refill reads again.
        WriteSilence(pPart, length);
        return;
    }
    const std::uint32_t used =
        static_cast<std::uint32_t>(got) > want ? want : static_cast<std::uint32_t>(got);
    m_dwDataRead += used;
    if (used < length) WriteSilence(pPart + used, length - used);
}

void StreamRing::WriteSilence(std::uint8_t* pFrom, std::uint32_t length) {
    std::memset(pFrom, m_bySilence, length);
    // Held at the maximum, because a wrapped total would make IsEnded false again. Silence after a
    // failed read counts too, so a reader that stops delivering also ends the sound.
    m_dwSilenceWritten =
        m_dwSilenceWritten + length < m_dwSilenceWritten ? UINT32_MAX : m_dwSilenceWritten + length;
}
