// The state of the frame's menu as the user sees it.
#pragma once

#include <windows.h>

// Whether the command's item is enabled (and checked) once the frame's update handlers have
// run as when the user opens its popup. A command in no menu fails the test.
bool MenuItemEnabled(UINT id, bool* checked = nullptr);
