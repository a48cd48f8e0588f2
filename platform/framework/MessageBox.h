// The framework's message boxes: owned by the main window, captioned with the application's
// title. They go through CWinApp::DoMessageBox, which a program may replace.
#pragma once

#include "platform/framework/Core.h"

int AFXAPI AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
