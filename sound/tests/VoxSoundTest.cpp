// The DirectSound wrapper on a real DirectSound whose output goes nowhere.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "sound/VoxSound.h"
#include "sound/tests/SoundTestSupport.h"
#include "sound/tests/WaveCases.h"

namespace {

// The tests drive CVoxSound through its public calls and check return values, error strings, slot
// numbers and the messages posted to a window. Static sounds and streams share one set of slots. A
// stream gives its slot back when it ends and posts WM_TEST_ENDED with its id, while a static
// sound stays loaded until Unload. A timer-driven sweep and a named mutex work behind these calls,
// so several tests pump messages for longer than one sweep period or take the timers or the mutex
// away.
constexpr UINT WM_TEST_ENDED = WM_USER + 99;

class VoxSoundTest : public testing::Test {
protected:
    // Ten slots are set up, and the tests rely on that number: valid ids are 0 to 9. The 4 s tone
    // outlasts the waits in the tests that use it, so a stream of it ends there because it was
    // told to, not because it ran out.
    void SetUp() override {
        ASSERT_TRUE(vox.Init(window.Handle(), 10)) << vox.GetErrorString();
        shortTone = soundtest::WriteFile("vox_short.wav", soundtest::ToneWave(440, 0.05, 8000));
        longTone = soundtest::WriteFile("vox_long.wav", soundtest::ToneWave(440, 4.0, 8000));
    }
    std::string Error() {
        // A std::string must not be built from a null pointer, so a null error becomes an empty
        // string.
        const char* e = vox.GetErrorString();
        return e ? e : "";
    }
    soundtest::MessageWindow window;
    CVoxSound vox;
    std::string shortTone, longTone;
};

TEST(VoxSoundInit, RefusesNullWindowAndSecondInit) {
    soundtest::MessageWindow window;
    CVoxSound vox;
    // Before Init each call reports failure in its own way: -1 for an id, FALSE for a check and 0
    // for a volume.
    EXPECT_EQ(vox.LoadSound("x.wav"), -1);
    EXPECT_STREQ(vox.GetErrorString(), "Need a successful Init()");
    EXPECT_FALSE(vox.CheckId(0));
    EXPECT_STREQ(vox.GetErrorString(), "Need a successful Init()");
    EXPECT_EQ(vox.GetVolume(0, -100, 0), 0);
    // A refused Init leaves the object usable, as the next call with a real window succeeds.
    EXPECT_FALSE(vox.Init(nullptr, 10));
    EXPECT_STREQ(vox.GetErrorString(), "CVoxSound::Init() Can not accept NULL HWND");
    ASSERT_TRUE(vox.Init(window.Handle(), 3));
    const int id = vox.LoadSound(
        soundtest::WriteFile("init.wav", soundtest::ToneWave(440, 0.05, 8000)).c_str());
    EXPECT_EQ(id, 0);
    // The second call asks for 10 slots instead of 3. It must fail without rebuilding anything,
    // which is why the sound in slot 0 is checked and played afterwards.
    EXPECT_FALSE(vox.Init(window.Handle(), 10));
    EXPECT_STREQ(vox.GetErrorString(),
                 "CVoxSound::Init() has already been calles and it was sucessful!");
    EXPECT_TRUE(vox.IsLoaded(id)) << "the first state stays";
    EXPECT_TRUE(vox.Play(id, FALSE));
}

TEST_F(VoxSoundTest, TenSlotsThenFullThenLowestFreeAgain) {
    for (int i = 0; i < 10; ++i) ASSERT_EQ(vox.LoadSound(shortTone.c_str()), i) << Error();
    EXPECT_EQ(vox.LoadSound(shortTone.c_str()), -1);
    EXPECT_EQ(Error(), "Max sounds reached, increase max_sounds in call to Init()");
    // A stream needs a slot from the same set, so it is refused with the same error as a static
    // sound.
    EXPECT_EQ(vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED), -1);
    EXPECT_EQ(Error(), "Max sounds reached, increase max_sounds in call to Init()");
    // Two gaps show the order of reuse: the next load takes 3, the lower one, and the stream after
    // it takes 7.
    EXPECT_TRUE(vox.Unload(3));
    EXPECT_TRUE(vox.Unload(7));
    EXPECT_FALSE(vox.IsLoaded(3));
    EXPECT_EQ(vox.LoadSound(shortTone.c_str()), 3);
    EXPECT_EQ(vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED), 7);
}

