// Identifiers of the network dialogs' templates and of the controls the session reaches.
#pragma once

#define IDD_NET_SESSION_LOST 160
#define IDD_NET_GAME_DETAILS 213
#define IDD_NET_WAIT 214
#define IDD_NET_CHAT 216
#define IDD_NET_SENDING 217

#define IDC_CHAT_REMOTE 1045       // the chat window's remote pane
#define IDC_SENDING_PROGRESS 1049  // the sending dialog's progress bar
#define IDC_WAIT_TEXT 1053         // the waiting dialog's message
