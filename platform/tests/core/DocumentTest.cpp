// The document flows a program leans on: new, save (asking for a name), open, a foreign or
// short file refused, the save-changes question before New, and the recent-file list.
#include "platform/tests/core/FwTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own application and an emptied directory. The template is added in the
// constructor body, once app exists, so OnFileNew has a document type to create.
class DocumentFlow : public ::testing::Test {
protected:
    DocumentFlow() : app("Documents"), dir(TestDirectory("documents")) { AddTestTemplate(app); }
    // The frame is destroyed while app is still alive, because members go only after this body has
    // run. The null check covers a test that has already closed the frame itself.
    ~DocumentFlow() override {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
    }

    // Goes through the same OnFileNew a menu command would use, then reads the document back from
    // the main frame. The result is null when no main window came up, so tests that depend on it
    // assert first.
    CTestDoc* NewDocument() {
        app.OnFileNew();
        auto* pFrame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        return pFrame ? static_cast<CTestDoc*>(pFrame->GetActiveDocument()) : nullptr;
    }
    std::string Path(const char* name) const { return dir + "\\" + name; }
    // Builds the expected file by hand, independent of the archive code: a 0xFFFF mark, schema 1,
    // the name length and the name, then the text behind a one-byte length. "hello" gives 6 + 8 +
    // 1 + 5 = 20 bytes. The single length byte limits this helper to short texts.
    std::string SavedBytes(const char* text) const {
        const std::string name = "CTestDoc";
        std::string bytes = {'\xFF', '\xFF', 1, 0, static_cast<char>(name.size()), 0};
        bytes += name;
        bytes += static_cast<char>(strlen(text));
        bytes += text;
        return bytes;
    }

    CTestApp app;
    std::string dir;
};

TEST_F(DocumentFlow, NewDocumentIsUntitledInAHiddenFrame) {
    CTestDoc* pDoc = NewDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_FALSE(app.m_pMainWnd->IsWindowVisible());
    // the same document serves every later New
    app.OnFileNew();
    EXPECT_EQ(static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveDocument(), pDoc);
}

TEST_F(DocumentFlow, SaveAsksForANameProposingTheTitleAndWritesTheArchive) {
    CTestDoc* pDoc = NewDocument();
    pDoc->m_text = "hello";
    pDoc->SetModifiedFlag();
    // The name must be queued before the save, since an empty queue counts as a cancelled dialog.
    app.m_chosen.push_back(Path("first.tst"));
    ASSERT_TRUE(pDoc->DoFileSave());
    ASSERT_EQ(app.m_proposed.size(), 1u);
    // The proposal is the title "Untitled" with the template's extension ".tst" added.
    EXPECT_EQ(app.m_proposed[0], "Untitled.tst");
    EXPECT_EQ(ReadFileBytes(Path("first.tst")), SavedBytes("hello"));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_STREQ(pDoc->GetTitle(), "first.tst");
    // The path is compared without regard to case, as Windows treats file names, while the title
    // above must match exactly.
    EXPECT_EQ(lstrcmpiA(pDoc->GetPathName(), Path("first.tst").c_str()), 0);

    // saved again under its path without asking
    pDoc->m_text = "again";
    ASSERT_TRUE(pDoc->DoFileSave());
    // m_proposed grows with each dialog, so a count that stays at 1 proves none was shown.
    EXPECT_EQ(app.m_proposed.size(), 1u);
    EXPECT_EQ(ReadFileBytes(Path("first.tst")), SavedBytes("again"));

    // a read-only file makes it ask again
    SetFileAttributesA(Path("first.tst").c_str(), FILE_ATTRIBUTE_READONLY);
    // first.tst stays read-only after this test; TestDirectory clears the attribute before
    // deleting, or the next run would find the old file still there.
    app.m_chosen.push_back(Path("second.tst"));
    ASSERT_TRUE(pDoc->DoFileSave());
    EXPECT_EQ(app.m_proposed.size(), 2u);
    EXPECT_STREQ(pDoc->GetTitle(), "second.tst");
}

TEST_F(DocumentFlow, CancelledSaveWritesNothing) {
    CTestDoc* pDoc = NewDocument();
    pDoc->SetModifiedFlag();
    // Nothing was queued in m_chosen, so the file dialog reports a cancel and the save stops
    // before any file is named.
    EXPECT_FALSE(pDoc->DoFileSave());
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
}

