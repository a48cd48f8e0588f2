/*
 * Saves and restores linked objects as tagged records, so that a class or object met again is
 * written as an index instead of in full. Storing draws the indexes for classes and objects from
 * one counter, and loading gets the same numbers by appending to one array. Both sides must
 * therefore register entries in the same order: the class, then the object, then whatever its
 * Serialize adds. Typed values and strings pass through Read and Write, which throw when the
 * archive runs in the other direction.
 */
#include "platform/framework/Archive.h"

namespace {
constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
// Marks that a 32-bit tag follows, for indexes of 0x7FFF and above, which do not fit in the 16-bit
// form.
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int, void*) : m_nMode(nMode), m_pFile(pFile) {
    if (pFile) m_strFileName = pFile->GetFilePath();
}

CArchive::~CArchive() = default;

void CArchive::Flush() {
    // Writes go straight to the file; nothing is held back.
}

UINT CArchive::Read(void* lpBuf, UINT nMax) {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    // Without a file this gives 0 bytes, which the typed extraction operators turn into an
    // endOfFile exception.
    return m_pFile ? m_pFile->Read(lpBuf, nMax) : 0;
}

void CArchive::Write(const void* lpBuf, UINT nMax) {
    if (IsLoading()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (m_pFile) m_pFile->Write(lpBuf, nMax);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    if (!IsStoring()) AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (pClassRef->m_wSchema == 0xFFFF)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    const auto it = m_storeMap.find(pClassRef);
    if (it != m_storeMap.end()) {
        // Index 5 is written as 0x8005; index 0x8000 becomes 0x7FFF followed by 0x80008000.
        if (it->second < wBigObjectTag) {
            *this << static_cast<WORD>(wClassTag | it->second);
        } else {
            *this << wBigObjectTag << static_cast<DWORD>(dwBigClassTag | it->second);
        }
        return;
    }
    *this << wNewClassTag;
    pClassRef->Store(*this);
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    m_storeMap[pClassRef] = m_nMapCount++;
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                   DWORD* pObTag) {
    if (!IsLoading()) AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    WORD wTag = 0;
    *this >> wTag;
    DWORD obTag = 0;
    // Both forms end up alike, with the class bit at the top of 32 bits: 0x8005 becomes
    // 0x80000005, the same value the long form would carry.
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    // Without the class bit the tag is an object's index, or 0 for null. That is an answer only
    // for a caller that passed pObTag, as ReadObject does.
    if (!(obTag & dwBigClassTag)) {
        if (!pObTag) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef) AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        // The versionable bit is not part of the stored number, so it is masked off. A versionable
        // class may differ in schema and can ask GetObjectSchema which one it is reading.
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema) {
            if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
                AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        }
        m_schemaMap[pClassRef] = nSchema;
        if (m_loadArray.size() >= nMaxMapCount)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        m_loadArray.push_back(pClassRef);
    } else {
        const DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size())
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex]);
        // The array holds classes and objects as untyped pointers. Only classes are keys in the
        // schema map, so this lookup rejects an index that belongs to an object.
        const auto it = m_schemaMap.find(pClassRef);
        if (it == m_schemaMap.end())
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        nSchema = it->second;
    }

    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (pSchema)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag) *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef) {
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef, &m_nObjectSchema, nullptr);
}

UINT CArchive::GetObjectSchema() {
    const UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

void CArchive::WriteObject(const CObject* pOb) {
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    const auto it = m_storeMap.find(pOb);
    if (it != m_storeMap.end()) {
        if (it->second < wBigObjectTag)
            *this << static_cast<WORD>(it->second);
        else
            *this << wBigObjectTag << it->second;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Registered before Serialize, so an object that refers back to itself writes an index instead
    // of recursing without end. The first object gets 2, after its class took 1; a second one of
    // that class writes 0x8001 and gets 3.
    m_storeMap[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested) {
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (!pClassRef) {
        if (obTag == 0) return nullptr;
        if (obTag >= m_loadArray.size())
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = static_cast<CObject*>(m_loadArray[obTag]);
        if (pClassRefRequested && pOb && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }
    CObject* pOb = pClassRef->CreateObject();
    if (!pOb) AfxThrowMemoryException();
    // Takes its index before Serialize, as in WriteObject, so references back to this object
    // resolve while it is still loading.
    m_loadArray.push_back(pOb);
    // Loading a nested object sets its own schema; restoring the old value afterwards gives the
    // outer object its schema back.
    const UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        delete pOb;
        m_loadArray.back() = nullptr;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

CArchive& CArchive::operator<<(const CString& s) {
    const DWORD n = static_cast<DWORD>(s.GetLength());
    // Length 3 is written as 03, 300 as FF 2C 01, and 70000 as FF FF FF 70 11 01 00. Length 0xFFFE
    // takes the longest form because the reader refuses that word.
    if (n < 0xFF) {
        *this << static_cast<BYTE>(n);
    } else if (n < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(n);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << n;
    }
    Write(static_cast<LPCSTR>(s), n);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    BYTE by = 0;
    *this >> by;
    DWORD n = by;
    if (by == 0xFF) {
        WORD w = 0;
        *this >> w;
        n = w;
        if (w == 0xFFFE) AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        if (w == 0xFFFF) *this >> n;
    }
    // Checked before the buffer is allocated, so a damaged length cannot ask for more memory than
    // the file has bytes.
    if (n > GetFile()->GetLength())
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    // Read into a local string first, so `s` keeps its old value if the text ends early.
    CString value;
    LPSTR p = value.GetBufferSetLength(static_cast<int>(n));
    if (Read(p, n) != n) AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
    s = value;
    return *this;
}
