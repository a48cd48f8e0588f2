// The settings store under HKEY_CURRENT_USER\Software\<key>\<profile>\<section>: integers
// (negative ones too), strings and binary values round-trip; a section name ending in a blank
// keeps its blank; switching the profile name switches the store; a value of the wrong type
// reads as absent.
#include "platform/tests/core/FwTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test builds its own application object, writes through its profile calls and reads back
// through the same calls, so the round trip is checked as a whole. This helper goes past those
// calls and opens the key with the registry API, which proves where the values landed. Registry
// data outlives the object that wrote it, so the tests write to section names of their own and
// read missing values under names that are never written.
BOOL KeyExists(const char* path) {
    HKEY hKey = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return FALSE;
    RegCloseKey(hKey);
    return TRUE;
}

TEST(Profile, IntegersRoundTripIncludingNegativeOnes) {
    CTestApp app("Profile");
    // Both ends of the int range are covered. The lowest is written as a subtraction because the
    // literal 2147483648 does not fit an int, and the braced list needs one type throughout.
    for (const int value : {0, 1, -1, 768, -2147483647 - 1, 2147483647}) {
        ASSERT_TRUE(app.WriteProfileInt("Window", "Value", value));
        // The default 12345 is not among the values, so a failed read cannot pass for a round
        // trip.
        EXPECT_EQ(static_cast<int>(app.GetProfileInt("Window", "Value", 12345)), value);
    }
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Window", "Absent", -7)), -7);
    EXPECT_TRUE(KeyExists("Software\\QdpFrameworkTests\\Profile\\Window"));
}

TEST(Profile, StringsRoundTrip) {
    CTestApp app("Profile");
    ASSERT_TRUE(app.WriteProfileString("Texts", "Track", "BGM2.wav"));
    EXPECT_STREQ(app.GetProfileString("Texts", "Track", "none"), "BGM2.wav");
    EXPECT_STREQ(app.GetProfileString("Texts", "Absent", "none"), "none");
    ASSERT_TRUE(app.WriteProfileString("Texts", "Track", nullptr));  // removes the value
    // The default differs from the one used above, so the answer shows that the stored text is
    // gone.
    EXPECT_STREQ(app.GetProfileString("Texts", "Track", "gone"), "gone");
}

TEST(Profile, SectionNameEndingInABlankKeepsIt) {
    CTestApp app("Profile");
    ASSERT_TRUE(app.WriteProfileInt("Sound Settings ", "Volume", -300));
    // If the blank were trimmed, this write would replace -300 with 5 and the next read would
    // return 5.
    ASSERT_TRUE(app.WriteProfileInt("Sound Settings", "Volume", 5));
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Sound Settings ", "Volume", 0)), -300);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Sound Settings", "Volume", 0)), 5);
    EXPECT_TRUE(KeyExists("Software\\QdpFrameworkTests\\Profile\\Sound Settings "));
}

TEST(Profile, SwitchingTheProfileNameSwitchesTheStore) {
    CTestApp app("Family\\Product");
    ASSERT_TRUE(app.WriteProfileInt("Game Settings", "Level", 3));
    // The name is a heap string: the old one is freed and its successor comes from _strdup, which
    // the second free below relies on.
    free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup("Family");
    // Level was written under Family\Product, so under Family the read falls back to -1.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Game Settings", "Level", -1)), -1);
    ASSERT_TRUE(app.WriteProfileInt("Sound Settings ", "Music", 1));
    EXPECT_TRUE(KeyExists("Software\\QdpFrameworkTests\\Family\\Sound Settings "));
    free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup("Family\\Product");
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Game Settings", "Level", -1)), 3);
    EXPECT_TRUE(KeyExists("Software\\QdpFrameworkTests\\Family\\Product\\Game Settings"));
}

TEST(Profile, ValuesOfTheWrongTypeReadAsAbsent) {
    CTestApp app("Profile");
    ASSERT_TRUE(app.WriteProfileString("Mixed", "Number", "12"));
    // The text 12 is not converted to a number; the stored type decides.
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Mixed", "Number", -1)), -1);
    ASSERT_TRUE(app.WriteProfileInt("Mixed", "Text", 12));
    EXPECT_STREQ(app.GetProfileString("Mixed", "Text", "default"), "default");
    HKEY hKey = app.GetSectionKey("Mixed");
    ASSERT_NE(hKey, nullptr);
    // The type is right but two bytes are too few for a DWORD, so the reader has to check the size
    // as well.
    const BYTE shortValue[2] = {1, 2};
    RegSetValueExA(hKey, "Short", 0, REG_DWORD, shortValue, sizeof shortValue);
    RegCloseKey(hKey);
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Mixed", "Short", -1)), -1);
}

TEST(Profile, SetRegistryKeyMakesTheApplicationNameTheProfile) {
    CWinApp app("Some Application");
    app.SetRegistryKey("QdpFrameworkTests");
    EXPECT_STREQ(app.m_pszRegistryKey, "QdpFrameworkTests");
    EXPECT_STREQ(app.m_pszProfileName, "Some Application");
}

}  // namespace
