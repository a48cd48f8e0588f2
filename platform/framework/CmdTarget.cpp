/*
 * Finds the handler for a command, update request or notification by walking a chain of message
 * maps, from the object's most derived class towards its bases. OnCmdMsg splits the code, searches
 * one table at a time, and then either reports the match or calls its thunk. The root map here has
 * no base, which ends the walk.
 */
#include "platform/framework/CmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP messageMap = {nullptr, &_messageEntries[0]};
    return &messageMap;
}

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP_ENTRY* lpEntry, UINT nMsg, UINT nCode,
                                            UINT nID) {
    for (; lpEntry->pfn; ++lpEntry) {
        if (lpEntry->nMessage == nMsg && lpEntry->nCode == nCode && nID >= lpEntry->nID &&
            nID <= lpEntry->nLastID)
            return lpEntry;
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT nMsg = 0;
    UINT nEntryCode = static_cast<UINT>(nCode);
    // The update code is all ones and would split into 0xFFFF twice, so it stays whole.
    // MAKELONG(5, 0x4E) splits into code 5 and message 0x4E.
    if (nEntryCode != CN_UPDATE_COMMAND_UI) {
        nMsg = HIWORD(nEntryCode);
        nEntryCode = LOWORD(nEntryCode);
    }
    if (nMsg == 0) nMsg = WM_COMMAND;

    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        const AFX_MSGMAP_ENTRY* lpEntry =
            AfxFindMessageEntry(pMap->lpEntries, nMsg, nEntryCode, nID);
        // Only a missing entry leads on to the base map; a handler that declines ends the walk.
        if (!lpEntry) continue;
        if (pHandlerInfo) {
            pHandlerInfo->pTarget = this;
            pHandlerInfo->pmf = lpEntry->pfn;
            return TRUE;
        }
        AFX_MSGCALL call{nMsg, 0, 0, nID, pExtra};
        if (nEntryCode == CN_UPDATE_COMMAND_UI) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            // Cleared first, so the update counts as handled unless the handler calls
            // ContinueRouting.
            pCmdUI->m_bContinueRouting = FALSE;
            lpEntry->pfn(this, call);
            return !pCmdUI->m_bContinueRouting;
        }
        // Command handlers answer TRUE; an ON_COMMAND_EX handler may decline and routing goes on.
        return lpEntry->pfn(this, call) != 0;
    }
    return FALSE;
}
