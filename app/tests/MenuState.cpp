/*
 * Finds the popup that holds a command, lets the frame update it as if the user had opened it, and
 * reads the item's state.
 */
#include "app/tests/MenuState.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/tests/ShellFixture.h"

bool MenuItemEnabled(UINT id, bool* checked) {
    CMenu* menu = Frame().GetMenu();
    HMENU bar = menu != nullptr ? menu->GetSafeHmenu() : nullptr;
    // Searches depth first. It is a std::function because the lambda has to call itself for
    // submenus.
    std::function<HMENU(HMENU)> find = [&](HMENU parent) -> HMENU {
        for (int i = 0; i < ::GetMenuItemCount(parent); ++i) {
            if (HMENU sub = ::GetSubMenu(parent, i)) {
                if (HMENU found = find(sub)) return found;
            } else if (::GetMenuItemID(parent, i) == id) {
                return parent;
            }
        }
        return nullptr;
    };
    HMENU popup = bar != nullptr ? find(bar) : nullptr;
    if (popup == nullptr) {
        ADD_FAILURE() << "command " << id << " is in no menu";
        return false;
    }
    // Must precede GetMenuState: the update handlers set the grey and check marks in answer to
    // this message.
    Frame().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    const UINT state = ::GetMenuState(popup, id, MF_BYCOMMAND);
    if (checked != nullptr) *checked = (state & MF_CHECKED) != 0;
    return (state & (MF_GRAYED | MF_DISABLED)) == 0;
}
