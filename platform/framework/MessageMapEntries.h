// The message-map entry macros (ON_WM_..., ON_COMMAND, ...) and the thunks that unpack each
// message into its handler's classic signature. Included by CmdTarget.h.
#pragma once

#include "platform/framework/Geometry.h"

namespace afx {

// Left undefined, so a template argument that is not a member function pointer fails to compile.
template <class>
struct MemberTraits;
// Matches plain member functions; a const or noexcept handler has another type and does not
// compile in a map entry. C is the class that declares the handler, a base of ThisClass when the
// handler is inherited.
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
    template <size_t I>
    using Arg = std::tuple_element_t<I, std::tuple<A...>>;
};

template <auto pmf>
using HandlerClass = typename MemberTraits<decltype(pmf)>::Class;
template <auto pmf, size_t I>
using HandlerArg = typename MemberTraits<decltype(pmf)>::template Arg<I>;

// Turns the map's generic target into the handler's class. The static_cast is unchecked, so an
// entry may run only on an object of the class whose map holds it.
template <auto pmf>
HandlerClass<pmf>* Self(CCmdTarget* pTarget) {
    return static_cast<HandlerClass<pmf>*>(pTarget);
}

// The framework object for a handle, typed as the handler's parameter (CWnd*, CListBox*,
// CDC*, CMenu*, ...): the parameter's class supplies FromHandle.
template <auto pmf, size_t I, class H>
HandlerArg<pmf, I> Object(H handle) {
    using Target = std::remove_pointer_t<HandlerArg<pmf, I>>;
    // Where a class inherits FromHandle, the result has the base type and this cast narrows it
    // without a check. The object may be a temporary one, so handlers should not keep the pointer.
    return static_cast<HandlerArg<pmf, I>>(Target::FromHandle(handle));
}

// The casts to short keep negative coordinates, which occur for instance when a captured mouse
// leaves the window: 0x0014FFF6 gives (-10, 20), not (65526, 20).
inline CPoint PointFrom(LPARAM lParam) {
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// void OnX()
template <auto pmf>
LRESULT Call_v(CCmdTarget* t, const AFX_MSGCALL&) {
    (Self<pmf>(t)->*pmf)();
    return 0;
}
// BOOL/int OnX()
template <auto pmf>
LRESULT Call_i(CCmdTarget* t, const AFX_MSGCALL&) {
    return (Self<pmf>(t)->*pmf)();
}
// Command handlers answer TRUE: the command was taken.
template <auto pmf>
LRESULT Call_Cmd(CCmdTarget* t, const AFX_MSGCALL&) {
    (Self<pmf>(t)->*pmf)();
    return TRUE;
}
// BOOL OnX(UINT nID)
template <auto pmf>
LRESULT Call_bId(CCmdTarget* t, const AFX_MSGCALL& c) {
    // Passing the id lets one handler serve several entries, and its own BOOL takes the place of
    // the fixed TRUE of Call_Cmd.
    return (Self<pmf>(t)->*pmf)(c.nID);
}
// Used by the update entries: pExtra must point to a CCmdUI, since the cast is unchecked. The
// handler answers through that object, not through a return value.
template <auto pmf>
LRESULT Call_UI(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<CCmdUI*>(c.pExtra));
    return 0;
}
// LRESULT OnX(WPARAM, LPARAM)
template <auto pmf>
LRESULT Call_lwl(CCmdTarget* t, const AFX_MSGCALL& c) {
    return (Self<pmf>(t)->*pmf)(c.wParam, c.lParam);
}

