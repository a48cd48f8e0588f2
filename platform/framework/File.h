// CFile over a Win32 file handle, and CMemFile over a growing block of memory.
#pragma once

#include "platform/framework/Exception.h"
#include <vector>

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = static_cast<int>(0x8000)
    };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static inline const HANDLE hFileNull = INVALID_HANDLE_VALUE;

    CFile();
    CFile(LPCSTR lpszFileName, UINT nOpenFlags);  // throws CFileException
    ~CFile() override;

    // FALSE (and the cause in *pError) when the file cannot be opened.
    virtual BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    virtual void Close();
    virtual void Abort();  // closes without throwing
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    virtual LONG Seek(LONG lOff, UINT nFrom);
    virtual DWORD GetLength() const;
    virtual DWORD GetPosition() const;

    CString GetFilePath() const { return m_strFileName; }

    static void Remove(LPCSTR lpszFileName);  // throws CFileException

    HANDLE m_hFile = hFileNull;

protected:
    CString m_strFileName;
};

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    // A file over a copy of the given bytes.
    CMemFile(const BYTE* lpBuffer, UINT nBufferSize);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetLength() const override { return static_cast<DWORD>(m_data.size()); }
    DWORD GetPosition() const override { return m_nPosition; }
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& Data() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    DWORD m_nPosition = 0;
};