TEST_F(VoxSoundTest, IdsOutOfRangeOrFree) {
    // The ids cover both kinds of invalid: -1 and 10 lie just outside 0..9, while 0 and 5 are in
    // range but hold no sound.
    for (int id : {-1, 10, 0, 5}) {
        EXPECT_FALSE(vox.CheckId(id)) << id;
        EXPECT_EQ(Error(), "Invalid Sound ID") << id;
        EXPECT_FALSE(vox.Play(id, FALSE)) << id;
        EXPECT_FALSE(vox.Stop(id)) << id;
        EXPECT_FALSE(vox.SetVolume(id, -10, -100, 0)) << id;
        EXPECT_EQ(vox.GetVolume(id, -100, 0), 0) << id;
        EXPECT_FALSE(vox.IsLoaded(id)) << id;
    }
    EXPECT_FALSE(vox.Unload(0));
    EXPECT_EQ(Error(), "Invalid Sound ID");
    EXPECT_FALSE(vox.EndSound(0));
    EXPECT_EQ(Error(), "Invalid Sound ID");
}

TEST_F(VoxSoundTest, MalformedWavesFailCleanly) {
    for (const wavetest::WaveCase& c : wavetest::WaveCases()) {
        const std::string file = soundtest::WriteFile("case_" + c.name + ".wav", c.bytes);
        // A valid wave with no samples splits the two paths: LoadSound refuses it, yet OpenStream
        // accepts it. The "empty_data" case is the one that shows this.
        const bool playable = c.error == riff::WaveError::None && c.dataSize > 0;
        const int id = vox.LoadSound(file.c_str());
        if (playable) {
            EXPECT_GE(id, 0) << c.name << ": " << Error();
            EXPECT_TRUE(vox.Play(id, FALSE)) << c.name;
            EXPECT_TRUE(vox.Unload(id)) << c.name;
        } else {
            EXPECT_EQ(id, -1) << c.name;
            EXPECT_EQ(Error(), "CreateSoundBuffer FAILED") << c.name;
        }
        const int stream = vox.OpenStream(file.c_str(), window.Handle(), WM_TEST_ENDED);
        if (c.error == riff::WaveError::None) {
            EXPECT_GE(stream, 0) << c.name << ": " << Error();
            // EndSound frees the stream's slot before it returns, so the check below can find all
            // ten slots empty without waiting for a sweep.
            EXPECT_TRUE(vox.EndSound(stream)) << c.name;
        } else {
            EXPECT_EQ(stream, -1) << c.name;
            EXPECT_EQ(Error(), "Could not open file") << c.name;
        }
        // A failed load must give back any slot it had claimed. Otherwise the slots would run out
        // as the table is worked through.
        for (int id2 = 0; id2 < 10; ++id2)
            EXPECT_FALSE(vox.IsLoaded(id2)) << c.name << " left slot " << id2;
    }
    EXPECT_EQ(vox.LoadSound("no such file.wav"), -1);
    EXPECT_EQ(Error(), "CreateSoundBuffer FAILED");
    EXPECT_EQ(vox.OpenStream("no such file.wav", window.Handle(), WM_TEST_ENDED), -1);
    EXPECT_EQ(Error(), "Could not open file");
}

