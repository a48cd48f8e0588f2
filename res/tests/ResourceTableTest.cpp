// The program's resources other than the pictures: every resource found by its id, the
// string table's texts, the menu, the accelerators, the toolbar and the version block.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "res/resource.h"

namespace {

// Gives an empty string when the id has no text, so a missing entry shows up as an ordinary
// mismatch in the comparison. The buffer holds at most 1023 characters and the terminator; a
// longer text would arrive cut off.
std::string Text(UINT id) {
    char buffer[1024] = {};
    const int length = LoadStringA(GetModuleHandleA(nullptr), id, buffer, sizeof buffer);
    return std::string(buffer, length > 0 ? length : 0);
}

// Only asks whether each resource can be found; nothing is loaded. Expectations are used
// throughout, so one run names all the missing resources.
TEST(ArtResources, EveryResourceIsFoundById) {
    struct Entry {
        UINT id;
        LPCSTR type;
    };
    // Resources are looked up by type and id together, so IDR_MAINFRAME can name an icon group, a
    // menu, an accelerator table and a toolbar without a clash.
    std::vector<Entry> entries{{IDR_MAINFRAME, MAKEINTRESOURCEA(14)},   // RT_GROUP_ICON
                               {IDR_MAINFRAME, MAKEINTRESOURCEA(4)},    // RT_MENU
                               {IDR_MAINFRAME, MAKEINTRESOURCEA(9)},    // RT_ACCELERATOR
                               {IDR_MAINFRAME, MAKEINTRESOURCEA(241)},  // RT_TOOLBAR
                               {1, MAKEINTRESOURCEA(16)}};              // RT_VERSION
    // Written as plain numbers, so that renumbering a constant in the resource header can't change
    // the test along with the resources.
    for (const UINT id : {128u, 130u, 131u, 132u, 133u, 135u, 136u, 137u, 154u, 155u, 156u, 158u})
        entries.push_back({id, MAKEINTRESOURCEA(2)});
    for (UINT id = IDB_COUNTERS_111; id <= IDB_COUNTERS_21; ++id)
        entries.push_back({id, MAKEINTRESOURCEA(2)});
    // The dialogs of network play.
    for (const UINT id : {147u, 148u, 160u, 213u, 214u, 216u, 217u})
        entries.push_back({id, MAKEINTRESOURCEA(5)});
    // The type is a small number carried in a string pointer. It is cast to an integer for the
    // message because streaming it as text would read from that address.
    for (const Entry& e : entries)
        EXPECT_NE(FindResourceA(nullptr, MAKEINTRESOURCEA(e.id), e.type), nullptr)
            << "resource " << e.id << " of type " << reinterpret_cast<UINT_PTR>(e.type);
}

// Compares whole texts, line feeds and trailing spaces included. Most ids are literal numbers, so
// moving a string to another id fails here even if its constant moves with it.
TEST(ArtResources, StringTableHoldsEveryTextByItsNumber) {
    // Some texts pack several fields separated by line feeds, such as the seven in string 128.
    // Losing a separator, even one beside an empty field, would shift the fields after it.
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {128,
         "Mindcrafters Quadrop\n\nMindcrafters Quadrop\nMindcrafters Quadrop Games "
         "(*.mquadrop)\n.mquadrop\n"
         "MindcraftersQuadrop.Document\nMindcrafters Quadrop Save"},
        {144, "Waiting for opponent to join."},
        {147, "Create Session"},
        {149, "No Session"},
        {153, "Network Error."},
        {154, "No Service"},
        {157,
         "This is a network game but you are not connected. Connect and reload. For now your "
         "opponent is set "
         "to Computer level two."},
        {158, "Warning!"},
        {179, "If you load a saved game you will be\ndisconnected from the network.\n\nContinue ?"},
        {180, "Game Over."},
        {181, "Winner is"},
        {182, "Draw"},
        {183, "Are you sure you want to disconnect from the remote game?"},
        {184, "Thinking"},
        {185, "There is no game in progress. Do you want to start a new game?"},
        {IDS_QUIT_QUESTION, "Do you really want to quit?"},
        {275, "Random"},
        {304, "No Music (Refresh List)"},
        {353, "Background Music %d"},
        {356, "Sound Settings "},
        {368, "StoneOnOff"},
        {369, "StoneVol"},
        {370, "BGMTrack"},
        {371, "BGMVolume"},
        {372, "..\\Sounds\\stone.wav"},
        {512, "IDS_REG_WINDOW_SETTINGS"},
        {513, "IDS_REG_FLAGS"},
        {515, "IDS_REG_SHOW"},
        {516, "IDS_REG_TOP"},
        {517, "IDS_REG_LEFT"},
        {518, "IDS_REG_BOTTOM"},
        {519, "IDS_REG_RIGHT"},
        {520, "Player 1"},
        {521, "Player 2"},
        {522, "Game Settings"},
        {523, "Level"},
        {526, "Allow ilegal move canceling"},
        {527, "Move number display mode"},
        {528, "Yellow rule flags"},
        {529, "Red rule flags"},
        {530, "Tengen rule"},
        {531, "100 Stones rule"},
        {534, "..\\Sounds\\BGM*.wav"},
        {535, "Mindcrafters1\\Quadrop"},
        {536, "Velmora"},
        {537, "Mindcrafters1"},
        {539, "Insert installation CD"},
        {640, "Black"},
        {641, "White"},
        {644, "Velmora"},
        {650, "The remote player changed the rules. Do you want to view the new rules?"},
        {652, "Moves"},
        {IDS_FILE_EXISTS, "%s already exists.\nDo you want to replace it?"},
        // Command prompts: the status-bar text, then the tool tip.
        {57600, "Start a new game\nStart a new game"},
        {57601, "Load a saved game\nLoad a saved game"},
        {57603, "Save the current game\nSave the current game"},
        {57604, "Save the current game with a new name"},
        {32771, "Force a move now\nMove Now"},
        {32772, "Take back a move\nTake back a move"},
        {32773, "Replay a move\nReplay a move"},
        {32774, "Go to the first move\nGo to the first move"},
        {32775, "Go to the last move\nGo to the last move"},
        {32776, "Sound settings"},
        {32778, "Game settings"},
        {32779, "Ask for a hint\nAsk for a hint"},
        {32780, "Starts a new network game when connected"},
        {32781, "Disconnect from remote game"},
        {32782, "Show or hide Message Window during network game"},
        {32783, "Host a network game or join one"},
        {1501, "Large screen size 1024 by 768"},
        {1502, "Medium screen size 800 by 600"},
        {1503, "Small screen size 640 by 480"},
        // The framework's own texts.
        {57344, "Mindcrafters Quadrop"},
        {57345, "Ready"},
        {61440, "Open"},
        {61441, "Save As"},
        {61442, "All Files (*.*)"},
        {61443, "Untitled"},
        {61698, "Failed to save document."},
        {61699, "Save changes to %1?"},
        {61703, "Failed to launch help."},
        {61728, "Unexpected file format."},
    };
    for (const auto& s : strings) EXPECT_EQ(Text(s.id), s.text) << "string " << s.id;
    // The About box's first line is filled with the version.
    EXPECT_EQ(Text(538).substr(0, Text(538).find('\n')), "Mindcrafters Quadrop v1.0 (%s)");
    // For these six texts only the placeholder matters: without %1 there is no place to insert a
    // name. Their wording is free to change.
    for (UINT id = 61729; id <= 61734; ++id)
        EXPECT_NE(Text(id).find("%1"), std::string::npos) << id;
}

