// CString: the operations the program's code leans on, including a CString passed to Format
// and the framework's own texts standing in for missing string resources.
#include "platform/framework/Framework.h"

#include <gtest/gtest.h>

namespace {

// Runs string operations on short literals and compares the results with texts and positions
// worked out by hand. The tests share no state. Besides plain formatting and searching they cover
// the two places where length and content are handled apart, raw buffer access and texts loaded by
// id.
TEST(String, FormatTakesCStringArgumentsAsText) {
    const CString name("Black");
    CString text;
    text.Format("%s to move (%d, %c, %s)", name, -2, 'x', "end");
    EXPECT_STREQ(text, "Black to move (-2, x, end)");
    text.Format(AFX_IDP_ASK_TO_SAVE);
    EXPECT_STREQ(text, "Save changes to %1?");
    CString prompt;
    AfxFormatString1(prompt, AFX_IDP_ASK_TO_SAVE, "game.mquadrop");
    EXPECT_STREQ(prompt, "Save changes to game.mquadrop?");
}

TEST(String, PiecesAndSearches) {
    const CString s("Untitled #2.mquadrop");
    EXPECT_STREQ(s.Left(3), "Unt");
    EXPECT_STREQ(s.Mid(9, 2), "#2");
    EXPECT_STREQ(s.Left(99), s);
    // The blank at 8 comes before the # at 9; the earliest character from the set wins, whatever
    // its place in the set.
    EXPECT_EQ(s.FindOneOf(" #%;/\\"), 8);
    EXPECT_EQ(s.ReverseFind('.'), 11);
    EXPECT_EQ(s.Find("quad"), 13);
    EXPECT_EQ(s.Find('z'), -1);
}

TEST(String, BufferAccess) {
    CString s("abc");
    char* p = s.GetBuffer(260);
    lstrcpyA(p, "C:\\games\\one");
    // Without an argument the length is taken from the terminating null, here 12; the call below
    // passes 2 and cuts the text there.
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "C:\\games\\one");
    EXPECT_EQ(s.GetLength(), 12);
    s.GetBuffer(0);
    s.ReleaseBuffer(2);
    EXPECT_STREQ(s, "C:");
}

TEST(String, FrameworkTextsWithoutResources) {
    const struct {
        UINT id;
        const char* text;
    } cases[] = {
        {AFX_IDS_UNTITLED, "Untitled"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {AFX_IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
        {AFX_IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
        {AFX_IDP_FAILED_TO_LAUNCH_HELP, "Failed to launch help."},
        {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    };
    for (const auto& c : cases) {
        CString text;
        EXPECT_TRUE(text.LoadString(c.id)) << c.id;
        EXPECT_STREQ(text, c.text) << c.id;
    }
    CString none("kept?");
    // An unknown id also empties the string, so old text cannot be mistaken for a loaded one.
    EXPECT_FALSE(none.LoadString(12345));
    EXPECT_TRUE(none.IsEmpty());
}

}  // namespace
