// The module the program runs from and the one its resources are loaded from.
#pragma once

#include "platform/framework/Core.h"

HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
