/*
 * The constructor starts a thread that sets the pointer to a new point each pass and counts the
 * moves in an atomic; Stop raises an atomic flag, joins the thread and returns the count.
 */
#include "app/tests/PointerMover.h"

namespace {
constexpr DWORD MOVE_INTERVAL_MS = 5;
constexpr int MOVE_LIMIT = 2000;  // 10 s of moves at most
constexpr DWORD FIRST_MOVE_MS = 2000;
}  // namespace

PointerMover::PointerMover(const RECT& screenArea) {
    ::GetCursorPos(&m_home);
    m_thread = std::thread([this, screenArea] {
        const int width = screenArea.right - screenArea.left;
        const int height = screenArea.bottom - screenArea.top;
        for (int i = 0; !m_stop && i < MOVE_LIMIT; ++i) {
            // A zigzag that never lands twice on the same point in a row.
            const int x = screenArea.left + (i * 37) % (width > 0 ? width : 1);
            const int y = screenArea.top + (i * 23) % (height > 0 ? height : 1);
            ::SetCursorPos(x, y);
            ++m_moves;
            ::Sleep(MOVE_INTERVAL_MS);
        }
    });
    const DWORD start = ::GetTickCount();
    while (m_moves == 0 && ::GetTickCount() - start < FIRST_MOVE_MS) ::Sleep(1);
}

PointerMover::~PointerMover() { Stop(); }

int PointerMover::Stop() {
    m_stop = true;
    // After the first Stop the thread is no longer joinable, so the destructor's call neither
    // joins again nor moves the pointer a second time.
    if (m_thread.joinable()) {
        m_thread.join();
        ::SetCursorPos(m_home.x, m_home.y);
    }
    return m_moves;
}
