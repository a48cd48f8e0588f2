// The saved-game file through the document: the round trip, every bad file refused without
// touching the open game, and the names the file dialog gives back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/SavedGameFile.h"
#include "app/tests/SavedFiles.h"
#include "platform/tests/support/ModalResponder.h"
#include "app/tests/ShellFixture.h"
#include "res/resource.h"

namespace {

// Binary mode keeps the bytes as given: in text mode each 0x0A would be written as two bytes, and
// the length tests would measure a different file. An empty vector leaves an empty file, which the
// first bad-file case relies on.
void WriteAll(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The texts are read from the live control, so this has to run while the dialog is open. A dialog
// without the control gives an empty list, and the caller's comparison then fails.
std::vector<std::string> ComboTexts(HWND dialog, int id) {
    std::vector<std::string> texts;
    HWND combo = ::GetDlgItem(dialog, id);
    const int count =
        combo != nullptr ? static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0)) : 0;
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        texts.emplace_back(text);
    }
    return texts;
}

TEST(SavedGameTest, SaveChangesYesSavesThroughTheFrameworksOwnDialog) {
    EnterHumanToMove();
    // Both conditions are needed for the two dialogs below: an unmodified document is not asked
    // about, and one with a path is saved without asking for a name.
    ASSERT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Doc().GetPathName().IsEmpty());
    // A file left by an earlier run would bring up an overwrite question, for which no answer is
    // queued.
    const std::string path = TempPath("asked.mquadrop");
    ::DeleteFileA(path.c_str());
    std::vector<std::string> filters;
    {
        ModalResponder responder;
        responder.Answer(IDYES);  // "Save changes to Untitled?"
        // The filters are collected first, because TypeName's action then completes the dialog.
        // The name is typed without an extension, yet the file is looked for as asked.mquadrop, so
        // the extension must be added on the way.
        responder.Answer([&](HWND dialog) {
            filters = ComboTexts(dialog, 1136);  // the file types
            return TypeName(TempPath("asked"))(dialog);
        });
        EXPECT_TRUE(Doc().SaveModified());
        EXPECT_TRUE(responder.AllAnswered());
    }
    // The game's own dialog offers its games only; the framework's adds every file.
    EXPECT_EQ(filters, (std::vector<std::string>{"Mindcrafters Quadrop Games (*.mquadrop)",
                                                 "All Files (*.*)"}));
    const auto saved = ReadAll(path);
    EXPECT_TRUE(IsSavedGameHeader(saved.data(), saved.size()));
    EXPECT_EQ(std::string(Doc().GetPathName()), path);
    EXPECT_FALSE(Doc().IsModified());
}

TEST(SavedGameTest, RoundTripIs1049BytesAndRestoresThePosition) {
    EnterHumanToMove();
    const std::string path = TempPath("roundtrip.mquadrop");
    ASSERT_TRUE(Doc().SaveGame(path.c_str(), TRUE));
    const auto bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), 1049u);
    EXPECT_TRUE(IsSavedGameHeader(bytes.data(), bytes.size()));
    EXPECT_FALSE(Doc().IsModified());

    // A third move makes the open game differ from the file, so the count going from 3 back to 2
    // shows that the file was really loaded.
    ASSERT_TRUE(PlayColumn(0));
    ASSERT_EQ(Game().GetMoveList()->GetCount(), 3);
    {
        ModalResponder responder;
        responder.Answer(IDNO);  // "Save changes?" about the move just made
        ASSERT_NE(AfxGetApp()->OpenDocumentFile(path.c_str()), nullptr);
    }
    PumpWaiting();
    EXPECT_EQ(Game().GetMoveList()->GetCount(), 2);
    EXPECT_EQ(Game().GetMoveList()->GetPosition(), 2);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(std::string(Doc().GetPathName()), path);

    // Saved again, the same bytes.
    const std::string again = TempPath("roundtrip2.mquadrop");
    // Comparing whole files catches a field that is written but not restored by loading, even
    // where no check above looks at it.
    ASSERT_TRUE(Doc().SaveGame(again.c_str(), FALSE));
    EXPECT_EQ(ReadAll(again), bytes);
}

