// window-probe: reads what another program shows, for the end-to-end tests. Run in the Wine
// prefix of the program it looks at (windows belong to one wineserver).
//   window-probe list TITLE    the rows of the first list box in the visible window TITLE
//   window-probe texts TITLE   the texts of that window's children that have one
// A window is named by its whole title, or by the end of it after a '*' ("*- Quadrop"). The texts
// are read through the wide calls: the narrow LB_GETTEXT answers only the first letter of each row
// from another process under Wine. Prints UTF-8, one line each; exits 1 when there is no such
// window.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring Wide(const char* text) {
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1) ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), n);
    return wide;
}

void Print(const std::wstring& text) {
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n > 0 ? n : 1), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), n, nullptr, nullptr);
    std::printf("%s\n", utf8.c_str());
}

std::wstring WindowText(HWND window) {
    const auto n = static_cast<size_t>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(n + 1, L'\0');
    ::SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(n + 1),
                   reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

struct Search {
    std::wstring title;
    bool suffix = false;  // the title only has to end with it
    HWND found = nullptr;
};

BOOL CALLBACK FindTopLevel(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    const std::wstring title = WindowText(window);
    const std::wstring& want = search->title;
    const bool match = search->suffix
                           ? title.size() >= want.size() &&
                                 title.compare(title.size() - want.size(), want.size(), want) == 0
                           : title == want;
    if (::IsWindowVisible(window) && match) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
    return TRUE;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-probe list|texts TITLE\n");
        return 2;
    }
    const std::string command = argv[1];
    Search search;
    search.suffix = argv[2][0] == '*';
    search.title = Wide(argv[2] + (search.suffix ? 1 : 0));
    ::EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) return 1;
    std::vector<HWND> children;
    ::EnumChildWindows(search.found, CollectChild, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        if (command == "texts") {
            const std::wstring text = WindowText(child);
            if (!text.empty()) Print(text);
        } else if (command == "list" && _wcsicmp(ClassOf(child).c_str(), L"ListBox") == 0) {
            const int rows = static_cast<int>(::SendMessageW(child, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < rows; ++i) {
                const auto n = static_cast<size_t>(
                    ::SendMessageW(child, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
                std::wstring row(n + 1, L'\0');
                ::SendMessageW(child, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(row.data()));
                row.resize(std::wcslen(row.c_str()));
                Print(row);
            }
            break;
        }
    }
    std::fflush(stdout);
    return 0;
}
