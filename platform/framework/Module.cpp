#include "platform/framework/Module.h"

namespace {
HINSTANCE g_hInstResource = nullptr;
}

HINSTANCE AFXAPI AfxGetInstanceHandle() { return GetModuleHandleA(nullptr); }

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return g_hInstResource ? g_hInstResource : AfxGetInstanceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource) { g_hInstResource = hInstResource; }
