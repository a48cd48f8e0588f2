// Resource ids of the dialog, control and bar tests.
#pragma once

// These numbers tie the tests to the dialogs, controls and toolbar in the resources, so both sides
// must use the same values.
#define IDD_EXCHANGE 100
#define IDC_CHECK 1001
#define IDC_SLIDER 1002
#define IDC_EDIT 1003
#define IDC_RADIO1 1004
#define IDC_RADIO2 1005
#define IDC_RADIO3 1006

#define IDD_PAGE1 110
#define IDD_PAGE2 111
#define IDD_PAGE3 112
#define IDC_PAGE_LABEL 1010

#define IDD_FORM 120
#define IDC_FORM_LABEL 1020

#define IDR_TOOLBAR 130
#define ID_TOOL_RED 32801
#define ID_TOOL_GREEN 32802
#define ID_TOOL_BLUE 32803
#define ID_TOOL_YELLOW 32804
