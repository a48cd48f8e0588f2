#include <gtest/gtest.h>

#include <vector>

#include "sound/StreamRing.h"

namespace {

// A ring buffer in memory that locks like DirectSound: a region running past the end comes in
// two parts, the second from offset 0. It records every lock.
class FakeRing : public RingBufferAccess {
public:
    explicit FakeRing(std::uint32_t size) : bytes(size, 0xEE) {}
    bool GetPlayPosition(std::uint32_t& p) override {
        p = play;
        return playOk;
    }
    bool Lock(std::uint32_t offset, std::uint32_t n, Parts& parts) override {
        locks.push_back({offset, n});
        if (!lockOk) return false;
        const auto size = static_cast<std::uint32_t>(bytes.size());
        parts.p1 = bytes.data() + offset;
        parts.n1 = n <= size - offset ? n : size - offset;
        parts.p2 = n > parts.n1 ? bytes.data() : nullptr;
        parts.n2 = n - parts.n1;
        return true;
    }
    bool Unlock(const Parts& parts) override {
        unlocked.push_back({parts.n1, parts.n2});
        return unlockOk;
    }
    std::vector<std::uint8_t> bytes;
    std::uint32_t play = 0;
    bool playOk = true, lockOk = true, unlockOk = true;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> locks, unlocked;
};

// Wave data 2, 3, ... 100, 1, 2, ...: never a silence byte.
class CountingReader : public SampleReader {
public:
    int Read(std::uint8_t* dest, std::uint32_t limit) override {
        reads.push_back(limit);
        if (fail) return -1;
        const std::uint32_t n = limit < chunk ? limit : chunk;
        for (std::uint32_t i = 0; i < n; ++i) dest[i] = Next();
        return static_cast<int>(n);
    }
    std::uint8_t Next() {
        ++produced;
        return static_cast<std::uint8_t>(produced % 100 + 1);
    }
    std::uint32_t produced = 0;
    std::uint32_t chunk = 0xFFFFFFFF;  // most a single read gives
    bool fail = false;
    std::vector<std::uint32_t> reads;
};

// A stream over a fake ring: the ring, the wave data and the bookkeeping under test.
struct RingStream {
    RingStream(std::uint32_t ringSize, std::uint32_t dataSize, std::uint8_t silence)
        : ring(ringSize) {
        s.Reset(ringSize, dataSize, silence);
    }
    StreamRing::FillResult First() { return s.Fill(true, ring, reader); }
    // The play position has moved on to play; refill what it played.
    StreamRing::FillResult PlayTo(std::uint32_t play) {
        ring.play = play;
        return s.Fill(false, ring, reader);
    }
    FakeRing ring;
    CountingReader reader;
    StreamRing s;
};

TEST(StreamRingSize, ThreeSecondsWithinDataAndDirectSoundLimits) {
    EXPECT_EQ(StreamRing::RingSizeFor(176400, 10'000'000), 529200u);
    EXPECT_EQ(StreamRing::RingSizeFor(22050, 10'000'000), 66150u);
    EXPECT_EQ(StreamRing::RingSizeFor(176400, 176400), 176400u) << "one second of data";
    EXPECT_EQ(StreamRing::RingSizeFor(176400, 2), 4u) << "DSBSIZE_MIN";
    EXPECT_EQ(StreamRing::RingSizeFor(176400, 0), 4u);
    EXPECT_EQ(StreamRing::RingSizeFor(0xFFFFFFFF, 0xFFFFFFFF), 0x0FFFFFFFu)
        << "DSBSIZE_MAX, no overflow";
    EXPECT_EQ(StreamRing::SilenceFor(8), 0x80);
    EXPECT_EQ(StreamRing::SilenceFor(16), 0);
}

TEST(StreamRingFill, FirstFillTakesTheWholeRingFromTheData) {
    RingStream t(1000, 5000, 0);
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    ASSERT_EQ(t.ring.locks.size(), 1u);
    EXPECT_EQ(t.ring.locks[0], std::make_pair(0u, 1000u));
    EXPECT_EQ(t.s.DataRead(), 1000u);
    EXPECT_EQ(t.s.SilenceWritten(), 0u);
    EXPECT_EQ(t.s.NextWrite(), 0u) << "a full ring wraps to its start";
    EXPECT_EQ(t.ring.bytes[0], 2);
    EXPECT_EQ(t.ring.bytes[999], 1000 % 100 + 1);
}

TEST(StreamRingFill, RefillWrapsRoundTheEndInTwoParts) {
    RingStream t(529200, 50'000'000, 0);
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    ASSERT_EQ(t.PlayTo(500000), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.s.NextWrite(), 500000u);
    // On round the end of the ring to 100,000.
    ASSERT_EQ(t.PlayTo(100000), StreamRing::FillResult::Ok);
    ASSERT_EQ(t.ring.locks.size(), 3u);
    EXPECT_EQ(t.ring.locks[2], std::make_pair(500000u, 129200u));
    EXPECT_EQ(t.ring.unlocked[2], std::make_pair(29200u, 100000u));
    EXPECT_EQ(t.s.NextWrite(), 100000u);
    EXPECT_EQ(t.s.DataRead(), 529200u + 500000u + 129200u);
    EXPECT_EQ(t.reader.reads.back(), 100000u) << "the second part is read on its own";
}

TEST(StreamRingFill, NothingPlayedNothingWritten) {
    RingStream t(1000, 5000, 0);
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.PlayTo(0), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.ring.locks.size(), 1u);
    EXPECT_EQ(t.s.DataRead(), 1000u);
    // Neither a failed position query nor a position outside the ring writes anything.
    t.ring.playOk = false;
    EXPECT_EQ(t.PlayTo(300), StreamRing::FillResult::Ok);
    t.ring.playOk = true;
    EXPECT_EQ(t.PlayTo(1000), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.ring.locks.size(), 1u);
}