// Checks the menu three ways: each command's text by id, the titles of the top level by position,
// and the order of commands within the network menu.
TEST(ArtResources, MenuCarriesEveryCommandWithItsText) {
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(menu, nullptr);
    const struct {
        UINT id;
        const char* text;
    } items[] = {
        {57600, "&New...\tCtrl+N"},
        {57601, "&Load...\tCtrl+L"},
        {57603, "&Save\tCtrl+S"},
        {57604, "Save &As..."},
        {57665, "E&xit"},
        {32772, "Take &Back\tPgUp"},
        {32773, "&Replay\tPgDn"},
        {32774, "Go to &Start\tHome"},
        {32775, "Go to &End\tEnd"},
        {32779, "&Hint\tCtrl+H"},
        {32771, "&Move Now\tCtrl+M"},
        {32783, "&Connect..."},
        {32780, "&New Network Game"},
        {32781, "&Disconnect\tCtrl+D"},
        {32782, "&Message Window"},
        {32778, "&Game Settings..."},
        {32776, "&Sound Settings..."},
        {59392, "&Toolbar"},
        {59393, "&Status Bar"},
        {1501, "&1024x768"},
        {1502, "&800x600"},
        {1503, "&640x480"},
        {32777, "&Online Help"},
        {57664, "&About Quadrop..."},
    };
    for (const auto& item : items) {
        // Cleared for each item, so a command missing from the menu compares as an empty text and
        // not as the previous item's.
        char text[128] = {};
        // Lookup by command also searches the submenus, so the handle of the whole menu is enough.
        // The text after the tab is only a label; the keys themselves are checked in the
        // accelerator test.
        GetMenuStringA(menu, item.id, text, sizeof text, MF_BYCOMMAND);
        EXPECT_STREQ(text, item.text) << "command " << item.id;
    }
    // The menus in their order, network play between the game and the options.
    std::vector<std::string> titles;
    // Lookup by position sees just the top level, whose entries open submenus and so have no
    // command id to search by.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = {};
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        titles.push_back(text);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Game", "&Network", "&Options", "&View",
                                                "&Help"}));
    // Position 2, counted from zero, is the third title, which the comparison above expects to be
    // the network menu.
    HMENU network = GetSubMenu(menu, 2);
    std::vector<UINT> ids;
    for (int i = 0; i < GetMenuItemCount(network); ++i) ids.push_back(GetMenuItemID(network, i));
    EXPECT_EQ(ids, (std::vector<UINT>{32783, 32780, 32781, 0, 32782}));  // 0: the separator
    // A menu loaded this way belongs to the caller until it is attached to a window, and this one
    // never is.
    DestroyMenu(menu);
}

