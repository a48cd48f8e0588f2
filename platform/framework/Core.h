// The ground every framework header stands on: the Win32 headers and the few macros and types
// that the framework's classes and their users share.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <commdlg.h>
#include <dde.h>
#include <cstddef>

#ifndef afx_msg
#define afx_msg
#endif
#ifndef AFXAPI
#define AFXAPI __stdcall
#endif

#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif

#ifndef _countof
#define _countof(array) (sizeof(array) / sizeof((array)[0]))
#endif

// A position inside a list: an opaque node pointer, null at either end.
struct __POSITION {};
using POSITION = __POSITION*;
