// The file search visits every match, the last included, with full paths; the event object.
#include "UiTestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

// The search test works in its own directory under the temp path: FreshDirectory empties it, Touch
// adds empty files and FindAll collects the matches. A directory left by an earlier run is reused,
// so its files are deleted first. The event test uses none of this.
std::string FreshDirectory() {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    const std::string dir = std::string(temp) + "qdp_ui_find";
    ::CreateDirectoryA(dir.c_str(), nullptr);
    WIN32_FIND_DATAA data;
    const HANDLE hFind = ::FindFirstFileA((dir + "\\*").c_str(), &data);
    if (hFind != INVALID_HANDLE_VALUE) {
        do ::DeleteFileA((dir + "\\" + data.cFileName).c_str());
        while (::FindNextFileA(hFind, &data));
        ::FindClose(hFind);
    }
    return dir;
}

void Touch(const std::string& path) {
    // The handle is closed at once, because the file is opened without sharing and could not be
    // deleted while open.
    const HANDLE hFile =
        ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(hFile);
}

std::vector<std::string> FindAll(const std::string& pattern) {
    std::vector<std::string> paths;
    CFileFind finder;
    BOOL bMore = finder.FindFile(pattern.c_str());
    while (bMore) {
        // FindNextFile loads the current match and returns FALSE on the last one, whose path is
        // still valid. The path is therefore added before bMore is tested: two matches give TRUE,
        // then FALSE, and two paths.
        bMore = finder.FindNextFile();
        paths.emplace_back(finder.GetFilePath());
    }
    // The order of matches depends on the file system; sorting makes the comparison stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(UiFiles, FindVisitsEveryMatchWithItsFullPath) {
    const std::string dir = FreshDirectory();
    for (const char* name : {"BGM1.wav", "BGM2NAME=Night Rain.wav", "other.wav"})
        Touch(dir + "\\" + name);

    EXPECT_EQ(FindAll(dir + "\\BGM*.wav"),
              (std::vector<std::string>{dir + "\\BGM1.wav", dir + "\\BGM2NAME=Night Rain.wav"}));
    EXPECT_EQ(FindAll(dir + "\\other.wav"), std::vector<std::string>{dir + "\\other.wav"});
    EXPECT_TRUE(FindAll(dir + "\\none*.wav").empty());

    // A relative pattern gives absolute paths too.
    char cwd[MAX_PATH];
    ::GetCurrentDirectoryA(MAX_PATH, cwd);
    ::SetCurrentDirectoryA(dir.c_str());
    EXPECT_EQ(FindAll("..\\qdp_ui_find\\BGM1.wav"), std::vector<std::string>{dir + "\\BGM1.wav"});
    ::SetCurrentDirectoryA(cwd);
}

TEST(UiFiles, EventSignalsOnceWhenAutoReset) {
    CEvent event;
    // A timeout of 0 polls without waiting, so FALSE means not signalled.
    EXPECT_FALSE(event.Lock(0));
    event.SetEvent();
    EXPECT_TRUE(event.Lock(0));
    EXPECT_FALSE(event.Lock(0));

    // Not signalled at first, manual reset: a successful Lock leaves it signalled until
    // ResetEvent.
    CEvent manual(FALSE, TRUE);
    manual.SetEvent();
    EXPECT_TRUE(manual.Lock(0));
    EXPECT_TRUE(manual.Lock(0));
    manual.ResetEvent();
    EXPECT_FALSE(manual.Lock(0));
}

}  // namespace
