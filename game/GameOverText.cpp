/*
 * Chooses the end-of-game texts by the result, which is seen from the side that made the last
 * move.
 */
#include "game/GameOverText.h"

std::string GameOverText(GameResult result, int mover,
                         const std::function<std::string(unsigned)>& loadString) {
    std::string second;
    std::string third;
    switch (result) {
        case RESULT_WIN:
            second = loadString(IDS_WINNER_IS);
            third = loadString(mover == SIDE_BLACK ? IDS_BLACK : IDS_WHITE);
            break;
        case RESULT_DRAW:
            second = loadString(IDS_DRAW);
            break;
        case RESULT_LOSS:
            second = loadString(IDS_WINNER_IS);
            // The mover lost, so the other side is named: SIDE_BLACK as mover gives the IDS_WHITE
            // text.
            third = loadString(mover == SIDE_BLACK ? IDS_WHITE : IDS_BLACK);
            break;
        default:
            break;
    }
    return loadString(IDS_GAME_OVER) + " " + second + " " + third;
}
