// The records the DirectPlay link keeps in its lists: a service provider, a session and a
// player. Each owns the heap copies its fields point to; a copy that cannot be allocated
// raises the framework's out-of-memory exception.
#pragma once

#include "platform/framework/String.h"

#include <windows.h>
#include <dplay.h>

class ConnectionRecord {
public:
    ConnectionRecord() = default;
    ~ConnectionRecord();
    ConnectionRecord(const ConnectionRecord&) = delete;
    ConnectionRecord& operator=(const ConnectionRecord&) = delete;

    // Replaces the connection data by a copy of size bytes.
    void SetData(const void* data, DWORD size);

    void* m_pData = nullptr;  // handed back to the transport as it came; its length is not kept
    CString m_strName;
    GUID m_guidSP{};
};

// One session description, passed to the transport wherever a description is asked for.
// The record owns the string its session name points to; the password is always null.
class SessionRecord : public DPSESSIONDESC2 {
public:
    SessionRecord();
    ~SessionRecord();
    SessionRecord(const SessionRecord&) = delete;
    SessionRecord& operator=(const SessionRecord&) = delete;

    // Takes a copy of the description and of its name, without its password; FALSE for a
    // null source or when the name cannot be copied.
    BOOL SetDesc(const DPSESSIONDESC2* src);
    // A null name stays null; TRUE.
    BOOL SetName(LPCSTR name);
    CString GetName() const;

    const GUID& GetApplicationGuid() const { return guidApplication; }
    DWORD GetMaxPlayers() const { return dwMaxPlayers; }
    DWORD GetUser1() const { return dwUser1; }
    DWORD GetUser2() const { return dwUser2; }
    DWORD GetUser3() const { return dwUser3; }
    DWORD GetUser4() const { return dwUser4; }

private:
    void FreeStrings();
};

class PlayerRecord {
public:
    PlayerRecord();
    ~PlayerRecord();
    PlayerRecord(const PlayerRecord& other);
    // Copies the id and both names.
    PlayerRecord& operator=(const PlayerRecord& other);

    // Copies both names (a null one stays null); a null name leaves both null. TRUE.
    BOOL SetName(const DPNAME* name);
    BOOL SetShortName(const CString& name);
    BOOL SetLongName(const CString& name);

    DPID GetId() const { return m_id; }
    DPNAME* GetName() { return &m_name; }
    const DPNAME* GetName() const { return &m_name; }
    // Empty when the player has no short name.
    CString GetShortName() const;

    DPID m_id = 0;  // written by the transport when the local player is created
    DPNAME m_name;

private:
    void FreeNames();
};
