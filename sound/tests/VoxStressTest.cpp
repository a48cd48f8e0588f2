// Random sound operations on the UI thread while the sweep runs on the timer thread and
// another "copy of the program" holds the system-wide sound mutex now and then. Ends without
// a crash, a deadlock (the watchdog) or a leaked slot, and every stream is reported freed once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "sound/VoxSound.h"
#include "sound/tests/SoundTestSupport.h"

namespace {

constexpr UINT WM_TEST_ENDED = WM_USER + 99;
constexpr int kSlots = 10;

int StressSeconds() {
    const char* s = std::getenv("QDP_STRESS_SECONDS");
    return s && std::atoi(s) > 0 ? std::atoi(s) : 45;
}

// A failed run is replayed by giving its seed back.
unsigned StressSeed() {
    const char* s = std::getenv("QDP_STRESS_SEED");
    return s && *s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10))
                   : static_cast<unsigned>(GetTickCount());
}

TEST(VoxStress, RandomOperationsOnBothThreads) {
    soundtest::MessageWindow window;
    CVoxSound vox;
    ASSERT_TRUE(vox.Init(window.Handle(), kSlots));
    const std::string statics[] = {
        soundtest::WriteFile("stress_a.wav", soundtest::ToneWave(440, 0.05, 6000)),
        soundtest::WriteFile("stress_b.wav", soundtest::ToneWave(660, 0.3, 6000)),
    };
    const std::string streams[] = {
        soundtest::WriteFile("stress_c.wav", soundtest::ToneWave(330, 0.05, 6000)),
        soundtest::WriteFile("stress_d.wav", soundtest::ToneWave(550, 1.5, 6000)),
        soundtest::WriteFile("stress_e.wav", soundtest::ToneWave(770, 4.0, 6000)),
    };

    std::atomic<bool> stop{false};
    std::atomic<long> progress{0};
    // Another copy of the program: holds the mutex for up to 400 ms, past the 250 ms waits.
    std::thread other([&] {
        std::mt19937 rng(7);
        HANDLE m = OpenMutexA(SYNCHRONIZE, FALSE, "MutexToProtectSound");
        while (!stop) {
            Sleep(rng() % 500);
            if (WaitForSingleObject(m, 1000) == WAIT_OBJECT_0) {
                Sleep(rng() % 400);
                ReleaseMutex(m);
            }
        }
        CloseHandle(m);
    });
    const unsigned seed = StressSeed();
    std::printf("seed %u\n", seed);
    SCOPED_TRACE("replay with QDP_STRESS_SEED=" + std::to_string(seed));
    std::thread watchdog([&] {
        long last = -1;
        for (int quiet = 0; !stop; Sleep(100)) {
            const long now = progress;
            quiet = now == last ? quiet + 1 : 0;
            last = now;
            if (quiet > 150) {
                std::fprintf(stderr, "no progress for 15 s: deadlock (QDP_STRESS_SEED=%u)\n", seed);
                std::_Exit(3);
            }
        }
    });

    std::mt19937 rng(seed);
    std::set<int> loaded;  // static sounds of ours, kept until unloaded
    int streamsOpened = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(StressSeconds());
    while (std::chrono::steady_clock::now() < end) {
        const int id = static_cast<int>(rng() % (kSlots + 2)) - 1;  // -1 .. kSlots, some invalid
        switch (rng() % 40) {
            case 0:
                if (const int n = vox.LoadSound(statics[rng() % 2].c_str()); n >= 0)
                    loaded.insert(n);
                break;
            case 1:
                vox.PlayOnce(statics[rng() % 2].c_str());
                break;
            case 2:
                if (const int n =
                        vox.OpenStream(streams[rng() % 3].c_str(), window.Handle(), WM_TEST_ENDED);
                    n >= 0) {
                    ++streamsOpened;
                    vox.Play(n, TRUE);
                }
                break;
            case 3:
                vox.Play(id, rng() % 2);
                break;
            case 4:
                vox.Stop(id);
                break;
            case 5:
                vox.Replay(id);
                break;
            case 6:
                vox.SetVolume(id, -static_cast<int>(rng() % 101), -100, 0);
                break;
            case 7:
                vox.GetVolume(id, -100, 0);
                break;
            case 8:
                vox.SetPan(id, static_cast<int>(rng() % 201) - 100, -100, 100);
                break;
            case 9:
                vox.EndSound(id);
                break;
            case 10:
                if (loaded.count(id) && vox.Unload(id)) loaded.erase(id);
                break;
            case 11:
                if (rng() % 20 == 0) vox.EndAll();
                break;
            case 12:
                vox.GetErrorString();
                break;
            case 13:
                window.Pump(rng() % 5);
                break;
            default:
                // Most of the time: calls on slots that the sweep may be freeing right now.
                vox.SetVolume(id, -static_cast<int>(rng() % 101), -100, 0);
                vox.GetVolume(id, -100, 0);
                vox.Replay(id);
                break;
        }
        ++progress;
    }
    stop = true;
    other.join();

    // Everything ends; the sweep frees every stream and played-once sound.
    for (int tries = 0; tries < 20 && !vox.EndAll(); ++tries) window.Pump(50);
    for (int i = 0; i < 100; ++i) {
        bool busy = false;
        for (int n = 0; n < kSlots; ++n) busy |= vox.IsLoaded(n) && !loaded.count(n);
        if (!busy) break;
        window.Pump(50);
    }
    window.Pump(300);
    progress = -1000;  // the watchdog's last look
    watchdog.join();
    for (int n = 0; n < kSlots; ++n)
        EXPECT_EQ(vox.IsLoaded(n), BOOL(loaded.count(n) ? 1 : 0)) << "slot " << n;
    for (int n : loaded) EXPECT_TRUE(vox.Unload(n));
    int messages = 0;
    for (const auto& p : window.posted) messages += p.msg == WM_TEST_ENDED;
    EXPECT_EQ(messages, streamsOpened) << "each stream's slot is freed and reported once";
    for (int n = 0; n < kSlots; ++n)
        EXPECT_EQ(vox.LoadSound(statics[0].c_str()), n) << "no slot leaked";
    std::printf("streams %d, static sounds left %zu\n", streamsOpened, loaded.size());
}

}  // namespace
