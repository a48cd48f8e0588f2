// The online help as the player meets it: the built Quadrop.HLP opened in the system's help
// viewer, its caption, the rows of its Index and the pages they open. The test reads the
// viewer's windows from outside, as another program; the texts go through the wide calls,
// since the narrow LB_GETTEXT gives only the first letter of each row across processes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "tools/helpfile/HelpPages.h"

namespace {

constexpr DWORD kWaitMilliseconds = 10000;

std::string WindowText(HWND window) {
    const auto n = static_cast<int>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring wide(static_cast<size_t>(n) + 1, L'\0');
    ::SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(n + 1),
                   reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(static_cast<size_t>(n));
    return std::string(wide.begin(), wide.end());  // the help's texts are ASCII
}

std::string ListRow(HWND list, int row) {
    const auto n = static_cast<int>(::SendMessageW(list, LB_GETTEXTLEN, row, 0));
    std::wstring wide(static_cast<size_t>(std::max(n, 0)) + 1, L'\0');
    ::SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(wide.data()));
    wide.resize(static_cast<size_t>(std::max(n, 0)));
    return std::string(wide.begin(), wide.end());
}

std::string ClassOf(HWND window) {
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

// A search among windows: the first visible one of the class (and of the process, or of the
// text, when given).
struct Search {
    const char* windowClass;
    DWORD process = 0;
    const char* text = nullptr;
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND window, LPARAM param) {
    auto& s = *reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if ((s.process && owner != s.process) || !::IsWindowVisible(window) ||
        ClassOf(window) != s.windowClass || (s.text && WindowText(window) != s.text))
        return TRUE;
    s.found = window;
    return FALSE;
}

HWND TopLevel(DWORD process, const char* windowClass) {
    Search search{windowClass, process};
    ::EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND Child(HWND parent, const char* windowClass, const char* text = nullptr) {
    if (!parent) return nullptr;
    Search search{windowClass, 0, text};
    ::EnumChildWindows(parent, Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Asks until the answer is there or the time is up; a failure names what was awaited.
template <class Ask>
auto WaitFor(const std::string& what, Ask ask) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        auto answer = ask();
        if (answer || ::GetTickCount() - start > kWaitMilliseconds) {
            if (!answer) ADD_FAILURE() << "waited " << kWaitMilliseconds << " ms for " << what;
            return answer;
        }
        ::Sleep(20);
    }
}

// The viewer showing the built help, as long as the test suite runs.
class Viewer {
public:
    Viewer() {
        char path[MAX_PATH] = {};
        ::GetFullPathNameA("Quadrop.HLP", MAX_PATH, path, nullptr);
        std::string command = std::string("winhlp32.exe \"") + path + "\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        if (!::CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_))
            return;
        window_ = WaitFor("the help window", [&] { return TopLevel(Id(), "MS_WINHELP"); });
    }
    ~Viewer() {
        if (!process_.hProcess) return;
        if (window_) ::PostMessageW(window_, WM_CLOSE, 0, 0);
        if (::WaitForSingleObject(process_.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0)
            ::TerminateProcess(process_.hProcess, 1);
        ::CloseHandle(process_.hThread);
        ::CloseHandle(process_.hProcess);
    }
    Viewer(const Viewer&) = delete;
    Viewer& operator=(const Viewer&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    HWND Window() const { return window_; }

    // The Index page's list box, after the Index button opened the topics dialog.
    HWND OpenIndex() {
        HWND button = Child(window_, "Button", "&Index");
        if (!button) return nullptr;
        // Posted: the dialog runs modally inside the button's click.
        ::PostMessageW(button, BM_CLICK, 0, 0);
        HWND dialog = WaitFor("the topics dialog", [&] { return Dialog(); });
        return WaitFor("its Index list", [&] { return Child(dialog, "ListBox"); });
    }

    // Closes the topics dialog with one of its buttons; false when it stays open.
    bool CloseIndex(const char* button) {
        ::PostMessageW(Child(Dialog(), "Button", button), BM_CLICK, 0, 0);
        return WaitFor(std::string("the topics dialog to close after ") + button,
                       [&] { return !Dialog(); });
    }

    // The first line of the page the help window shows.
    std::string ShownHeading() const {
        const std::string text = WindowText(Child(window_, "RichEdit20A"));
        return text.substr(0, text.find_first_of("\r\n"));
    }

private:
    HWND Dialog() const { return TopLevel(Id(), "#32770"); }

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

Viewer* g_viewer = nullptr;

class HelpViewer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { g_viewer = new Viewer; }
    static void TearDownTestSuite() {
        delete g_viewer;
        g_viewer = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(g_viewer->Window()) << "the viewer did not open"; }
    Viewer& viewer() { return *g_viewer; }
};

std::string Folded(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST_F(HelpViewer, CaptionIsTheHelpsTitle) {
    EXPECT_EQ(WindowText(viewer().Window()), kQuadropHelpTitle);
}

TEST_F(HelpViewer, IndexListsEveryKeywordAndOpensItsPage) {
    std::vector<std::string> keywords;
    for (const helpfile::Topic& page : QuadropHelpPages())
        keywords.insert(keywords.end(), page.keywords.begin(), page.keywords.end());
    std::sort(keywords.begin(), keywords.end(),
              [](const auto& a, const auto& b) { return Folded(a) < Folded(b); });

    HWND list = viewer().OpenIndex();
    ASSERT_TRUE(list);
    std::vector<std::string> rows;
    const auto count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) rows.push_back(ListRow(list, row));
    EXPECT_EQ(rows, keywords);
    viewer().CloseIndex("Cancel");

    // The first row and the last, and every page once, each after a row of another page.
    const struct {
        const char* keyword;
        const char* heading;
    } cases[] = {
        {"Sound Settings", "The settings"},   {"Commands", "The commands"},
        {"Contents", "Mindcrafters Quadrop"}, {"Toolbar", "The commands"},
        {"Playing a game", "Playing a game"}, {"Game Settings", "The settings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        list = viewer().OpenIndex();
        ASSERT_TRUE(list);
        const std::wstring keyword(c.keyword, c.keyword + std::strlen(c.keyword));
        const auto row = ::SendMessageW(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(keyword.c_str()));
        ASSERT_NE(row, LB_ERR);
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        ASSERT_TRUE(viewer().CloseIndex("OK"));
        EXPECT_TRUE(WaitFor(std::string("the page ") + c.heading,
                            [&] { return viewer().ShownHeading() == c.heading; }))
            << "shown: " << viewer().ShownHeading();
    }
}

}  // namespace
