// CWnd: objects and their handles, creation and destruction, and the way a message goes
// through the object's message map.
#include "platform/framework/DC.h"
#include "platform/framework/Module.h"
#include "platform/framework/TempObjects.h"
#include "platform/framework/ThreadState.h"
#include "platform/framework/WinApp.h"

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_HSCROLL, OnReflectedDefault)
    ON_MESSAGE(WM_VSCROLL, OnReflectedDefault)
    ON_WM_VKEYTOITEM()
    ON_WM_CHARTOITEM()
    ON_MESSAGE(WM_COMPAREITEM, OnReflectedDefault)
    ON_MESSAGE(WM_DELETEITEM, OnReflectedDefault)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // The map test skips temporary wrappers, whose windows belong to someone else. By now virtual
    // calls resolve to CWnd, so the PostNcDestroy reached from here is the empty one and a derived
    // "delete this" cannot run a second time.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
}

HWND CWnd::GetSafeHwnd() const {
    // Callers such as CreateEx call this on a parent pointer that may be null. The volatile copy
    // keeps the compiler from assuming a non-null this and dropping the test.
    const CWnd* volatile self = this;
    return self ? self->m_hWnd : nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) return nullptr;
    // The map belongs to the thread state, so a window is found only through the state in which
    // its object was attached.
    auto& map = AfxGetThreadState()->m_permanentWnds;
    const auto it = map.find(hWnd);
    return it == map.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd)) return pWnd;
    // No object is attached, so a temporary wrapper is handed out. Idle processing frees these, so
    // the pointer must not be kept beyond the current message.
    return CTempObjects<CWnd, &CWnd::m_hWnd>::Get(hWnd);
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew) return FALSE;
    m_hWnd = hWndNew;
    AfxGetThreadState()->m_permanentWnds[hWndNew] = this;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hWnd = m_hWnd;
    if (hWnd) {
        auto& map = AfxGetThreadState()->m_permanentWnds;
        const auto it = map.find(hWnd);
        // The entry is removed only while it still names this object; if another object has since
        // attached to the same handle, its entry survives.
        if (it != map.end() && it->second == this) map.erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // The object is attached before the procedure is switched, because messages may arrive as soon
    // as AfxWndProc is in place and must find it in the map. PreSubclassWindow can already use
    // m_hWnd, but messages still go to the old procedure at that point.
    if (!Attach(hWnd)) return FALSE;
    PreSubclassWindow();
    const auto oldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    if (!oldProc) {
        Detach();
        return FALSE;
    }
    // The old procedure is kept for default handling. AfxWndProc itself is not stored, since
    // passing a message on to it would lead straight back here.
    if (oldProc != &AfxWndProc) m_pfnSuper = oldProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    const HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
    return hWndControl ? SubclassWindow(hWndControl) : FALSE;
}

// --- Creation and destruction ---

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam) {
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // PreCreateWindow may change any field of cs, and the changed values are the ones used below.
    // On refusal PostNcDestroy still runs, so a self-deleting object such as a view no longer
    // exists when FALSE is returned.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    AfxHookWindowCreate(this, cs.hwndParent, cs.lpszClass);
    const HWND hWnd = CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                                      static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                                      cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // If creation fails after the window existed, for example when WM_CREATE answers -1,
    // WM_NCDESTROY has already run PostNcDestroy, and a second call would delete the object twice.
    // From here on only the local hWnd is read, since the object may be gone.
    if (!AfxUnhookWindowCreate()) PostNcDestroy();  // the window was never made
    return hWnd != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    const HWND hWnd = m_hWnd;
    // Tested beforehand, because destroying the window removes the map entry and may delete this
    // object. After the call a permanent object is not touched again.
    const BOOL bPermanent = FromHandlePermanent(hWnd) == this;
    const BOOL bResult = ::DestroyWindow(hWnd);
    // A permanent object is detached by WM_NCDESTROY; any other only loses its handle.
    if (!bPermanent) m_hWnd = nullptr;
    return bResult;
}

void CWnd::PostNcDestroy() {}
void CWnd::PreSubclassWindow() {}
void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::OnNcDestroy() {
    CWinThread* pThread = AfxGetThread();
    if (pThread && pThread->m_pMainWnd == this) {
        // The main window is gone: the program ends.
        PostQuitMessage(0);
        // Cleared so that later calls through the thread do not reach an object that may be about
        // to delete itself.
        pThread->m_pMainWnd = nullptr;
    }
    // Default handling may itself change the window procedure. The saved one is put back only when
    // nothing was changed meanwhile, so that a newer procedure is not overwritten.
    const LONG_PTR procBefore = GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC);
    Default();
    if (m_pfnSuper && GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC) == procBefore)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    // Detaching needs the handle and therefore follows the default handling. PostNcDestroy must
    // stay last, as an override may delete the object.
    Detach();
    PostNcDestroy();
}

// --- Message processing ---

