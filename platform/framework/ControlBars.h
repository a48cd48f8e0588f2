// Filled in by the dialogs, controls and control bars of the framework.
#pragma once
