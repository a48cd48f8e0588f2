/*
 * Builds the text of the online help as plain data, which WriteHelpFile then encodes. Small
 * helpers turn literals into paragraphs of a single run, and QuadropHelpPages sets these into
 * topics tied together by context names: the contents page jumps to each other page, and each of
 * those ends with a jump back. Nothing is checked here; an unknown jump target or a repeated
 * keyword throws only when the file is written.
 */
#include "tools/helpfile/HelpPages.h"

using helpfile::Paragraph;
using helpfile::Run;
using helpfile::Topic;

namespace {
// The empty second member of Run marks plain text, and the flag makes the writer choose the
// heading font. The viewer test compares a page's first line with its heading, so a page has to
// open with this paragraph.
Paragraph Heading(const char* text) { return Paragraph{true, {Run{text, ""}}}; }
Paragraph Text(const char* text) { return Paragraph{false, {Run{text, ""}}}; }
// The context must match a Topic's context exactly, case included, or WriteHelpFile throws. It
// gathers every context before encoding a paragraph, so a page may jump to one later in the list.
Paragraph Jump(const char* text, const char* context) {
    return Paragraph{false, {Run{text, context}}};
}
}  // namespace

// The order sets the topic numbers and the browse links to the previous and next page. All pages
// share one block of 4096 bytes, and the writer throws when they outgrow it. The heading "The
// settings" takes 49 bytes: 21 of link header, 14 of formatting data, and 14 for an empty string
// and 12 characters, each with its end byte.
std::vector<Topic> QuadropHelpPages() {
    // Topics are filled by position: context, title, keywords, paragraphs. Keywords are compared
    // without case across all pages, so "Settings" and "settings" would clash. Adjacent literals
    // join with nothing between them, hence the space at the end of a piece.
    return {
        Topic{"contents",
              "Contents",
              {"Contents"},
              {
                  Heading("Mindcrafters Quadrop"),
                  Text("Four in a row on an upright grid of 7 columns and 6 rows. Choose a page:"),
                  Jump("Playing a game", "playing"),
                  Jump("The commands", "commands"),
                  Jump("The settings", "settings"),
              }},
        Topic{"playing",
              "Playing a game",
              {"Playing a game"},
              {
                  Heading("Playing a game"),
                  Text("Start a game with File, New. Choose Human or Computer for Black and for "
                       "White, and "
                       "the computer's level from 1 to 4. Black moves first."),
                  Text("Click a column to drop a counter: it falls to the lowest free cell. With "
                       "the arrow "
                       "keys you move the pointer from column to column, and Enter drops a counter "
                       "there."),
                  Text("The first side with four of its counters in a line, across, up or on a "
                       "diagonal, "
                       "wins. A full grid is a draw."),
                  Text("The list beside the board shows the moves. Click a move to go back to it."),
                  Jump("Back to the contents", "contents"),
              }},
        Topic{
            "commands",
            "The commands",
            {"Commands", "New", "Load", "Save", "Save As", "Take Back", "Replay", "Go to Start",
             "Go to End", "Hint", "Move Now", "Connect", "New Network Game", "Disconnect",
             "Message Window", "Toolbar", "Status Bar", "Screen Size"},
            {
                Heading("The commands"),
                Text("File: New (Ctrl+N) starts a game, Load (Ctrl+L) opens a saved game, Save "
                     "(Ctrl+S) "
                     "and Save As keep the game in a file ending in .mquadrop."),
                Text("Game: Take Back (Page Up) and Replay (Page Down) step through the moves, Go "
                     "to Start "
                     "(Home) and Go to End (End) jump to either end, Hint (Ctrl+H) shows where the "
                     "computer "
                     "would play, Move Now (Ctrl+M) makes a thinking computer play at once."),
                Text("Network: Connect... hosts a game for another copy of Quadrop or joins one, "
                     "on this machine or another: choose TCP/IP, then either create a session "
                     "with the colour you play and its name, or join one, giving the host's "
                     "address, and pick it from the list of sessions whose host waits."),
                Text("Network, in a game against a player on another copy of Quadrop: New "
                     "Network Game, on the copy that created the game, chooses your colour for "
                     "the next game and starts it on both copies. Disconnect (Ctrl+D) leaves the "
                     "network game, and on both copies the computer takes over the side the "
                     "other player had. Message Window "
                     "opens or closes the window in which the two players write to each other: "
                     "what you type in its upper part shows in the lower part of the other "
                     "player's window."),
                Text("View: Toolbar and Status Bar show or hide them, Screen Size chooses the "
                     "window size 640x480, 800x600 or 1024x768. Dragging the border also snaps "
                     "the window to one of these sizes."),
                Jump("Back to the contents", "contents"),
            }},
        Topic{"settings",
              "The settings",
              {"Settings", "Game Settings", "Sound Settings"},
              {
                  Heading("The settings"),
                  Text("Options, Game Settings: whether the counters show no move numbers, all of "
                       "them, or "
                       "only the number of the last move."),
                  Text("Options, Sound Settings: the stone sound and its volume, the background "
                       "music, its "
                       "volume and the track, or Random for a new track each time."),
                  Text("The settings, the players and the level of the last game, and the window's "
                       "place "
                       "are kept for the next time."),
                  Jump("Back to the contents", "contents"),
              }},
    };
}
