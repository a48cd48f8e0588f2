// Values the game controller shares with the shell, the network code and the saved game.
#pragma once

// Who plays a side. Entry 2 of the controller's table belongs to SIDE_NONE and stays 0.
enum PlayerType : int {
    PLAYER_NONE = 0,
    PLAYER_HUMAN = 1,  // at this machine
    PLAYER_COMPUTER = 2,
    PLAYER_REMOTE = 3,
};

// Which counters carry their move number.
enum MoveNumberMode : int {
    MOVENUM_NONE = 0,
    MOVENUM_ALL = 1,
    MOVENUM_LAST = 2,
};