TEST_F(DocumentFlow, FailedSaveIsReportedAndTheNewFileRemoved) {
    // The two failures reach the save as different kinds of exception: the framework's own file
    // exception and a std::runtime_error. Both are thrown after the text went into the archive,
    // and each has its own message.
    const struct {
        CTestDoc::Failure failure;
        const char* box;
    } cases[] = {
        {CTestDoc::fileFailure, "An unexpected error occurred while writing"},
        {CTestDoc::libraryFailure, "Failed to save document."},
    };
    CTestDoc* pDoc = NewDocument();
    for (const auto& c : cases) {
        pDoc->SetModifiedFlag();
        // Serialize resets this switch before it throws, so it has to be set again for each case.
        pDoc->m_failNextSave = c.failure;
        app.m_boxes.clear();
        app.m_chosen.push_back(Path("broken.tst"));
        EXPECT_FALSE(pDoc->DoSave(nullptr));
        ASSERT_EQ(app.m_boxes.size(), 1u);
        // A find result of 0 means the message starts with the expected text; whatever follows it
        // is left open and printed on failure.
        EXPECT_EQ(app.m_boxes[0].find(c.box), 0u) << app.m_boxes[0];
        // The file was created for this save, so a failed write must not leave a partial one
        // behind.
        EXPECT_EQ(GetFileAttributesA(Path("broken.tst").c_str()), INVALID_FILE_ATTRIBUTES);
        EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
        EXPECT_TRUE(pDoc->IsModified());
    }
}

TEST_F(DocumentFlow, OpenReadsTheFileAndTakesItsName) {
    // The file comes from SavedBytes and not from a save, so loading is checked against the byte
    // layout itself.
    WriteFileBytes(Path("game.tst"), SavedBytes("loaded"));
    NewDocument();
    auto* pDoc = static_cast<CTestDoc*>(app.OpenDocumentFile(Path("game.tst").c_str()));
    ASSERT_NE(pDoc, nullptr);
    EXPECT_STREQ(pDoc->m_text, "loaded");
    EXPECT_STREQ(pDoc->GetTitle(), "game.tst");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_TRUE(app.m_boxes.empty());
}

TEST_F(DocumentFlow, ForeignOrShortFilesAreRefusedWithUnexpectedFileFormat) {
    // For "x" this is 6 + 8 + 1 + 1 = 16 bytes. Cutting at 9 leaves the header and three letters
    // of the class name; dropping the last byte leaves a text length of 1 with no text after it.
    const std::string good = SavedBytes("x");
    // The last case differs from a good file only in the final letter of the class name. Its
    // header is built with an explicit length of 6, because it contains zero bytes that would
    // otherwise end the string early.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "plain text, not a saved document"},
        {"one byte", "\xFF"},
        {"header cut short", good.substr(0, 9)},
        {"record cut short", good.substr(0, good.size() - 1)},
        {"another class", std::string("\xFF\xFF\x01\x00\x08\x00", 6) + "CTestDox" + "\x01x"},
    };
    CTestDoc* pDoc = NewDocument();
    for (const auto& c : cases) {
        // The text is set without the modified flag, so no save-changes question appears and the
        // only box is the refusal.
        pDoc->m_text = "kept";
        WriteFileBytes(Path("foreign.dat"), c.bytes);
        app.m_boxes.clear();
        EXPECT_EQ(app.OpenDocumentFile(Path("foreign.dat").c_str()), nullptr) << c.what;
        ASSERT_EQ(app.m_boxes.size(), 1u) << c.what;
        EXPECT_EQ(app.m_boxes[0], "Unexpected file format.") << c.what;
        EXPECT_STREQ(pDoc->GetTitle(), "Untitled") << c.what;
        EXPECT_FALSE(pDoc->IsModified()) << c.what;
        EXPECT_TRUE(pDoc->GetPathName().IsEmpty()) << c.what;
    }
}

