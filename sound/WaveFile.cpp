/*
 * Serves wave sound from one of two sources held side by side: a whole-file image in memory, or an
 * mmio stream. The image comes from LoadFile or LoadResource and is parsed again on each query,
 * while OpenStream parses once and keeps the format and data size. Both go through riff::ParseWave
 * behind a riff::ByteSource. While a stream is open, GetFormat, GetDataSize and ReadData answer
 * for it and ignore the image; PlaySound uses the image alone.
 */
#include "sound/WaveFile.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The mmio stream as the RIFF parser reads it.
class MmioSource final : public riff::ByteSource {
public:
    // The handle is borrowed: CMmioFile opens and closes it, so this object must not outlive that
    // holder's open file.
    explicit MmioSource(HMMIO h) : m_h(h) {}
    // Leaves the stream position at the end. That does no harm to the parser, because ReadAt seeks
    // to its own offset each time. A failed seek counts as an empty file.
    std::uint32_t Size() override {
        const LONG end = mmioSeek(m_h, 0, SEEK_END);
        return end < 0 ? 0 : static_cast<std::uint32_t>(end);
    }
    bool ReadAt(std::uint32_t offset, void* pDest, std::uint32_t n) override {
        // mmio takes signed 32-bit offsets and counts, so a larger value would turn negative in
        // the casts below.
        if (offset > 0x7FFFFFFF || n > 0x7FFFFFFF) return false;
        if (mmioSeek(m_h, static_cast<LONG>(offset), SEEK_SET) != static_cast<LONG>(offset))
            return false;
        // A short read counts as a failure, so the parser does not work on a half-filled buffer.
        return mmioRead(m_h, static_cast<HPSTR>(pDest), static_cast<LONG>(n)) ==
               static_cast<LONG>(n);
    }

private:
    HMMIO m_h;
};

void ToWaveFormatEx(const riff::WaveFormat& in, WAVEFORMATEX& out) {
    out.wFormatTag = in.formatTag;
    out.nChannels = in.channels;
    out.nSamplesPerSec = in.samplesPerSec;
    out.nAvgBytesPerSec = in.avgBytesPerSec;
    out.nBlockAlign = in.blockAlign;
    out.wBitsPerSample = in.bitsPerSample;
    out.cbSize = in.extraSize;
}

}  // namespace

BOOL CMmioFile::Open(const char* pszName, DWORD dwFlags) {
    // A holder keeps one handle at a time; without this a second Open would lose the first one.
    Close();
    m_hmmio = mmioOpenA(const_cast<LPSTR>(pszName), nullptr, dwFlags);
    return m_hmmio != nullptr;
}

BOOL CMmioFile::Close() {
    if (!m_hmmio) return TRUE;
    const MMRESULT r = mmioClose(m_hmmio, 0);
    m_hmmio = nullptr;
    return r == 0;
}

CWaveFile::~CWaveFile() {
    FreeData();
    CloseStream();
}

BOOL CWaveFile::LoadFile(const char* pszName) {
    // Must come before the flag changes: FreeData looks at m_bFromResource to decide whether the
    // old image is a global block to free.
    FreeData();
    m_bFromResource = FALSE;
    if (!pszName) return FALSE;
    std::FILE* f = std::fopen(pszName, "rb");
    if (!f) return FALSE;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    // An empty file still gets one byte, since a movable block of size 0 has no memory to lock. It
    // then loads as an image of size 0. A failed ftell leaves -1 and so no block.
    HGLOBAL h =
        size >= 0 ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size > 0 ? size : 1) : nullptr;
    BYTE* p = h ? static_cast<BYTE*>(GlobalLock(h)) : nullptr;
    const bool read = p && std::fseek(f, 0, SEEK_SET) == 0 &&
                      std::fread(p, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    std::fclose(f);
    // The members are set only after a full read, so a failure leaves the object without an image.
    if (!read) {
        if (p) GlobalUnlock(h);
        if (h) GlobalFree(h);
        return FALSE;
    }
    m_hImage = h;
    m_pImage = p;
    m_dwImageSize = static_cast<DWORD>(size);
    return TRUE;
}

BOOL CWaveFile::LoadResource(UINT nId, HMODULE hModule) {
    FreeData();
    m_bFromResource = TRUE;
    // The mask keeps the id within the 16 bits that an integer resource name can hold.
    HRSRC hInfo = FindResourceA(hModule, MAKEINTRESOURCEA(nId & 0xFFFF), "WAVE");
    if (!hInfo) return FALSE;
    // The :: is needed, as the member of the same name hides the Win32 function. Resource memory
    // belongs to the module, so m_hImage stays null and FreeData only forgets the pointer.
    HGLOBAL hRes = ::LoadResource(hModule, hInfo);
    m_pImage = hRes ? static_cast<BYTE*>(LockResource(hRes)) : nullptr;
    m_dwImageSize = m_pImage ? SizeofResource(hModule, hInfo) : 0;
    return m_pImage != nullptr;
}