TEST(SavedGameTest, EveryBadFileIsRefusedAndTheGameStaysAsItWas) {
    EnterHumanToMove();
    const std::string good = TempPath("good.mquadrop");
    ASSERT_TRUE(Doc().SaveGame(good.c_str(), TRUE));
    const auto bytes = ReadAll(good);
    ASSERT_TRUE(PlayColumn(6));  // the open game now differs from the file and is modified

    struct Bad {
        const char* what;
        std::vector<unsigned char> content;
    };
    std::vector<Bad> bad;
    bad.push_back({"empty", {}});
    bad.push_back({"header only", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 13)});
    bad.push_back({"one byte short", std::vector<unsigned char>(bytes.begin(), bytes.end() - 1)});
    auto longer = bytes;
    longer.push_back(0);
    bad.push_back({"one byte long", longer});
    struct Damage {
        size_t offset;
        int value;
        const char* what;
    };
    // Each copy has one byte changed and keeps its full length, so a refusal can only come from
    // that byte. The name starts at offset 6 of a 13-byte header, which leaves 7 characters, so a
    // length of 6 is one too few.
    for (const Damage& d : {Damage{2, 2, "schema 2"}, Damage{0, 1, "other tag"},
                            Damage{6, 'X', "other class"}, Damage{4, 6, "name length"}}) {
        auto damaged = bytes;
        damaged.at(d.offset) = static_cast<unsigned char>(d.value);
        bad.push_back({d.what, damaged});
    }
    auto badRecord = bytes;
    // Offsets 489 to 496 are overwritten. The header and the size of 1049 stay right, so only a
    // check of the record's own values can refuse this file.
    for (size_t i = 485 + 4; i < 485 + 12; ++i)
        badRecord.at(i) = 0xFF;  // history position and count
    bad.push_back({"impossible history", badRecord});

    // The open game is not set up again between cases. Each pass needs it still modified:
    // otherwise "Save changes?" would not come up, and the IDNO meant for it would go to the
    // refusal.
    for (const Bad& b : bad) {
        const std::string path = TempPath("bad.mquadrop");
        WriteAll(path, b.content);
        const CString pathBefore = Doc().GetPathName();
        const int count = Game().GetMoveList()->GetCount();
        ModalResponder responder;
        responder.Answer(IDNO);  // "Save changes?": no
        responder.Answer(IDOK);  // the refusal
        EXPECT_EQ(AfxGetApp()->OpenDocumentFile(path.c_str()), nullptr) << b.what;
        // Messages are pumped until both answers are used or the limit runs out, so that a refusal
        // shown after the call has returned is still seen.
        PumpUntil([&] { return responder.AllAnswered(); }, 3000);
        bool refused = false;
        for (const SeenDialog& seen : responder.Seen()) {
            refused = refused || seen.text.find("Unexpected file format.") != std::string::npos;
        }
        EXPECT_TRUE(refused) << b.what;
        EXPECT_EQ(Game().GetMoveList()->GetCount(), count) << b.what;
        EXPECT_EQ(std::string(Doc().GetPathName()), std::string(pathBefore)) << b.what;
        // Answering No lets the open go ahead, but it must not mark the unsaved move as dealt with
        // when the load then fails.
        EXPECT_TRUE(Doc().IsModified()) << b.what;
    }
}