TEST_F(DocumentFlow, EmptyFileOpensWithoutReading) {
    WriteFileBytes(Path("empty.tst"), "");
    CTestDoc* pDoc = NewDocument();
    // The returned pointer is the existing document, reused for the opened file. Reading zero
    // bytes would fail like the short files above, so the absence of a box shows that the contents
    // were not read.
    EXPECT_EQ(app.OpenDocumentFile(Path("empty.tst").c_str()), pDoc);
    EXPECT_STREQ(pDoc->GetTitle(), "empty.tst");
    EXPECT_TRUE(app.m_boxes.empty());
}

TEST_F(DocumentFlow, MissingFileIsReportedAndTheDocumentKept) {
    CTestDoc* pDoc = NewDocument();
    pDoc->m_text = "kept";
    pDoc->SetModifiedFlag();
    app.m_answers.push_back(IDNO);  // the save-changes question
    EXPECT_EQ(app.OpenDocumentFile(Path("absent.tst").c_str()), nullptr);
    // Box 0 is the save-changes question and box 1 the open error, which must name the file.
    ASSERT_EQ(app.m_boxes.size(), 2u);
    EXPECT_NE(app.m_boxes[1].find("absent.tst"), std::string::npos);
    EXPECT_STREQ(pDoc->m_text, "kept");
    // Answering No does not clear the flag by itself, and the old contents are dropped only once
    // the new file can be opened.
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(DocumentFlow, SaveChangesQuestionBeforeNew) {
    CTestDoc* pDoc = NewDocument();
    pDoc->m_text = "work";

    pDoc->SetModifiedFlag();
    // Assigning the queue replaces its contents, so each step starts with exactly one scripted
    // answer.
    app.m_answers = {IDCANCEL};
    app.OnFileNew();
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0], "Save changes to Untitled?");
    EXPECT_STREQ(pDoc->m_text, "work");
    EXPECT_TRUE(pDoc->IsModified());

    app.m_answers = {IDNO};
    app.OnFileNew();
    // The same document object is reused, so the New shows as emptied text and not as a different
    // pointer.
    EXPECT_EQ(pDoc->m_text, "");
    EXPECT_FALSE(pDoc->IsModified());

    // Yes saves through the framework's own dialog, then the new document follows
    pDoc->m_text = "keep me";
    pDoc->SetModifiedFlag();
    app.m_answers = {IDYES};
    // The document has no path yet, so Yes leads to the file dialog and needs a name here.
    app.m_chosen.push_back(Path("kept.tst"));
    app.OnFileNew();
    EXPECT_EQ(ReadFileBytes(Path("kept.tst")), SavedBytes("keep me"));
    EXPECT_STREQ(pDoc->GetTitle(), "Untitled");
    EXPECT_FALSE(pDoc->IsModified());

    // Yes with the dialog cancelled keeps everything
    pDoc->m_text = "still here";
    pDoc->SetModifiedFlag();
    // The previous step used up the only queued name, so this time the dialog is cancelled, and
    // that has to stop the New as well.
    app.m_answers = {IDYES};
    app.OnFileNew();
    EXPECT_STREQ(pDoc->m_text, "still here");
    EXPECT_TRUE(pDoc->IsModified());
}

TEST_F(DocumentFlow, SaveChangesNamesTheFile) {
    WriteFileBytes(Path("named.tst"), SavedBytes("x"));
    CTestDoc* pDoc = NewDocument();
    app.OpenDocumentFile(Path("named.tst").c_str());
    pDoc->SetModifiedFlag();
    app.m_answers = {IDCANCEL};
    // False tells the caller to give up whatever would have discarded the document.
    EXPECT_FALSE(pDoc->SaveModified());
    ASSERT_EQ(app.m_boxes.size(), 1u);
    EXPECT_EQ(app.m_boxes[0], "Save changes to named.tst?");
}

TEST_F(DocumentFlow, FrameTitleFollowsTheDocument) {
    CTestDoc* pDoc = NewDocument();
    CString title;
    app.m_pMainWnd->GetWindowText(title);
    // This template works without resources, so the frame has no title of its own to append to the
    // document's.
    EXPECT_STREQ(title, "Untitled");
    pDoc->SetTitle("game.tst");
    app.m_pMainWnd->GetWindowText(title);
    EXPECT_STREQ(title, "game.tst");
}

