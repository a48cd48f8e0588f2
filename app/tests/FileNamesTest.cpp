// The saved-game extension on names going into and coming out of the file dialog.
#include <gtest/gtest.h>

#include "app/FileNames.h"

namespace {
constexpr const char* kExt = ".mquadrop";

struct NameCase {
    const char* path;
    const char* shown;     // in the dialog
    const char* returned;  // afterwards, when the shown name is confirmed
};

class NameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameTest, ExtensionHiddenThenForcedOnce) {
    const NameCase& c = GetParam();
    EXPECT_EQ(WithoutExtension(c.path, kExt), c.shown);
    EXPECT_EQ(WithExtension(c.shown, kExt), c.returned);
}

INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    ::testing::Values(NameCase{"C:\\games\\game.mquadrop", "C:\\games\\game",
                               "C:\\games\\game.mquadrop"},
                      // letter case does not count: no second extension
                      NameCase{"C:\\GAME.MQUADROP", "C:\\GAME", "C:\\GAME.mquadrop"},
                      NameCase{"Game.MQuadrop", "Game", "Game.mquadrop"},
                      NameCase{"game", "game", "game.mquadrop"},
                      NameCase{"game.txt", "game.txt", "game.txt.mquadrop"},
                      NameCase{"", "", ".mquadrop"}, NameCase{".mquadrop", "", ".mquadrop"}));

TEST(NameTest, MixedCaseExtensionIsKeptAsTyped) {
    EXPECT_EQ(WithExtension("GAME.MQUADROP", kExt), "GAME.MQUADROP");
    EXPECT_TRUE(EndsWithExtension("a.MQUADROP", kExt));
    EXPECT_FALSE(EndsWithExtension("mquadrop", kExt));
}

TEST(NameTest, TitleIsCutAtTheFirstUnsafeCharacter) {
    EXPECT_EQ(FileNameFromTitle("Untitled", kExt), "Untitled.mquadrop");
    EXPECT_EQ(FileNameFromTitle("my game", kExt), "my.mquadrop");
    for (const char* title : {"a#b", "a%b", "a;b", "a/b", "a\\b"}) {
        EXPECT_EQ(FileNameFromTitle(title, kExt), "a.mquadrop") << title;
    }
}
}  // namespace