BOOL CWaveFile::FreeData() {
    if (!m_pImage) return FALSE;
    if (!m_bFromResource && m_hImage) {
        GlobalUnlock(m_hImage);
        GlobalFree(m_hImage);
    }
    m_hImage = nullptr;
    m_pImage = nullptr;
    m_dwImageSize = 0;
    return TRUE;
}

BOOL CWaveFile::ParseImage(riff::WaveLayout& layout) const {
    if (!m_pImage) return FALSE;
    riff::MemorySource source(m_pImage, m_dwImageSize);
    return riff::ParseWave(source, layout) == riff::WaveError::None;
}

BOOL CWaveFile::GetFormat(WAVEFORMATEX* pFormat) {
    if (m_bStreamOpen) {
        *pFormat = m_wfx;
        return TRUE;
    }
    riff::WaveLayout layout;
    if (!ParseImage(layout)) return FALSE;
    ToWaveFormatEx(layout.format, *pFormat);
    return TRUE;
}

DWORD CWaveFile::GetDataSize() {
    if (m_bStreamOpen) return m_dwDataSize;
    riff::WaveLayout layout;
    return ParseImage(layout) ? layout.dataSize : 0;
}

int CWaveFile::ReadData(BYTE** ppDest, DWORD dwLimit) {
    if (m_bStreamOpen) {
        if (!m_pMmio || !ppDest || !*ppDest) return -1;
        // mmioRead takes a signed count, and a limit above 0x7FFFFFFF would become negative.
        const LONG n = dwLimit > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<LONG>(dwLimit);
        return mmioRead(m_pMmio->m_hmmio, reinterpret_cast<HPSTR>(*ppDest), n);
    }
    riff::WaveLayout layout;
    if (!ppDest || !ParseImage(layout)) return 0;
    DWORD size = layout.dataSize;
    // With a null *ppDest the limit is ignored and everything is copied. With a caller's buffer
    // the smaller value wins: 1000 bytes of samples and a limit of 300 give 300, a limit of 4000
    // gives 1000.
    if (!*ppDest) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, size ? size : 1);
        *ppDest = h ? static_cast<BYTE*>(GlobalLock(h)) : nullptr;
    } else if (dwLimit < size) {
        size = dwLimit;
    }
    if (!*ppDest) return 0;
    // The count is returned as an int, so it must not exceed the largest positive one.
    if (size > 0x7FFFFFFF) size = 0x7FFFFFFF;
    std::memcpy(*ppDest, m_pImage + layout.dataOffset, size);
    return static_cast<int>(size);
}

BOOL CWaveFile::OpenStream(const char* pszName) {
    CloseStream();
    if (!pszName) return FALSE;
    m_pMmio = new (std::nothrow) CMmioFile;
    if (!m_pMmio) return FALSE;
    riff::WaveLayout layout;
    bool ok = m_pMmio->Open(pszName, MMIO_READ | MMIO_ALLOCBUF);
    if (ok) {
        MmioSource source(m_pMmio->m_hmmio);
        // Parsing moves the stream position about, so it is set to the first sample afterwards;
        // ReadData reads on from there without seeking.
        ok = riff::ParseWave(source, layout) == riff::WaveError::None &&
             mmioSeek(m_pMmio->m_hmmio, static_cast<LONG>(layout.dataOffset), SEEK_SET) ==
                 static_cast<LONG>(layout.dataOffset);
    }
    if (!ok) {
        delete m_pMmio;
        m_pMmio = nullptr;
        return FALSE;
    }
    ToWaveFormatEx(layout.format, m_wfx);
    m_dwDataSize = layout.dataSize;
    m_bStreamOpen = 1;
    return TRUE;
}

BOOL CWaveFile::CloseStream() {
    if (!m_bStreamOpen) return FALSE;
    BOOL result = TRUE;
    if (m_pMmio) {
        result = m_pMmio->Close();
        delete m_pMmio;
    }
    m_pMmio = nullptr;
    m_bStreamOpen = 0;
    return result;
}

BOOL CWaveFile::PlaySound(BOOL bAsync, BOOL bLoop) {
    if (!m_pImage) return FALSE;
    UINT flags = SND_MEMORY | SND_NODEFAULT;
    if (bAsync) flags |= SND_ASYNC;
    // SND_LOOP works only together with SND_ASYNC, so looping implies it whatever bAsync says. An
    // asynchronous sound is played from m_pImage after this call returns, so the image must stay
    // loaded meanwhile.
    if (bLoop) flags |= SND_LOOP | SND_ASYNC;
    return ::PlaySoundA(reinterpret_cast<LPCSTR>(m_pImage), nullptr, flags);
}
