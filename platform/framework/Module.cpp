#include "platform/framework/Module.h"

HINSTANCE AFXAPI AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

// The program's resources are linked into the program itself.
HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetInstanceHandle(); }
