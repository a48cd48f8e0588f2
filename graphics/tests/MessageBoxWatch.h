// While it exists, closes every message box the thread opens and keeps the text of the
// last one, so that a test can see what the code under test reported.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

class MessageBoxWatch {
public:
    MessageBoxWatch() { s_hook = SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId()); }
    ~MessageBoxWatch() { UnhookWindowsHookEx(s_hook); }
    MessageBoxWatch(const MessageBoxWatch&) = delete;
    MessageBoxWatch& operator=(const MessageBoxWatch&) = delete;

    bool Active() const { return s_hook != nullptr; }
    // The text of the last box, then forgets it.
    std::string TakeText() { return std::exchange(s_text, std::string()); }
    int Count() const { return s_count; }

private:
    static BOOL CALLBACK ReadStaticText(HWND child, LPARAM) {
        char name[16] = {}, text[512] = {};
        GetClassNameA(child, name, sizeof name);
        GetWindowTextA(child, text, sizeof text);
        if (lstrcmpiA(name, "Static") == 0 && std::string(text).size() > s_text.size())
            s_text = text;
        return TRUE;
    }
    // The box's text is set once it has been shown: read it from a timer.
    static void CALLBACK Close(HWND box, UINT, UINT_PTR id, DWORD) {
        KillTimer(box, id);
        s_text.clear();
        EnumChildWindows(box, ReadStaticText, 0);
        ++s_count;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE) SetTimer(reinterpret_cast<HWND>(wParam), 1, 10, Close);
        return CallNextHookEx(s_hook, code, wParam, lParam);
    }

    static inline HHOOK s_hook = nullptr;
    static inline std::string s_text;
    static inline int s_count = 0;
};
