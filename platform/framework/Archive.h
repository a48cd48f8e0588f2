// CArchive: binary insertion and extraction over a CFile in the machine's (little-endian) byte
// order, with the framework's class records: a new class is written as the tag 0xFFFF, its
// 16-bit schema, the 16-bit name length and the name; a class seen before as 0x8000 | index.
#pragma once

#include "platform/framework/File.h"
#include <map>
#include <vector>

class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }
    void Close() {
        Flush();
        m_pFile = nullptr;
    }
    void Abort() { m_pFile = nullptr; }
    void Flush();

    // Reads up to nMax bytes; fewer at the end of the file, without an exception.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Class records.
    void WriteClass(const CRuntimeClass* pClassRef);
    // Throws CArchiveException: badIndex for a tag that is no class, badClass for a class that
    // is unknown or not derived from the one requested, badSchema for a schema that does not
    // match a class that is not versionable, endOfFile when the record ends early.
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                             UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
    void SerializeClass(const CRuntimeClass* pClassRef);
    // The schema read with the last class record; -1 once taken.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClass);

    CArchive& operator<<(BYTE by) { return Put(by); }
    CArchive& operator<<(char ch) { return Put(ch); }
    CArchive& operator<<(short w) { return Put(w); }
    CArchive& operator<<(WORD w) { return Put(w); }
    CArchive& operator<<(int i) { return Put(static_cast<LONG>(i)); }
    CArchive& operator<<(UINT u) { return Put(static_cast<DWORD>(u)); }
    CArchive& operator<<(LONG l) { return Put(l); }
    CArchive& operator<<(DWORD dw) { return Put(dw); }
    CArchive& operator<<(float f) { return Put(f); }
    CArchive& operator<<(double d) { return Put(d); }
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const CObject* pOb) {
        WriteObject(pOb);
        return *this;
    }

    CArchive& operator>>(BYTE& by) { return Get(by); }
    CArchive& operator>>(char& ch) { return Get(ch); }
    CArchive& operator>>(short& w) { return Get(w); }
    CArchive& operator>>(WORD& w) { return Get(w); }
    CArchive& operator>>(int& i) {
        LONG l = 0;
        Get(l);
        i = l;
        return *this;
    }
    CArchive& operator>>(UINT& u) {
        DWORD d = 0;
        Get(d);
        u = d;
        return *this;
    }
    CArchive& operator>>(LONG& l) { return Get(l); }
    CArchive& operator>>(DWORD& dw) { return Get(dw); }
    CArchive& operator>>(float& f) { return Get(f); }
    CArchive& operator>>(double& d) { return Get(d); }
    CArchive& operator>>(CString& s);
    CArchive& operator>>(CObject*& pOb) {
        pOb = ReadObject(nullptr);
        return *this;
    }

    CDocument* m_pDocument = nullptr;
    BOOL m_bForceFlat = TRUE;
    CString m_strFileName;

private:
    template <class T>
    CArchive& Put(const T& value) {
        Write(&value, sizeof value);
        return *this;
    }
    template <class T>
    CArchive& Get(T& value) {
        if (Read(&value, sizeof value) != sizeof value)
            AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
        return *this;
    }

    UINT m_nMode;
    CFile* m_pFile;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    // Loading: index -> class or object (index 0 is the null reference).
    std::vector<void*> m_loadArray{nullptr};
    // Storing: class or object -> index.
    std::map<const void*, DWORD> m_storeMap;
    DWORD m_nMapCount = 1;
    std::map<const CRuntimeClass*, UINT> m_schemaMap;
};