TEST_F(DocumentFlow, ClosingAsksToSaveThenTakesFrameAndDocumentAndEndsTheProgram) {
    CTestDoc* pDoc = NewDocument();
    pDoc->SetModifiedFlag();
    app.m_answers = {IDCANCEL};
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    ASSERT_NE(app.m_pMainWnd, nullptr);  // cancelled: nothing closes
    EXPECT_EQ(app.m_boxes.size(), 1u);

    MSG msg;
    // Drops a WM_QUIT that an earlier window on this thread may have left, so the check at the end
    // can only see the one caused by this close.
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    app.m_answers = {IDNO};
    // The handle is kept because m_pMainWnd is null once the frame has closed.
    const HWND hWndFrame = app.m_pMainWnd->m_hWnd;
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_FALSE(IsWindow(hWndFrame));
    POSITION pos = app.GetFirstDocTemplatePosition();
    EXPECT_EQ(app.GetNextDocTemplate(pos)->GetFirstDocPosition(), nullptr);  // the document is gone
    EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(DocumentFlow, TemplateMatchesItsExtensionAndItsOpenDocument) {
    WriteFileBytes(Path("open.tst"), SavedBytes("x"));
    NewDocument();
    CDocument* pOpen = app.OpenDocumentFile(Path("open.tst").c_str());
    POSITION pos = app.GetFirstDocTemplatePosition();
    CDocTemplate* pTemplate = app.GetNextDocTemplate(pos);
    CDocument* pMatch = nullptr;
    EXPECT_EQ(pTemplate->MatchDocType(pOpen->GetPathName(), pMatch), CDocTemplate::yesAlreadyOpen);
    // MatchDocType hands back the open document through pMatch and sets it to null when none
    // matches, as the next call checks with the same variable.
    EXPECT_EQ(pMatch, pOpen);
    // The extension matches regardless of case: ".TST" counts as native although the template says
    // ".tst".
    EXPECT_EQ(pTemplate->MatchDocType(Path("other.TST").c_str(), pMatch),
              CDocTemplate::yesAttemptNative);
    EXPECT_EQ(pMatch, nullptr);
    EXPECT_EQ(pTemplate->MatchDocType(Path("other.txt").c_str(), pMatch),
              CDocTemplate::yesAttemptForeign);
    EXPECT_EQ(pTemplate->MatchDocType(Path("noextension").c_str(), pMatch),
              CDocTemplate::yesAttemptForeign);
    CString text;
    EXPECT_TRUE(pTemplate->GetDocString(text, CDocTemplate::filterName));
    EXPECT_STREQ(text, "Test Files (*.tst)");
    EXPECT_TRUE(pTemplate->GetDocString(text, CDocTemplate::docName));
    // The second field of the template's string is empty, yet asking for it succeeds: an empty
    // field is still a present one.
    EXPECT_STREQ(text, "");
}

TEST(RecentFiles, ListSurvivesARestart) {
    const std::string dir = TestDirectory("recent");
    {
        CTestApp app("Recent");
        app.LoadStdProfileSettings(4);
        // Newest goes first and four are kept. After "e" the list is e, d, c, b, with "a" pushed
        // out; adding "c" again moves it to the front instead of listing it twice, giving c, e, d,
        // b.
        for (const char* name : {"a.tst", "b.tst", "c.tst", "d.tst", "e.tst", "c.tst"})
            app.AddToRecentFileList((dir + "\\" + name).c_str());
        // The list has to reach the registry here, because the second application reads it from
        // there.
        app.ExitInstance();
    }
    // a new run of the program, without clearing the profile
    CWinApp app("Framework Test");
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, const_cast<LPSTR>(""), SW_HIDE);
    app.SetRegistryKey("QdpFrameworkTests");
    // The name is a heap string belonging to the application, so the old one is freed and the new
    // one comes from _strdup. It must be "Recent" again to find the first run's settings.
    free(const_cast<char*>(app.m_pszProfileName));
    app.m_pszProfileName = _strdup("Recent");
    app.LoadStdProfileSettings(4);
    ASSERT_NE(app.m_pRecentFileList, nullptr);
    ASSERT_EQ(app.m_pRecentFileList->GetSize(), 4);
    const char* expected[] = {"c.tst", "e.tst", "d.tst", "b.tst"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lstrcmpiA((*app.m_pRecentFileList)[i], (dir + "\\" + expected[i]).c_str()), 0)
            << i;
}

}  // namespace
