/*
 * Answers modal dialogs from inside their own message loops and offers pumping helpers for the
 * time between them. A test queues its answers before it opens a dialog; a thread timer then polls
 * for a visible dialog, records its caption and texts, runs the next answer and posts the button.
 * Answers are used in the order they were queued, one for each new dialog.
 */
#include "app/tests/ModalResponder.h"

#include "platform/framework/Framework.h"

namespace {
// The timer callback carries no object pointer, so it reaches the responder through here. Only one
// may exist at a time, as the destructor sets this to null.
ModalResponder* s_active = nullptr;

std::string WindowText(HWND hwnd) {
    char buffer[512] = {};
    ::GetWindowTextA(hwnd, buffer, sizeof buffer);
    return buffer;
}

BOOL CALLBACK FindDialog(HWND hwnd, LPARAM lParam) {
    char cls[32] = {};
    ::GetClassNameA(hwnd, cls, sizeof cls);
    if (::IsWindowVisible(hwnd) && std::string(cls) == "#32770") {
        *reinterpret_cast<HWND*>(lParam) = hwnd;
        return FALSE;
    }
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
    // A timer without a window still fires inside a modal dialog's loop, which dispatches the
    // thread's timer messages.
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
    HWND dialog = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&dialog));
    // The window last answered is skipped, since it can still be visible while its button message
    // waits in the queue.
    if (dialog == nullptr || dialog == m_lastAnswered || m_next >= m_answers.size()) return;
    SeenDialog seen{WindowText(dialog), {}};
    ::EnumChildWindows(dialog, CollectStatic, reinterpret_cast<LPARAM>(&seen.text));
    m_seen.push_back(seen);
    // Set before the action runs, because the action may pump messages and let Poll be entered
    // again for a nested dialog.
    m_lastAnswered = dialog;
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

// The queue is emptied before the condition is tested, so even a zero timeout handles everything
// waiting. The unsigned subtraction stays right when the tick count wraps.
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
        if (::GetTickCount() - start >= milliseconds) return false;
        ::Sleep(10);
    }
}
