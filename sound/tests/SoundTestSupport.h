// What the sound tests under Wine share: wave files on disk, a window that collects posted
// messages, and the analysis of the sound output that ALSA's file plugin captured.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sound/tests/WaveBuilder.h"

namespace soundtest {

// Writes bytes to a file in the working directory and returns its name.
std::string WriteFile(const std::string& name, const wavetest::Bytes& bytes);

// A 44.1 kHz 16-bit stereo wave of a sine tone (0 Hz: a constant level), amplitude 0..32767.
wavetest::Bytes ToneWave(double hz, double seconds, int amplitude);

// A hidden top-level window that keeps every message posted to it.
class MessageWindow {
public:
    MessageWindow();
    ~MessageWindow();
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;
    HWND Handle() const { return m_hWnd; }
    // Pumps messages for up to ms milliseconds or until count messages uMsg have come.
    int WaitFor(UINT uMsg, int count, DWORD ms);
    // Pumps messages for ms milliseconds.
    void Pump(DWORD ms);
    struct Posted {
        UINT msg;
        WPARAM wParam;
    };
    std::vector<Posted> posted;
    // Called for each message kept, as the main frame would handle it.
    std::function<void(UINT, WPARAM)> onPosted;

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    HWND m_hWnd = nullptr;
};

// Another copy of the program holding the system-wide sound mutex, from construction until
// Release (or destruction).
class ForeignMutexHolder {
public:
    ForeignMutexHolder();
    ~ForeignMutexHolder() { Release(); }
    ForeignMutexHolder(const ForeignMutexHolder&) = delete;
    ForeignMutexHolder& operator=(const ForeignMutexHolder&) = delete;
    void Release();

private:
    HANDLE m_held, m_release;
    std::thread m_thread;
};

// The captured output: 44.1 kHz 16-bit stereo, read back after the sound device was closed.
class Capture {
public:
    // The file named by QDP_SOUND_CAPTURE (a host path); empty when there is none.
    static std::string Path();
    static Capture Read();
    // Empties the capture file, so that what follows is all there is to read.
    static void Clear();

    struct Segment {
        std::size_t begin, end;  // frames
        double rms;              // of the left channel
        double Seconds() const { return double(end - begin) / 44100.0; }
    };
    // Runs of sound louder than threshold (RMS over 10 ms), split at gaps of silence of at
    // least minGapMs.
    std::vector<Segment> Segments(double threshold = 30.0, int minGapMs = 50) const;
    // Which of the tones is strongest in the middle of the segment.
    int DominantTone(const Segment& s, const std::vector<double>& tonesHz) const;
    double Rms(std::size_t begin, std::size_t end) const;
    std::size_t Frames() const { return m_left.size(); }

private:
    std::vector<std::int16_t> m_left;
};

}  // namespace soundtest