TEST(ArtResources, AcceleratorsGiveTheKeysOfTheCommands) {
    HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME));
    ASSERT_NE(table, nullptr);
    ACCEL keys[64];
    // Copies at most 64 entries and returns how many were written; the loops below must stop at
    // that count because the rest of the array is uninitialised.
    const int count = CopyAcceleratorTableA(table, keys, 64);
    // Finds the command for a virtual key with exactly these modifiers, so Ctrl+Shift+N would not
    // pass for Ctrl+N. FNOINVERT is masked out since it doesn't affect which keys match: flags of
    // 11 (1 virtual key, 2 no invert, 8 control) become 9 and equal FVIRTKEY | FCONTROL.
    auto command = [&](WORD key, BYTE modifiers) -> int {
        for (int i = 0; i < count; ++i)
            if (keys[i].key == key && (keys[i].fVirt & ~FNOINVERT) == (FVIRTKEY | modifiers))
                return keys[i].cmd;
        // Commands are unsigned 16-bit values, so -1 can't be mistaken for one.
        return -1;
    };
    EXPECT_EQ(command('N', FCONTROL), 57600);
    EXPECT_EQ(command('L', FCONTROL), 57601);
    EXPECT_EQ(command('S', FCONTROL), 57603);
    EXPECT_EQ(command('H', FCONTROL), 32779);
    EXPECT_EQ(command('M', FCONTROL), 32771);
    EXPECT_EQ(command('D', FCONTROL), 32781);
    EXPECT_EQ(command(VK_HOME, 0), 32774);
    // VK_PRIOR is Page Up and VK_NEXT is Page Down, which agrees with the PgUp and PgDn labels on
    // the menu's take-back and replay items.
    EXPECT_EQ(command(VK_PRIOR, 0), 32772);
    EXPECT_EQ(command(VK_NEXT, 0), 32773);
    EXPECT_EQ(command(VK_END, 0), 32775);
    // The commands of the arrow keys and Return are not among the menu items listed in the menu
    // test, so this is where their ids are pinned down.
    EXPECT_EQ(command(VK_UP, 0), 32784);
    EXPECT_EQ(command(VK_DOWN, 0), 32785);
    EXPECT_EQ(command(VK_LEFT, 0), 32786);
    EXPECT_EQ(command(VK_RIGHT, 0), 32787);
    EXPECT_EQ(command(VK_RETURN, 0), 32788);
    // Starting a network game is in the menu without a shortcut label, and the table must not give
    // it a key under any modifier either.
    for (int i = 0; i < count; ++i)
        EXPECT_NE(keys[i].cmd, 32780) << "no key starts a new network game";
    DestroyAcceleratorTable(table);
}