TEST_F(VoxSoundTest, VolumeScalesAndClamps) {
    const int id = vox.LoadSound(shortTone.c_str());
    ASSERT_GE(id, 0);
    EXPECT_TRUE(vox.SetVolume(id, -50, -100, 0));
    // The caller's range is scaled to the one used for reading: -50 in -100..0 is halfway, which
    // is -5000 in -10000..0.
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), -5000);
    EXPECT_EQ(vox.GetVolume(id, -100, 0), -50);
    EXPECT_TRUE(vox.SetVolume(id, -2550, -10000, 0));
    // -2550 is exactly -25.5 on this scale. The fraction is dropped toward zero, giving -25 and
    // not -26.
    EXPECT_EQ(vox.GetVolume(id, -100, 0), -25);
    // A range whose ends are equal has no width to scale by, so setting is refused and reading
    // gives 0.
    EXPECT_FALSE(vox.SetVolume(id, 1, 3, 3));
    EXPECT_EQ(vox.GetVolume(id, 3, 3), 0);
    EXPECT_TRUE(vox.SetVolume(id, 100, -10000, 0));
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), 0) << "clamped to full";
    EXPECT_TRUE(vox.SetVolume(id, -20000, -10000, 0));
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), -10000) << "clamped to silence";
    EXPECT_TRUE(vox.SetPan(id, 50, -100, 100));
    // Pan is scaled about a centre of 0: 50 of 100 becomes 5000 of 10000.
    EXPECT_EQ(vox.GetPan(id, -10000, 10000), 5000);
    EXPECT_TRUE(vox.SetPan(id, 30000, -10000, 10000));
    // 30000 is held at the end of the range, 10000, which reads back as 100 on the smaller scale.
    EXPECT_EQ(vox.GetPan(id, -100, 100), 100);
}

TEST_F(VoxSoundTest, EndingAStaticSoundRewindsAndKeepsIt) {
    const int id = vox.LoadSound(longTone.c_str());
    ASSERT_GE(id, 0);
    // A volume that is neither full nor silent makes a fade visible: it would no longer read -300
    // after EndSound.
    ASSERT_TRUE(vox.SetVolume(id, -300, -10000, 0));
    ASSERT_TRUE(vox.Play(id, FALSE));
    window.Pump(100);
    EXPECT_TRUE(vox.EndSound(id));
    EXPECT_TRUE(vox.IsLoaded(id));
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), -300) << "no fade for a sound that does not loop";
    // This is longer than a sweep period, so a message posted by a later sweep would be seen too.
    window.Pump(300);
    EXPECT_TRUE(window.posted.empty());
    EXPECT_TRUE(vox.Play(id, TRUE)) << "still playable";
    EXPECT_TRUE(vox.EndSound(id));
    // The same call on the same slot gives a different result because Play was given TRUE this
    // time. The volume is left at silence, so it has to be set again before the sound can be
    // heard.
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), -10000) << "a looping sound fades out";
}

TEST_F(VoxSoundTest, EndingAStreamFreesItAndPostsOnce) {
    const int id = vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_EQ(id, 0) << Error();
    ASSERT_TRUE(vox.Play(id, FALSE));
    window.Pump(200);
    EXPECT_TRUE(vox.EndSound(id));
    // Two messages are asked for although one is expected, so the wait runs its full 800 ms and a
    // duplicate would be counted.
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 2, 800), 1);
    ASSERT_EQ(window.posted.size(), 1u);
    EXPECT_EQ(window.posted[0].wParam, WPARAM(id));
    EXPECT_FALSE(vox.IsLoaded(id));
    // Slot 0 was the only one used, so getting the same id back shows that it was really released.
    EXPECT_EQ(vox.LoadSound(shortTone.c_str()), id) << "the slot is free again";
}

TEST_F(VoxSoundTest, AStreamPlaysToItsEndThenItsSlotIsFreed) {
    // 0.5 s of sound: the ring holds it all, then more than a ring of silence ends it.
    const std::string file =
        soundtest::WriteFile("vox_half.wav", soundtest::ToneWave(440, 0.5, 8000));
    const int id = vox.OpenStream(file.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0) << Error();
    ASSERT_TRUE(vox.Play(id, FALSE));
    // Nothing calls EndSound here. The sweep has to notice the end by itself, free the slot and
    // post the message.
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 5000), 1);
    EXPECT_FALSE(vox.IsLoaded(id));
}