// Unlike the void thunks this keeps the handler's result, because -1 from WM_CREATE makes Windows
// destroy the new window.
template <auto pmf>
LRESULT Call_Create(CCmdTarget* t, const AFX_MSGCALL& c) {
    return (Self<pmf>(t)->*pmf)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
}
// Width and height share lParam: 0x02580320 splits into 800 (low word) and 600 (high word).
template <auto pmf>
LRESULT Call_Size(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<UINT>(c.wParam), static_cast<short>(LOWORD(c.lParam)),
                         static_cast<short>(HIWORD(c.lParam)));
    return 0;
}
// The rectangle belongs to the sender, so the handler changes the drag by editing it in place;
// TRUE reports the message as processed.
template <auto pmf>
LRESULT Call_Sizing(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<UINT>(c.wParam), reinterpret_cast<LPRECT>(c.lParam));
    return TRUE;
}
template <auto pmf>
LRESULT Call_Timer(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(c.wParam);
    return 0;
}
template <auto pmf>
LRESULT Call_Mouse(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<UINT>(c.wParam), PointFrom(c.lParam));
    return 0;
}
template <auto pmf>
LRESULT Call_DC(CCmdTarget* t, const AFX_MSGCALL& c) {
    return (Self<pmf>(t)->*pmf)(Object<pmf, 0>(reinterpret_cast<HDC>(c.wParam)));
}
// The window is the other party: the one losing the focus for WM_SETFOCUS, the one that changed
// the palette for WM_PALETTECHANGED.
template <auto pmf>
LRESULT Call_Wnd(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(Object<pmf, 0>(reinterpret_cast<HWND>(c.wParam)));
    return 0;
}
// BOOL/int OnX(CWnd*, UINT nHitTest, UINT message): WM_SETCURSOR, WM_MOUSEACTIVATE
template <auto pmf>
LRESULT Call_HitTest(CCmdTarget* t, const AFX_MSGCALL& c) {
    return (Self<pmf>(t)->*pmf)(Object<pmf, 0>(reinterpret_cast<HWND>(c.wParam)), LOWORD(c.lParam),
                                HIWORD(c.lParam));
}
// void OnX(wParam, lParam) in the handler's own types: WM_ACTIVATEAPP
template <auto pmf>
LRESULT Call_vwl(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(c.wParam, c.lParam);
    return 0;
}
// void OnX(BOOL)
template <auto pmf>
LRESULT Call_vb(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<BOOL>(c.wParam));
    return 0;
}
// void OnX(STRUCT*) with the structure in lParam
template <auto pmf>
LRESULT Call_vpl(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(reinterpret_cast<HandlerArg<pmf, 0>>(c.lParam));
    return 0;
}
// void OnX(int nIDCtl, STRUCT*) : owner-draw messages
template <auto pmf>
LRESULT Call_OwnerDraw(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(static_cast<int>(c.wParam),
                         reinterpret_cast<HandlerArg<pmf, 1>>(c.lParam));
    return TRUE;
}
// The low word is the scroll code, the high word the thumb position as a signed 16-bit number, so
// wParam 0x00640005 gives code 5 at position 100. lParam holds the scroll bar control.
template <auto pmf>
LRESULT Call_Scroll(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(LOWORD(c.wParam), static_cast<short>(HIWORD(c.wParam)),
                         Object<pmf, 2>(reinterpret_cast<HWND>(c.lParam)));
    return 0;
}
// Serves both WM_VKEYTOITEM and WM_CHARTOITEM, which pack key, caret index and list box alike. The
// handler takes the list box before the index, and its result tells the list box what to do with
// the key.
template <auto pmf>
LRESULT Call_VKeyToItem(CCmdTarget* t, const AFX_MSGCALL& c) {
    return (Self<pmf>(t)->*pmf)(LOWORD(c.wParam), Object<pmf, 1>(reinterpret_cast<HWND>(c.lParam)),
                                HIWORD(c.wParam));
}
// lParam is not the raw message parameter here but a pointer to an AFX_CTLCOLOR, which the
// dispatching side must have filled. The brush the handler returns goes back as the LRESULT.
template <auto pmf>
LRESULT Call_CtlColor(CCmdTarget* t, const AFX_MSGCALL& c) {
    const auto* cc = reinterpret_cast<const AFX_CTLCOLOR*>(c.lParam);
    return reinterpret_cast<LRESULT>(
        (Self<pmf>(t)->*pmf)(Object<pmf, 0>(cc->hDC), Object<pmf, 1>(cc->hWnd), cc->nCtlType));
}
// The control itself handles this one, so its own window is not passed, only the DC and the
// control type.
template <auto pmf>
LRESULT Call_CtlColorReflect(CCmdTarget* t, const AFX_MSGCALL& c) {
    const auto* cc = reinterpret_cast<const AFX_CTLCOLOR*>(c.lParam);
    return reinterpret_cast<LRESULT>((Self<pmf>(t)->*pmf)(Object<pmf, 0>(cc->hDC), cc->nCtlType));
}
template <auto pmf>
LRESULT Call_InitMenuPopup(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(Object<pmf, 0>(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                         static_cast<BOOL>(HIWORD(c.lParam)));
    return 0;
}
// The menu stays a raw HMENU, unlike in Call_InitMenuPopup; it is null, with flags 0xFFFF, when
// the menu has closed.
template <auto pmf>
LRESULT Call_MenuSelect(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(LOWORD(c.wParam), HIWORD(c.wParam), reinterpret_cast<HMENU>(c.lParam));
    return 0;
}
// The thunk does not release the drop handle; the handler has to call DragFinish on it.
template <auto pmf>
LRESULT Call_DropFiles(CCmdTarget* t, const AFX_MSGCALL& c) {
    (Self<pmf>(t)->*pmf)(reinterpret_cast<HDROP>(c.wParam));
    return 0;
}

}  // namespace afx