TEST(ArtResources, ToolbarListsTheButtonsInOrder) {
    // The resource compiler's layout: 32-bit button width, height and count, then the commands.
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(IDR_MAINFRAME), MAKEINTRESOURCEA(241));
    ASSERT_NE(found, nullptr);
    const DWORD* data = static_cast<const DWORD*>(LockResource(LoadResource(nullptr, found)));
    // The button size has to fit the toolbar bitmap. Of the ten entries below, the two zeros are
    // separators without a picture, which leaves eight buttons of 32 pixels: the bitmap's width of
    // 256.
    EXPECT_EQ(data[0], 32u);
    EXPECT_EQ(data[1], 30u);
    const std::vector<DWORD> expected{57600, 57601, 57603, 0, 32774, 32772, 32773, 32775, 0, 32779};
    // Has to be an assertion: the next line reads as many entries as are expected, and a shorter
    // list would send it past the end of the resource.
    ASSERT_EQ(data[2], expected.size());
    EXPECT_EQ(std::vector<DWORD>(data + 3, data + 3 + expected.size()), expected);
}

// Reads the version from the executable file by its path, through the version API, and checks it
// in both forms: the binary block and the named strings.
TEST(ArtResources, VersionBlockGivesTheProgramsVersionAndNames) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    // A size of zero means that no version information was found, and then there is nothing to
    // query.
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The query returns a pointer into the block, not a copy, so the vector must stay alive and
    // keep its size while the results are in use.
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000006u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000006u);
    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes; 4 bytes are one pair of language and code page, the least that the
    // lookup below needs.
    ASSERT_GE(length, 4u);
    // Looks a name up in the string table of the first translation and gives an empty string if it
    // isn't there. The table's name is the pair as eight hex digits, so each half is padded to
    // four: 0x0409 and 0x04E4 would give 040904e4.
    auto value = [&](const char* name) {
        char query[128];
        wsprintfA(query, "\\StringFileInfo\\%04x%04x\\%s", translation[0], translation[1], name);
        char* text = nullptr;
        UINT textLength = 0;
        return VerQueryValueA(block.data(), query, reinterpret_cast<void**>(&text), &textLength)
                   ? std::string(text)
                   : std::string();
    };
    EXPECT_EQ(value("FileDescription"), "Mindcrafters Quadrop");
    EXPECT_EQ(value("InternalName"), "Mindcrafters Quadrop");
    EXPECT_EQ(value("ProductName"), "Mindcrafters");
    EXPECT_EQ(value("FileVersion"), "1.0.0.6");
}

}  // namespace
