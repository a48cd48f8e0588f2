// The network session as the rest of the program sees it. Network play is not available in
// this build: no session object is ever made (the document's pointer stays null), so these
// calls exist only so that their callers keep their shape.
#pragma once

#include <windows.h>

class CDirectPlayLink;

constexpr DWORD SESSION_HOST = 1;  // this copy created the session

class CNSession {
public:
    CNSession() = default;
    CNSession(const CNSession&) = delete;
    CNSession& operator=(const CNSession&) = delete;
    virtual ~CNSession() = default;

    CDirectPlayLink* GetLink() const { return nullptr; }
    DWORD GetFlags() const { return m_dwFlags; }
    void Close() {}

    // Each answers FALSE: there is no connection to send over.
    BOOL SendMove(WORD cell);
    BOOL SendGameState();
    BOOL SendGameOver(WORD value, DWORD value2);

    BOOL m_bWaiting = FALSE;  // the waiting dialog is up

private:
    DWORD m_dwFlags = 0;
};
