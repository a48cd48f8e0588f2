// Window classes: every class the framework registers runs the framework's window procedure.
#include "platform/framework/Exception.h"
#include "platform/framework/Module.h"
#include "platform/framework/Wnd.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// The name is built from the module handle, style, cursor, brush and icon, so a later request with
// the same five values maps to the same class. AfxRegisterWndClass keeps these names in a set and
// returns pointers into it, while CWnd::PreCreateWindow falls back to one fixed-name class when
// the creation data names none. Both paths ask Windows for an existing class before they register
// one.
std::string ClassName(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    char name[96];
    snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()),
             nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
             static_cast<void*>(hIcon));
    return name;
}

}  // namespace

LPCSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                                  HICON hIcon) {
    // The returned pointer is into a set element, which stays put while other names are added.
    static std::set<std::string> s_names;
    const std::string name = ClassName(nClassStyle, hCursor, hbrBackground, hIcon);
    auto [it, isNew] = s_names.insert(name);
    if (isNew) {
        WNDCLASSA wc{};
        if (!GetClassInfoA(AfxGetInstanceHandle(), it->c_str(), &wc)) {
            wc.style = nClassStyle;
            wc.lpfnWndProc = &AfxWndProc;
            wc.hInstance = AfxGetInstanceHandle();
            wc.hIcon = hIcon;
            wc.hCursor = hCursor;
            wc.hbrBackground = hbrBackground;
            wc.lpszClassName = it->c_str();
            if (!RegisterClassA(&wc)) {
                // Forget the name before throwing; otherwise the next identical request would
                // return the name of a class that was never registered.
                s_names.erase(it);
                AfxThrowResourceException();
            }
        }
    }
    return it->c_str();
}

BOOL AFXAPI AfxIsWindowOfClass(HWND hWnd, LPCSTR lpszClass) {
    // An atom arrives as a small integer in the pointer, so it is compared with the window's class
    // atom and never read as text.
    if (IS_INTRESOURCE(lpszClass))
        return ::GetClassWord(hWnd, GCW_ATOM) == LOWORD(reinterpret_cast<UINT_PTR>(lpszClass));
    char szName[256];
    return ::GetClassNameA(hWnd, szName, sizeof szName) > 0 && ::lstrcmpiA(szName, lpszClass) == 0;
}

namespace {
BOOL RegisterNamedClass(LPCSTR lpszName, UINT nStyle, HBRUSH hbr) {
    WNDCLASSA wc{};
    if (GetClassInfoA(AfxGetInstanceHandle(), lpszName, &wc)) return TRUE;
    wc.style = nStyle;
    wc.lpfnWndProc = &AfxWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = hbr;
    wc.lpszClassName = lpszName;
    return RegisterClassA(&wc) != 0;
}
}  // namespace

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) {
        // With a null brush, default erasing paints no background. CS_DBLCLKS makes the window
        // receive double-click messages.
        if (!RegisterNamedClass(AFX_WNDCLASS_NAME, CS_DBLCLKS, nullptr)) return FALSE;
        cs.lpszClass = AFX_WNDCLASS_NAME;
    }
    return TRUE;
}
