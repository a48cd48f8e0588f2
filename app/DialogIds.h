// Identifiers of the dialog templates in app/app.rc and of their controls.
#pragma once

// About box
#define IDD_QDP_ABOUTBOX 100
#define IDC_ABOUT_PRODUCT 1099
#define IDC_ABOUT_WEBLINK 1140

// New Game
#define IDD_QDP_NEWGAME 146
#define IDC_NEWGAME_BLACK 1000
#define IDC_NEWGAME_WHITE 1001
#define IDC_NEWGAME_LEVEL1 1002
#define IDC_NEWGAME_LEVEL2 1003
#define IDC_NEWGAME_LEVEL3 1004
#define IDC_NEWGAME_LEVEL4 1005

// Game Settings
#define IDD_QDP_GAMESETTINGS 171
#define IDC_MOVENUM_NONE 1022
#define IDC_MOVENUM_ALL 1023
#define IDC_MOVENUM_LAST 1024

// Side panel form
#define IDD_QDP_STATSVIEW 172
#define IDC_STATS_BANNER 1010
#define IDC_STATS_SEP_TOP 1011
#define IDC_STATS_SEP_BOTTOM 1012
#define IDC_STATS_TURN 1013
#define IDC_STATS_PLAYERTYPE 1014
