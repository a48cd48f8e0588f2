// Answers the modal dialogs and message boxes that a command opens, from inside their own
// message loops: a thread timer finds the dialog, notes its caption and texts, and presses the
// planned button. A modal dialog is one that blocks its owner (or has none); of several, the
// active one, which is the newest, is answered first, so that a dialog opened from a dialog
// gets the next answer. Modeless windows beside an enabled owner are left alone.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct SeenDialog {
    std::string caption;
    std::string text;  // the texts of its static controls, joined by '\n'
};

class ModalResponder {
public:
    // Each dialog that appears gets the next answer: a button id (IDOK, IDYES, ...), or an
    // action that does something with the dialog's window first and returns the button id.
    using Action = std::function<int(HWND)>;

    ModalResponder();
    ~ModalResponder();
    ModalResponder(const ModalResponder&) = delete;
    ModalResponder& operator=(const ModalResponder&) = delete;

    void Answer(int buttonId);
    void Answer(Action action);

    const std::vector<SeenDialog>& Seen() const { return m_seen; }
    bool AllAnswered() const { return m_next == m_answers.size(); }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void Poll();

    UINT_PTR m_timer = 0;
    std::vector<Action> m_answers;
    size_t m_next = 0;
    std::vector<SeenDialog> m_seen;
    std::vector<HWND> m_answered;  // answered and perhaps still closing
};

// Runs the thread's messages for the given time.
void PumpFor(DWORD milliseconds);
// Runs the messages waiting in the thread's queue, and those that they post, until none is
// left: what was posted or sent so far has been handled (timers that are not yet due wait).
void PumpWaiting();
// Runs messages until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, DWORD milliseconds);
