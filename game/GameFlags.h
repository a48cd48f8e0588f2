// The controller's module flags: one set for the whole program, outside the game object.
#pragma once

#include <windows.h>

namespace game_flags {

extern BOOL s_bViewSized;    // the board view has had a size: drawing may start
extern BOOL s_bNoPaint;      // the game object is being destroyed: nothing reaches the screen
extern BOOL s_bTurnPending;  // a move has been played; the next turn-timer tick passes the turn
extern BOOL s_bHumanMoving;  // a human click was accepted; further clicks wait for the turn
extern BOOL s_bHintRunning;  // a hint is being shown

}  // namespace game_flags
