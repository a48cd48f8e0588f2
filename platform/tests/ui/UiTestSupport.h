// What the dialog and bar tests share: the application object, a top-level owner window and
// a way to let posted messages run.
#pragma once

#include "platform/framework/Framework.h"

// Message boxes the framework tried to show (a test expects none).
extern int g_nMessageBoxes;

// Dispatches every message already queued for this thread (and those they queue in turn).
void PumpPending();

// A plain visible top-level window; the application's main window while it exists.
class CTestOwnerWnd : public CWnd {
public:
    CTestOwnerWnd();
    ~CTestOwnerWnd() override;
};
