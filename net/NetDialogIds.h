// Identifiers of the network dialogs' templates in net/net.rc and of their controls.
#pragma once

#define IDD_NET_NEW_GAME 147
#define IDD_NET_RULES 148
#define IDD_NET_SESSION_LOST 160
#define IDD_NET_GAME_DETAILS 213
#define IDD_NET_WAIT 214
#define IDD_NET_CHAT 216
#define IDD_NET_SENDING 217

// New Network Game
#define IDC_NEWNET_DEFAULT_OPENING 1001  // hidden; nothing reads it
#define IDC_NEWNET_COLOUR 1010
#define IDC_NEWNET_RULES 1019  // hidden; nothing shows it

// Session Lost: one radio button per computer level, 0 first
#define IDC_LOST_LEVEL1 1002
#define IDC_LOST_LEVEL2 1003
#define IDC_LOST_LEVEL3 1004
#define IDC_LOST_LEVEL4 1005

// The rule check boxes of the rules editor and of Game Details
#define IDC_RULE_RED_33 1006
#define IDC_RULE_RED_44 1008
#define IDC_RULE_RED_OVERLINE 1009
#define IDC_RULE_RED_OVERLINE_WINS 1010
#define IDC_RULE_YELLOW_33 1011
#define IDC_RULE_YELLOW_44 1012
#define IDC_RULE_YELLOW_OVERLINE 1013
#define IDC_RULE_TENGEN 1014
#define IDC_RULE_YELLOW_OVERLINE_WINS 1015
#define IDC_RULE_HUNDRED_STONES 1016
#define IDC_RULE_CANCEL_ILLEGAL 1018

// Game Details
#define IDC_DETAILS_CREATOR 1021

// The waiting dialog
#define IDC_WAIT_ABORT 3
#define IDC_WAIT_TEXT 1053

// The chat window
#define IDC_CHAT_LOCAL 1044
#define IDC_CHAT_REMOTE 1045
#define IDC_CHAT_LOCAL_LABEL 1051
#define IDC_CHAT_REMOTE_LABEL 1052

// The sending dialog
#define IDC_SENDING_PROGRESS 1049
#define IDC_SENDING_TEXT 1053

// The connection wizard's pages and their controls.
#define IDD_NET_SERVICE_LIST 210
#define IDD_NET_OPEN 211
#define IDD_NET_PLAYER_LIST 212

#define IDC_WIZARD_COLOUR 1010        // page 2: Black or White, for a host
#define IDC_WIZARD_SERVICES 1028      // page 1: the service providers
#define IDC_WIZARD_NAME 1032          // page 2: the session's name
#define IDC_WIZARD_SESSIONS 1037      // page 3: the sessions
#define IDC_WIZARD_CREATE 1038        // page 2: "Create a new session."
#define IDC_WIZARD_JOIN 1039          // page 2: "Join an existing session."
#define IDC_WIZARD_MORE_DETAILS 1040  // page 3, never shown
#define IDC_WIZARD_NAME_LABEL 1051    // page 2: "Session name"
