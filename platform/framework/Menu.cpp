/*
 * Forwards the item operations to the Win32 menu calls on m_hMenu and hands back what they return,
 * failure values included. Handles turn into CMenu objects in FromHandle, which GetSubMenu also
 * uses.
 */
#include "platform/framework/Menu.h"
#include "platform/framework/TempObjects.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

HMENU CMenu::GetSafeHmenu() const {
    // The volatile copy keeps the compiler from dropping the null test, which it could otherwise
    // do because this is assumed non-null.
    const CMenu* volatile self = this;
    return self ? self->m_hMenu : nullptr;
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return hMenu ? CTempObjects<CMenu, &CMenu::m_hMenu>::Get(hMenu) : nullptr;
}

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
