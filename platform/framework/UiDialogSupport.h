// What the dialogs, pages, forms and bars share: their templates, their dialog procedure, the
// owner of a modal window and the registration of the common controls.
#pragma once

#include "platform/framework/Core.h"

class CWnd;

// The DIALOG resource of that name in the resource module; null when there is none.
LPCDLGTEMPLATEA AfxUiLoadDialogTemplate(LPCSTR lpszTemplateName);
// The dialog procedure of every framework dialog. The dialog's object is attached when its
// window is created; this procedure runs its OnInitDialog, centres a modal dialog that did
// not place itself, and leaves all else to the object's window procedure. No exception
// leaves it.
INT_PTR CALLBACK AfxUiDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The window that owns a modal window: the top-level window of pParentWnd, else the main
// window; null when neither exists.
HWND AfxUiModalOwner(CWnd* pParentWnd);
// Registers the common control classes (toolbar, status bar, trackbar, progress bar) once,
// before any window that may hold one is made.
void AfxUiInitCommonControls();