TEST_F(VoxSoundTest, PlayAndFreeIsSweptAway) {
    const int id = vox.PlayOnce(shortTone.c_str());
    ASSERT_GE(id, 0) << Error();
    // The loop stops as soon as the slot is free and gives up after 100 pumps of 20 ms, about 2 s
    // for a sound of 50 ms.
    for (int i = 0; i < 100 && vox.IsLoaded(id); ++i) window.Pump(20);
    EXPECT_FALSE(vox.IsLoaded(id));
    EXPECT_TRUE(window.posted.empty()) << "no window is told";
}

// Wine has room for 16 multimedia timers: with all of them taken, the sweep timer cannot start.
class AllTimersTaken {
public:
    AllTimersTaken() {
        // timeSetEvent returns 0 when it cannot start a timer, which ends the loop. The timers are
        // periodic so that each stays in use until it is killed.
        for (UINT id; (id = timeSetEvent(1000, 10, &Nothing, 0, TIME_PERIODIC)) != 0;)
            m_ids.push_back(id);
    }
    ~AllTimersTaken() { Release(); }
    // Clearing the list lets a test release the timers early, with the destructor then finding
    // nothing left to kill.
    void Release() {
        for (UINT id : m_ids) timeKillEvent(id);
        m_ids.clear();
    }
    std::size_t Count() const { return m_ids.size(); }

private:
    // The timers only have to occupy their places, so the callback does no work.
    static void CALLBACK Nothing(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}
    std::vector<UINT> m_ids;
};

TEST(VoxSoundLifetime, DestroyedWhileItsSweepRuns) {
    // The sweep runs on the timer thread every 200 ms; destroying the wrapper at any moment
    // must wait for a sweep in progress and stop the timer before the slots go.
    soundtest::MessageWindow window;
    // The temporary takes every free timer, is counted and releases them all at the end of this
    // statement, before any wrapper needs one.
    const std::size_t freeTimers = AllTimersTaken().Count();
    const std::string file = soundtest::WriteFile("life.wav", soundtest::ToneWave(440, 4.0, 6000));
    for (int round = 0; round < 15; ++round) {
        auto vox = std::make_unique<CVoxSound>();
        ASSERT_TRUE(vox->Init(window.Handle(), 4));
        for (int i = 0; i < 3; ++i)
            vox->Play(vox->OpenStream(file.c_str(), window.Handle(), WM_TEST_ENDED), TRUE);
        // The delays run 0, 37, 74, 111, 148, 185, 222, 29 and so on, so destruction falls at
        // different points of the 200 ms sweep period.
        window.Pump(static_cast<DWORD>(round * 37 % 230));
        vox.reset();
    }
    window.Pump(300);  // a stray sweep after destruction would crash here
    // A timer left running by any of the 15 rounds would lower this count.
    EXPECT_EQ(AllTimersTaken().Count(), freeTimers) << "every sweep timer was stopped";
}

TEST_F(VoxSoundTest, AStreamWhoseTimerCannotStartIsGivenUpAndTheNextOneRuns) {
    AllTimersTaken timers;
    EXPECT_FALSE(vox.StartTimer());
    // The caller gets -1 and so never learns an id, but the slot had been claimed and its release
    // is still posted to the window.
    EXPECT_EQ(vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED), -1);
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 500), 1) << "the freed slot is reported";
    EXPECT_FALSE(vox.IsLoaded(0));
    // A sound that cannot be left to the sweep is waited for and freed at once.
    EXPECT_EQ(vox.PlayOnce(shortTone.c_str()), 0);
    // No messages are pumped after PlayOnce, so the slot must already be free when that call
    // returns.
    EXPECT_FALSE(vox.IsLoaded(0));

    timers.Release();
    // The message from the abandoned stream would otherwise be taken for the end of the next one.
    window.posted.clear();
    // The failed timer was not kept: this stream gets a running sweep, which ends it.
    const std::string file =
        soundtest::WriteFile("vox_half.wav", soundtest::ToneWave(440, 0.5, 8000));
    const int id = vox.OpenStream(file.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0) << Error();
    ASSERT_TRUE(vox.Play(id, FALSE));
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 5000), 1);
}