TEST(StreamRingFill, DataEndsInsideAPartThenSilenceEndsTheStream) {
    RingStream t(30000, 31000, 0x80);
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    t.ring.bytes.assign(30000, 0xEE);
    // A part of 20,000 bytes gets the last 1,000 data bytes and 19,000 of silence.
    ASSERT_EQ(t.PlayTo(20000), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.s.DataRead(), 31000u);
    EXPECT_EQ(t.s.SilenceWritten(), 19000u);
    EXPECT_EQ(t.ring.bytes[999], 31000 % 100 + 1);
    EXPECT_EQ(t.ring.bytes[1000], 0x80);
    EXPECT_EQ(t.ring.bytes[19999], 0x80);
    EXPECT_EQ(t.ring.bytes[20000], 0xEE);
    EXPECT_FALSE(t.s.IsEnded());
    // Once the data is out, whole parts are silence; a ring's worth is not yet the end.
    t.PlayTo(1000);
    EXPECT_EQ(t.s.SilenceWritten(), 30000u);
    EXPECT_EQ(t.reader.reads.size(), 2u) << "no reads once all data is in";
    EXPECT_FALSE(t.s.IsEnded());
    t.PlayTo(1001);
    EXPECT_EQ(t.s.SilenceWritten(), 30001u);
    EXPECT_TRUE(t.s.IsEnded());
}

TEST(StreamRingFill, ShortReadGetsSilenceBehindTheData) {
    RingStream t(1000, 5000, 0);
    t.reader.chunk = 300;  // the file gives less than asked, as at its end
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.s.DataRead(), 300u);
    EXPECT_EQ(t.s.SilenceWritten(), 700u);
    EXPECT_EQ(t.ring.bytes[299], 301 % 100);
    EXPECT_EQ(t.ring.bytes[300], 0);
}

TEST(StreamRingFill, FailedReadsPlaySilenceAndReadAgainNextTime) {
    RingStream t(1000, 5000, 0x80);
    t.reader.fail = true;
    ASSERT_EQ(t.First(), StreamRing::FillResult::Ok);
    EXPECT_EQ(t.s.DataRead(), 0u);
    EXPECT_EQ(t.s.SilenceWritten(), 1000u);
    t.reader.fail = false;
    t.PlayTo(400);
    EXPECT_EQ(t.s.DataRead(), 400u);
}

TEST(StreamRingFill, LockOrUnlockFailureKeepsTheWriteOffset) {
    RingStream t(1000, 5000, 0);
    t.ring.lockOk = false;
    EXPECT_EQ(t.First(), StreamRing::FillResult::LockFailed);
    EXPECT_EQ(t.s.DataRead(), 0u);
    t.ring.lockOk = true;
    t.ring.unlockOk = false;
    EXPECT_EQ(t.First(), StreamRing::FillResult::UnlockFailed);
    EXPECT_EQ(t.s.NextWrite(), 0u);
}

TEST(StreamRingFill, LockHandingOutMoreThanAskedIsCutBack) {
    // A misbehaving buffer must not make the refill write or count past the bytes it asked for.
    class Greedy : public FakeRing {
    public:
        using FakeRing::FakeRing;
        bool Lock(std::uint32_t offset, std::uint32_t n, Parts& parts) override {
            FakeRing::Lock(offset, n, parts);
            parts.n1 = static_cast<std::uint32_t>(bytes.size()) - offset;
            return true;
        }
    } ring(1000);
    CountingReader reader;
    StreamRing s;
    s.Reset(1000, 5000, 0);
    s.Fill(true, ring, reader);
    ring.play = 100;
    ASSERT_EQ(s.Fill(false, ring, reader), StreamRing::FillResult::Ok);
    EXPECT_EQ(s.NextWrite(), 100u);
    EXPECT_EQ(s.DataRead(), 1100u);
}

}  // namespace