const MSG* CWnd::GetCurrentMessage() {
    MSG* pMsg = &AfxGetThreadState()->m_lastSentMsg;
    const DWORD pos = GetMessagePos();
    // Each half is a signed 16-bit coordinate: 65526 becomes -10, a point left of or above the
    // primary monitor. Without the cast it would land far to the right or below.
    pMsg->pt.x = static_cast<short>(LOWORD(pos));
    pMsg->pt.y = static_cast<short>(HIWORD(pos));
    pMsg->time = static_cast<DWORD>(GetMessageTime());
    return pMsg;
}

LRESULT CWnd::Default() {
    // Repeats the message recorded in the thread state, with its original parameters. Values that
    // a handler changed in its own arguments have no effect; DefWindowProc has to be called
    // directly for that.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper) return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // OnWndMsg works on copies of the parameters, so a colour message it repacked still reaches
    // the default procedure in its original form.
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        // Commands and notifications leave here before the map search below; their handlers are
        // found through OnCommand and OnNotify.
        if (pResult) *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        const auto* pNMHDR = reinterpret_cast<const NMHDR*>(lParam);
        if (!pNMHDR || !pNMHDR->hwndFrom || !OnNotify(wParam, lParam, &lResult)) return FALSE;
        if (pResult) *pResult = lResult;
        return TRUE;
    }
    AFX_CTLCOLOR ctl{};
    // The seven colour messages are folded into one WM_CTLCOLOR entry, with the kind as an offset:
    // WM_CTLCOLORMSGBOX gives 0 and WM_CTLCOLORSTATIC gives 6. The structure is on the stack and
    // valid only during the handler.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        ctl = {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
               message - WM_CTLCOLORMSGBOX};
        message = WM_CTLCOLOR;
        lParam = reinterpret_cast<LPARAM>(&ctl);
    }
    // The search goes from the most derived class to its bases, so a derived entry hides a base
    // entry for the same message.
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
        if (const AFX_MSGMAP_ENTRY* lpEntry = AfxFindMessageEntry(pMap->lpEntries, message, 0, 0)) {
            lResult = lpEntry->pfn(this, AFX_MSGCALL{message, wParam, lParam, 0, nullptr});
            if (pResult) *pResult = lResult;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    const HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // A menu item or an accelerator: refused when its update handler disables it.
        if (nID == 0) return FALSE;
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        // A disabled command counts as handled, which stops it from being passed on.
        if (!state.m_bEnabled) return TRUE;
        nCode = CN_COMMAND;
    } else {
        // A control's notification is offered to the control's own object first; the parent's
        // handlers run only if it declines.
        if (ReflectLastMsg(hWndCtrl)) return TRUE;
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    return ReflectLastMsg(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
        case WM_HSCROLL:
        case WM_VSCROLL:
        case WM_PARENTNOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_DELETEITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM:
        case WM_COMPAREITEM:
            // The offset keeps a reflected message apart from the same message sent to the control
            // as a parent. The call names CWnd, but the map comes from GetMessageMap, so entries
            // in derived classes are found too.
            return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
        case WM_COMMAND:
            // The low word carries the notification code and the high word the reflected message
            // number. The ID is 0 because the control handles its own notification, whatever its
            // ID.
            if (CWnd::OnCmdMsg(
                    0, static_cast<int>(MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND)),
                    nullptr, nullptr)) {
                if (pResult) *pResult = 1;
                return TRUE;
            }
            return FALSE;
        default:
            if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
                AFX_CTLCOLOR ctl{reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                                 message - WM_CTLCOLORMSGBOX};
                LRESULT lResult = 0;
                const BOOL bResult = CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0,
                                                    reinterpret_cast<LPARAM>(&ctl), &lResult);
                // A handler that returns no brush counts as not having answered, so the parent
                // still gets to choose the colours.
                if (!bResult || lResult == 0) return FALSE;
                if (pResult) *pResult = lResult;
                return TRUE;
            }
            return FALSE;
    }
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
    // Relies on the parent's message still being the recorded one, so it must be called while that
    // message is being handled.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    // Only an attached object can take a reflected message; a control without one leaves it to the
    // parent.
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    return pWnd ? pWnd->SendChildNotifyLastMsg(pResult) : FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

namespace {
void SendToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                       BOOL bOnlyPerm) {
    for (HWND hWndChild = ::GetTopWindow(hWnd); hWndChild;
         hWndChild = ::GetNextWindow(hWndChild, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* pWnd = CWnd::FromHandlePermanent(hWndChild))
                AfxCallWndProc(pWnd, hWndChild, message, wParam, lParam);
        } else {
            ::SendMessageA(hWndChild, message, wParam, lParam);
        }
        // Outside the test above, so children of a window without an object are still reached.
        // Each window gets the message before its own children do.
        if (bDeep) SendToDescendants(hWndChild, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}
}  // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) const {
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}