TEST(SavedGameTest, DroppedFileIsRefusedWhileTheComputerIsToMove) {
    EnterHumanToMove();
    const std::string path = TempPath("drop.mquadrop");
    ASSERT_TRUE(Doc().SaveGame(path.c_str(), TRUE));
    ASSERT_TRUE(PlayColumn(1));
    EnterComputerToMove();
    const int count = Game().GetMoveList()->GetCount();
    // No responder is set up here, so the refusal is expected without any dialog, even "Save
    // changes?".
    EXPECT_EQ(AfxGetApp()->OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(Game().GetMoveList()->GetCount(), count);
    // With the human to move again, the search flag is the only reason left to refuse. It is
    // cleared at the end because the application object is shared with the tests that follow.
    QdpApp()->m_bSearching = TRUE;
    EnterHumanToMove();
    EXPECT_EQ(AfxGetApp()->OpenDocumentFile(path.c_str()), nullptr)
        << "while a search pumps messages";
    QdpApp()->m_bSearching = FALSE;
}

TEST(FileDialogTest, ExtensionIsForcedOnceWhateverItsCase) {
    struct Case {
        const char* typed;
        const char* returnedEnd;
    };
    // An extension already there is kept as typed, so "upper.MQUADROP" neither changes case nor
    // gains a second ending, while "plain" becomes "plain.mquadrop".
    for (const Case& c : {Case{"upper.MQUADROP", "upper.MQUADROP"}, Case{"plain", "plain.mquadrop"},
                          Case{"lower.mquadrop", "lower.mquadrop"}}) {
        ModalResponder responder;
        responder.Answer(TypeName(TempPath(c.typed)));
        CString path;
        EXPECT_TRUE(QdpApp()->DoPromptFileName(path, AFX_IDS_SAVEFILE,
                                               OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE));
        const std::string got(path);
        EXPECT_EQ(got, TempPath(c.returnedEnd)) << c.typed;
    }
}

TEST(FileDialogTest, SavingOverAnExistingGameAsksFirst) {
    const std::string existing = TempPath("exists.mquadrop");
    WriteAll(existing, {1, 2, 3});
    // Both spellings lead to the existing file: "exists" once the extension is added, and
    // "exists.MQUADROP" because Windows file names ignore case.
    for (const char* typed : {"exists", "exists.MQUADROP"}) {
        ModalResponder responder;
        responder.Answer(TypeName(TempPath(typed)));
        responder.Answer(IDYES);  // replace it
        CString path;
        EXPECT_TRUE(QdpApp()->DoPromptFileName(path, AFX_IDS_SAVEFILE,
                                               OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE));
        PumpUntil([&] { return responder.AllAnswered(); }, 3000);
        // The two dialogs are the name dialog and the overwrite question.
        EXPECT_EQ(responder.Seen().size(), 2u) << typed << ": no overwrite question";
    }
}

TEST(FileDialogTest, OurOwnOverwriteQuestionComesFromTheStringTable) {
    // A name with another extension gets ours after the dialog's own check.
    const std::string existing = TempPath("notes.txt.mquadrop");
    WriteAll(existing, {1, 2, 3});
    ::DeleteFileA(TempPath("notes.txt").c_str());
    ModalResponder responder;
    // No notes.txt exists, so the dialog itself finds nothing to replace. Only the lengthened
    // name, notes.txt.mquadrop, meets a file, and the question must be asked for that one.
    responder.Answer(TypeName(TempPath("notes.txt")));
    responder.Answer(IDYES);  // replace it
    CString path;
    EXPECT_TRUE(QdpApp()->DoPromptFileName(path, AFX_IDS_SAVEFILE,
                                           OFN_HIDEREADONLY | OFN_PATHMUSTEXIST, FALSE));
    EXPECT_EQ(std::string(path), existing);
    ASSERT_EQ(responder.Seen().size(), 2u);
    CString question;
    question.Format(IDS_FILE_EXISTS, existing.c_str());
    // An empty question would be found in any text, so its wording is checked before it is
    // searched for in the dialog.
    ASSERT_NE(question.Find(" already exists."), -1) << "the string table's question";
    EXPECT_NE(responder.Seen()[1].text.find(static_cast<LPCSTR>(question)), std::string::npos)
        << responder.Seen()[1].text;
}

TEST(FileDialogTest, CancelGivesThePathBackWithTheExtension) {
    ModalResponder responder;
    responder.Answer(IDCANCEL);
    // The path is both the suggested name and the result. It gains the extension even on Cancel,
    // so a caller has to go by the return value and not by a changed path.
    CString path = "Untitled";
    EXPECT_FALSE(QdpApp()->DoPromptFileName(path, AFX_IDS_OPENFILE,
                                            OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE));
    EXPECT_EQ(std::string(path), "Untitled.mquadrop");
}

}  // namespace
