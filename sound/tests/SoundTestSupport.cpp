/*
 * Makes 16-bit stereo test waves, collects messages posted to a hidden window, holds the sound
 * mutex on a second thread and measures captured output. A capture is used in order: Clear before
 * the sound, Read after the device is closed, then Segments to find the stretches of sound and
 * DominantTone to tell which test tone fills one. The window receives posted messages only while
 * its thread dispatches them, as Pump and WaitFor do.
 */
#include "sound/tests/SoundTestSupport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace soundtest {

std::string WriteFile(const std::string& name, const wavetest::Bytes& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return name;
}

wavetest::Bytes ToneWave(double hz, double seconds, int amplitude) {
    const auto frames = static_cast<std::uint32_t>(seconds * 44100.0);
    wavetest::Bytes samples;
    samples.reserve(frames * 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double v =
            hz > 0 ? amplitude * std::sin(2.0 * 3.14159265358979 * hz * i / 44100.0) : amplitude;
        // Signed samples pass through uint16_t with their bits unchanged, -1 as 0xFFFF, and go out
        // twice, for the left and the right channel.
        const auto s = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v)));
        wavetest::Put16(samples, s);
        wavetest::Put16(samples, s);
    }
    return wavetest::Riff(
        {wavetest::FormatChunk(wavetest::Pcm{}), wavetest::Chunk("data", samples)});
}

MessageWindow::MessageWindow() {
    static const char* const kClass = "QdpSoundTestWindow";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = &MessageWindow::Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kClass;
    // A second window registers the same name again; that call fails, but the class already exists
    // and CreateWindowExA uses it.
    RegisterClassA(&wc);
    m_hWnd = CreateWindowExA(0, kClass, "sound test", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                             nullptr, wc.hInstance, this);
    SetWindowLongPtrA(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageWindow::~MessageWindow() { DestroyWindow(m_hWnd); }

LRESULT CALLBACK MessageWindow::Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg >= WM_USER)
        if (auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(h, GWLP_USERDATA))) {
            self->posted.push_back({msg, wp});
            if (self->onPosted) self->onPosted(msg, wp);
            return 0;
        }
    return DefWindowProcA(h, msg, wp, lp);
}

// Counts over everything in posted, so messages that came before the call count too; on a timeout
// the result is below count.
int MessageWindow::WaitFor(UINT uMsg, int count, DWORD ms) {
    const DWORD start = GetTickCount();
    auto seen = [&] {
        int n = 0;
        for (const Posted& p : posted) n += p.msg == uMsg;
        return n;
    };
    while (seen() < count && GetTickCount() - start < ms) Pump(10);
    return seen();
}

void MessageWindow::Pump(DWORD ms) {
    const DWORD start = GetTickCount();
    do {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    } while (GetTickCount() - start < ms);
}

// Returns once the thread owns the mutex. A thread of its own is needed because a mutex does not
// block the thread that already owns it. The mutex must exist beforehand, as OpenMutexA creates
// none.
ForeignMutexHolder::ForeignMutexHolder()
    : m_held(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      m_release(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    m_thread = std::thread([this] {
        HANDLE m = OpenMutexA(SYNCHRONIZE, FALSE, "MutexToProtectSound");
        WaitForSingleObject(m, INFINITE);
        SetEvent(m_held);
        WaitForSingleObject(m_release, INFINITE);
        ReleaseMutex(m);
        CloseHandle(m);
    });
    WaitForSingleObject(m_held, INFINITE);
}

void ForeignMutexHolder::Release() {
    // The destructor calls this again after an explicit Release; the thread is joined by then, so
    // the events are closed only once.
    if (!m_thread.joinable()) return;
    SetEvent(m_release);
    m_thread.join();
    CloseHandle(m_held);
    CloseHandle(m_release);
}

std::string Capture::Path() {
    const char* unixPath = std::getenv("QDP_SOUND_CAPTURE");
    if (!unixPath || !*unixPath) return {};
    // Wine maps Z: to the host's root by default: /tmp/out.raw becomes Z:\tmp\out.raw.
    std::string path = std::string("Z:") + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

Capture Capture::Read() {
    Capture c;
    std::ifstream in(Path(), std::ios::binary);
    std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A frame is four bytes, left sample first and low byte first; only the left is kept, and a
    // partial frame at the end is dropped.
    c.m_left.resize(raw.size() / 4);
    for (std::size_t i = 0; i < c.m_left.size(); ++i)
        c.m_left[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(raw[4 * i]) |
                                                static_cast<std::uint8_t>(raw[4 * i + 1]) << 8);
    return c;
}

void Capture::Clear() { std::ofstream(Path(), std::ios::binary | std::ios::trunc); }

double Capture::Rms(std::size_t begin, std::size_t end) const {
    if (end <= begin) return 0;
    double sum = 0;
    for (std::size_t i = begin; i < end && i < m_left.size(); ++i)
        sum += double(m_left[i]) * m_left[i];
    // Divides by the length asked for, so the part of a range past the end counts as silence.
    return std::sqrt(sum / double(end - begin));
}

std::vector<Capture::Segment> Capture::Segments(double threshold, int minGapMs) const {
    constexpr std::size_t kWindow = 441;
    // With the default 50 ms this is 2205 frames, five windows of 441: four quiet windows do not
    // split a segment, the fifth does.
    const std::size_t minGap = static_cast<std::size_t>(minGapMs) * 44100 / 1000;
    std::vector<Segment> out;
    bool in = false;
    std::size_t start = 0, lastLoud = 0;
    for (std::size_t w = 0; w + kWindow <= m_left.size(); w += kWindow) {
        const bool loud = Rms(w, w + kWindow) > threshold;
        if (loud) {
            if (!in) start = w, in = true;
            lastLoud = w + kWindow;
        } else if (in && w + kWindow - lastLoud >= minGap) {
            out.push_back({start, lastLoud, Rms(start, lastLoud)});
            in = false;
        }
    }
    if (in) out.push_back({start, lastLoud, Rms(start, lastLoud)});
    return out;
}

int Capture::DominantTone(const Segment& s, const std::vector<double>& tonesHz) const {
    const std::size_t mid = (s.begin + s.end) / 2;
    // At most 4410 frames, 100 ms, around the middle, away from the segment's start and end; a
    // shorter segment is used whole. The result is -1 when no tone has power above 0.
    const std::size_t n = std::min<std::size_t>(4410, s.end - s.begin);
    const std::size_t from = mid - n / 2;
    int best = -1;
    double bestPower = 0;
    for (std::size_t t = 0; t < tonesHz.size(); ++t) {
        // Goertzel: the power of one frequency.
        const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * tonesHz[t] / 44100.0);
        double s1 = 0, s2 = 0;
        for (std::size_t i = from; i < from + n; ++i) {
            const double s0 = m_left[i] + k * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
        if (power > bestPower) bestPower = power, best = static_cast<int>(t);
    }
    return best;
}

}  // namespace soundtest