// Builds one map entry; the three zeros are the notify code and the first and last id, which
// window messages do not use. ThisClass must be defined where the map stands, and the trailing
// comma lets entries follow each other.
#define AFX_WM_ENTRY(message, thunk, memberFxn) \
    {message, 0, 0, 0, &afx::thunk<&ThisClass::memberFxn>},

// Window messages
#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, Call_Create, OnCreate)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, Call_v, OnDestroy)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, Call_v, OnNcDestroy)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, Call_v, OnClose)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, Call_v, OnPaint)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, Call_DC, OnEraseBkgnd)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, Call_Size, OnSize)
#define ON_WM_SIZING() AFX_WM_ENTRY(WM_SIZING, Call_Sizing, OnSizing)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, Call_Timer, OnTimer)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, Call_Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, Call_Mouse, OnLButtonUp)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, Call_Mouse, OnMouseMove)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY(WM_SETCURSOR, Call_HitTest, OnSetCursor)
#define ON_WM_MOUSEACTIVATE() AFX_WM_ENTRY(WM_MOUSEACTIVATE, Call_HitTest, OnMouseActivate)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, Call_Wnd, OnSetFocus)
#define ON_WM_QUERYNEWPALETTE() AFX_WM_ENTRY(WM_QUERYNEWPALETTE, Call_i, OnQueryNewPalette)
#define ON_WM_PALETTECHANGED() AFX_WM_ENTRY(WM_PALETTECHANGED, Call_Wnd, OnPaletteChanged)
#define ON_WM_ACTIVATEAPP() AFX_WM_ENTRY(WM_ACTIVATEAPP, Call_vwl, OnActivateApp)
#define ON_WM_ENTERMENULOOP() AFX_WM_ENTRY(WM_ENTERMENULOOP, Call_vb, OnEnterMenuLoop)
#define ON_WM_EXITMENULOOP() AFX_WM_ENTRY(WM_EXITMENULOOP, Call_vb, OnExitMenuLoop)
#define ON_WM_INITMENUPOPUP() AFX_WM_ENTRY(WM_INITMENUPOPUP, Call_InitMenuPopup, OnInitMenuPopup)
#define ON_WM_MENUSELECT() AFX_WM_ENTRY(WM_MENUSELECT, Call_MenuSelect, OnMenuSelect)
#define ON_WM_GETMINMAXINFO() AFX_WM_ENTRY(WM_GETMINMAXINFO, Call_vpl, OnGetMinMaxInfo)
#define ON_WM_DROPFILES() AFX_WM_ENTRY(WM_DROPFILES, Call_DropFiles, OnDropFiles)
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, Call_Scroll, OnHScroll)
#define ON_WM_DRAWITEM() AFX_WM_ENTRY(WM_DRAWITEM, Call_OwnerDraw, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_WM_ENTRY(WM_MEASUREITEM, Call_OwnerDraw, OnMeasureItem)
#define ON_WM_VKEYTOITEM() AFX_WM_ENTRY(WM_VKEYTOITEM, Call_VKeyToItem, OnVKeyToItem)
#define ON_WM_CHARTOITEM() AFX_WM_ENTRY(WM_CHARTOITEM, Call_VKeyToItem, OnCharToItem)
// All WM_CTLCOLORxxx messages arrive here as WM_CTLCOLOR with the control type.
#define ON_WM_CTLCOLOR() AFX_WM_ENTRY(WM_CTLCOLOR, Call_CtlColor, OnCtlColor)

// Messages reflected to the control that caused them
#define ON_WM_CTLCOLOR_REFLECT() \
    AFX_WM_ENTRY(WM_REFLECT_BASE + WM_CTLCOLOR, Call_CtlColorReflect, CtlColor)

// Any message: LRESULT OnX(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFxn) {message, 0, 0, 0, &afx::Call_lwl<&ThisClass::memberFxn>},

// Commands and their update handlers
#define ON_COMMAND(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::Call_Cmd<&ThisClass::memberFxn>},
#define ON_COMMAND_EX(id, memberFxn) \
    {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), &afx::Call_bId<&ThisClass::memberFxn>},
// Shares WM_COMMAND with ON_COMMAND and differs in the code field, so a command and its update
// handler can use the same id.
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                    \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), \
     &afx::Call_UI<&ThisClass::memberFxn>},

// Control notifications to the parent, and reflected to the control itself
#define ON_CONTROL(wNotifyCode, id, memberFxn)                \
    {WM_COMMAND, (WORD)(wNotifyCode), (UINT)(id), (UINT)(id), \
     &afx::Call_Cmd<&ThisClass::memberFxn>},
// The offset keeps a control's own notifications apart from those of its children, and the ids
// stay 0 because the control is itself the target.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)            \
    {WM_REFLECT_BASE + WM_COMMAND, (WORD)(wNotifyCode), 0, 0, \
     &afx::Call_Cmd<&ThisClass::memberFxn>},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
