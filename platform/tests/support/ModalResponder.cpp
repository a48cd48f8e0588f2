/*
 * A thread timer fires inside whatever message loop is running, looks for a blocking dialog,
 * records it and posts the next planned button to it. Answers must therefore be queued before the
 * command that opens the dialog, since that call does not return until the dialog closes. The pump
 * functions below run the same thread's messages when no modal loop does.
 */
#include "platform/tests/support/ModalResponder.h"

#include <algorithm>

#include "platform/framework/Framework.h"

namespace {
// The timer callback has no parameter for an object, so it finds the responder here; one responder
// can be active at a time.
ModalResponder* s_active = nullptr;

std::string WindowText(HWND hwnd) {
    char buffer[512] = {};
    ::GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

BOOL CALLBACK FindModalDialogs(HWND hwnd, LPARAM lParam) {
    char cls[32] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    const HWND owner = ::GetWindow(hwnd, GW_OWNER);
    // #32770 is the system's window class for dialogs, message boxes included. A disabled owner is
    // the sign of a modal one.
    if (::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd) && std::string(cls) == "#32770" &&
        (owner == nullptr || !::IsWindowEnabled(owner)))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hwnd);
    return TRUE;
}

BOOL CALLBACK CollectStatic(HWND hwnd, LPARAM lParam) {
    char cls[32] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    if (_stricmp(cls, "Static") == 0) {
        auto* text = reinterpret_cast<std::string*>(lParam);
        const std::string t = WindowText(hwnd);
        if (!t.empty()) {
            if (!text->empty()) *text += '\n';
            *text += t;
        }
    }
    return TRUE;
}
}  // namespace

ModalResponder::ModalResponder() {
    s_active = this;
    // Without a window the system chooses the timer id, which must be kept for KillTimer.
    m_timer = ::SetTimer(nullptr, 0, 50, OnTimer);
}

ModalResponder::~ModalResponder() {
    ::KillTimer(nullptr, m_timer);
    s_active = nullptr;
}

void ModalResponder::Answer(int buttonId) {
    m_answers.push_back([buttonId](HWND) { return buttonId; });
}

void ModalResponder::Answer(Action action) { m_answers.push_back(std::move(action)); }

void CALLBACK ModalResponder::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (s_active != nullptr) s_active->Poll();
}

void ModalResponder::Poll() {
    // Closed dialogs are forgotten because Windows may give the same handle to a later one.
    std::erase_if(m_answered, [](HWND hwnd) { return !::IsWindowVisible(hwnd); });
    if (m_next >= m_answers.size()) return;
    std::vector<HWND> dialogs;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindModalDialogs,
                        reinterpret_cast<LPARAM>(&dialogs));
    std::erase_if(dialogs, [&](HWND hwnd) { return std::ranges::count(m_answered, hwnd) > 0; });
    if (dialogs.empty()) return;
    const auto active = std::ranges::find(dialogs, ::GetActiveWindow());
    const HWND dialog = active != dialogs.end() ? *active : dialogs.front();
    SeenDialog seen{WindowText(dialog), {}};
    ::EnumChildWindows(dialog, CollectStatic, reinterpret_cast<LPARAM>(&seen.text));
    m_seen.push_back(seen);
    // Noted, like the advance of m_next, before the action runs: an action that runs messages can
    // let the timer in again, and the same dialog must not be answered twice.
    m_answered.push_back(dialog);
    const int button = m_answers[m_next++](dialog);
    ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(dialog, button)));
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

void PumpWaiting() {
    PumpUntil([] { return true; }, 0);
}

bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // As the application's loop does: accelerators and the splash filter first.
            if (AfxGetApp() != nullptr && AfxGetApp()->PreTranslateMessage(&msg)) continue;
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        if (condition()) return true;
        // The unsigned difference stays right when the tick count wraps: start 0xFFFFFFF0 and now
        // 0x10 give 32.
        if (::GetTickCount() - start >= milliseconds) return false;
        ::Sleep(10);
    }
}