TEST_F(VoxSoundTest, EndSoundThatCannotHaveTheMutexSaysSo) {
    const int id = vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(vox.Play(id, FALSE));
    // The mutex has to be held by another owner, because a Windows mutex can be taken again by the
    // thread that already owns it.
    soundtest::ForeignMutexHolder other;
    EXPECT_FALSE(vox.EndSound(id));
    EXPECT_TRUE(vox.IsLoaded(id)) << "nothing was ended";
    // More than one sweep period passes here, so a sweep that ignored the mutex would have had
    // time to act.
    window.Pump(300);
    EXPECT_TRUE(window.posted.empty()) << "sweeps are skipped meanwhile";
    other.Release();
    // The failed call left the stream as it was, so the same call can simply be repeated once the
    // mutex is free.
    EXPECT_TRUE(vox.EndSound(id));
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 800), 1);
}

TEST_F(VoxSoundTest, AbandonedMutexIsTakenAndReleased) {
    std::thread([] {
        HANDLE m = OpenMutexA(SYNCHRONIZE, FALSE, "MutexToProtectSound");
        // A thread that exits while it owns a mutex abandons it. The next wait then returns
        // WAIT_ABANDONED, which still grants ownership, so the wrapper must carry on and release
        // it as usual.
        WaitForSingleObject(m, INFINITE);  // and ends owning it
    }).join();
    const int id = vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(vox.EndSound(id));
    EXPECT_EQ(window.WaitFor(WM_TEST_ENDED, 1, 800), 1);
    // Another thread can have it: this one does not keep it owned.
    DWORD wait = WAIT_FAILED;
    // The check needs a thread of its own: a wait on the test's thread would succeed even if that
    // thread still owned the mutex.
    std::thread([&] {
        HANDLE m = OpenMutexA(SYNCHRONIZE, FALSE, "MutexToProtectSound");
        wait = WaitForSingleObject(m, 2000);
        ReleaseMutex(m);
        CloseHandle(m);
    }).join();
    // WAIT_TIMEOUT here would mean that an earlier call kept the mutex after taking it over.
    EXPECT_EQ(wait, DWORD(WAIT_OBJECT_0)) << "not kept owned";
}

TEST_F(VoxSoundTest, StreamStopsAndReplaysThenEnds) {
    const int id = vox.OpenStream(longTone.c_str(), window.Handle(), WM_TEST_ENDED);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(vox.Play(id, FALSE));
    EXPECT_TRUE(vox.Stop(id));
    // Stop only pauses a stream and keeps its slot, so Replay can continue it. EndSound is what
    // gives the slot up.
    EXPECT_TRUE(vox.Replay(id));
    EXPECT_TRUE(vox.EndSound(id));
    EXPECT_FALSE(vox.IsLoaded(id));
    EXPECT_EQ(vox.GetVolume(id, -10000, 0), 0) << "freed: no volume";
}

TEST(VoxSoundBufferEmpty, EveryOperationSaysNoSoundLoaded) {
    // The slot is used on its own, without a CVoxSound or an Init, so no DirectSound buffer is
    // behind it.
    CVoxSoundBuffer slot;
    EXPECT_FALSE(slot.Play(TRUE));
    EXPECT_STREQ(slot.GetErrorString(), "No sound loaded");
    EXPECT_FALSE(slot.IsEnded()) << "Play clears the ended flag first";
    EXPECT_FALSE(slot.End());
    // End marks the slot as ended even though it returns FALSE, so the flag says nothing about
    // whether a sound was loaded.
    EXPECT_TRUE(slot.IsEnded());
    EXPECT_FALSE(slot.Stop());
    EXPECT_FALSE(slot.SetVolume(-100));
    EXPECT_EQ(slot.GetVolume(), 0);
    EXPECT_FALSE(slot.SetPan(0));
    EXPECT_FALSE(slot.Unload());
    EXPECT_STREQ(slot.GetErrorString(), "No sound loaded");
    EXPECT_FALSE(slot.CloseStream());
    EXPECT_FALSE(slot.IsPlaying());
}

}  // namespace
