// A player's hand on the mouse: another thread moves the pointer to and fro over a rectangle
// of the screen until it is stopped, then puts it back where it was.
#pragma once

#include <windows.h>

#include <atomic>
#include <thread>

class PointerMover {
public:
    // Starts moving over the screen rectangle and returns once the first move is made.
    explicit PointerMover(const RECT& screenArea);
    ~PointerMover();
    PointerMover(const PointerMover&) = delete;
    PointerMover& operator=(const PointerMover&) = delete;

    // Stops the thread; gives back the number of moves made.
    int Stop();

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_moves{0};
    POINT m_home{};
    std::thread m_thread;
};
