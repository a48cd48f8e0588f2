/*
 * Keeps heap copies of what the transport reports, so the records outlive the enumeration
 * callbacks that fill them. Setters replace a copy, destructors free it, and an absent one is
 * null, which delete[] accepts.
 */
#include "net/DirectPlayRecords.h"

#include "platform/framework/Exception.h"

#include <cstring>
#include <new>

namespace {

// A heap copy of the text, null for null; the framework's out-of-memory exception when the
// heap is full.
char* CopyText(LPCSTR text) {
    if (!text) return nullptr;
    const size_t size = strlen(text) + 1;
    char* copy = new (std::nothrow) char[size];
    if (!copy) AfxThrowMemoryException();
    memcpy(copy, text, size);
    return copy;
}

}  // namespace

ConnectionRecord::~ConnectionRecord() { delete[] static_cast<BYTE*>(m_pData); }

void ConnectionRecord::SetData(const void* data, DWORD size) {
    delete[] static_cast<BYTE*>(m_pData);
    // Nulled before the allocation: if that throws, the destructor does not free the old data
    // again.
    m_pData = nullptr;
    BYTE* copy = new (std::nothrow) BYTE[size];
    if (!copy) AfxThrowMemoryException();
    if (size) memcpy(copy, data, size);
    m_pData = copy;
}

SessionRecord::SessionRecord() : DPSESSIONDESC2{} { dwSize = sizeof(DPSESSIONDESC2); }

SessionRecord::~SessionRecord() { FreeStrings(); }

void SessionRecord::FreeStrings() {
    delete[] lpszSessionNameA;
    lpszSessionNameA = nullptr;
    delete[] lpszPasswordA;
    lpszPasswordA = nullptr;
}

// The source must be another description, since this record's own strings are freed first.
BOOL SessionRecord::SetDesc(const DPSESSIONDESC2* src) {
    if (!src) return FALSE;
    FreeStrings();
    DPSESSIONDESC2& desc = *this;
    desc = *src;
    // The plain copy brought over the source's pointers. They are cleared before SetName, which
    // would otherwise delete a string this record does not own.
    lpszSessionNameA = nullptr;
    lpszPasswordA = nullptr;
    try {
        return SetName(src->lpszSessionNameA);
    } catch (CMemoryException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL SessionRecord::SetName(LPCSTR name) {
    delete[] lpszSessionNameA;
    lpszSessionNameA = nullptr;
    lpszSessionNameA = CopyText(name);
    return TRUE;
}

CString SessionRecord::GetName() const { return CString(lpszSessionNameA); }

PlayerRecord::PlayerRecord() : m_name{} { m_name.dwSize = sizeof(DPNAME); }

PlayerRecord::~PlayerRecord() { FreeNames(); }

// The delegated constructor has finished before the copying starts, so if a name copy throws, the
// destructor still runs and frees the other name.
PlayerRecord::PlayerRecord(const PlayerRecord& other) : PlayerRecord() { *this = other; }

PlayerRecord& PlayerRecord::operator=(const PlayerRecord& other) {
    // SetName frees this record's names before it reads the source, so assigning a record to
    // itself must stop here.
    if (this != &other) {
        m_id = other.m_id;
        SetName(&other.m_name);
    }
    return *this;
}

void PlayerRecord::FreeNames() {
    delete[] m_name.lpszShortNameA;
    m_name.lpszShortNameA = nullptr;
    delete[] m_name.lpszLongNameA;
    m_name.lpszLongNameA = nullptr;
}

BOOL PlayerRecord::SetName(const DPNAME* name) {
    FreeNames();
    if (!name) return TRUE;
    m_name.lpszShortNameA = CopyText(name->lpszShortNameA);
    m_name.lpszLongNameA = CopyText(name->lpszLongNameA);
    return TRUE;
}

BOOL PlayerRecord::SetShortName(const CString& name) {
    // Copied before the old name is freed: a failed allocation keeps the old name, and the
    // argument may even be made from it.
    char* copy = CopyText(name);
    delete[] m_name.lpszShortNameA;
    m_name.lpszShortNameA = copy;
    return TRUE;
}

BOOL PlayerRecord::SetLongName(const CString& name) {
    char* copy = CopyText(name);
    delete[] m_name.lpszLongNameA;
    m_name.lpszLongNameA = copy;
    return TRUE;
}

CString PlayerRecord::GetShortName() const { return CString(m_name.lpszShortNameA); }
