/*
 * Owns an 8-bit DIB section together with a direct pointer to its pixels, so that GDI and plain
 * memory code can work on the same picture. LoadBitmap validates a resource and passes it to
 * CreateFromPackedDib, which copies it into a new section and hands that to AdoptSection. The
 * pointer and size must change together with the bitmap handle, because the copy routines rely on
 * them. Code that touches pixels directly first calls GdiFlush, since GDI may still have drawing
 * queued.
 */
#include "graphics/DibBitmap.h"

#include <cstring>
#include <new>

#include "graphics/DibSection.h"
#include "graphics/GdiScope.h"
#include "graphics/PixelCopy.h"

namespace {

constexpr std::size_t kPackedHeaderBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

// Only bottom-up 8-bit uncompressed pictures with a plain header have the layout the
// pixel code relies on.
bool IsUsablePackedDib(const BITMAPINFOHEADER& header) {
    // The positive height guarantees bottom-up rows. The upper limit on both sides keeps stride
    // times height below 2^31, so the size calculations cannot overflow.
    return header.biSize == sizeof(BITMAPINFOHEADER) && header.biBitCount == 8 &&
           header.biCompression == BI_RGB && header.biWidth > 0 && header.biHeight > 0 &&
           header.biWidth <= 0x7FFF && header.biHeight <= 0x7FFF;
}

std::size_t PackedDibBytes(const BITMAPINFOHEADER& header) {
    return kPackedHeaderBytes +
           static_cast<std::size_t>(PixelStride(header.biWidth)) * header.biHeight;
}

PixelSurface SurfaceOf(BYTE* bits, CSize size) { return PixelSurface{bits, size.cx, size.cy}; }

PixelRect ToPixelRect(const RECT* rect) {
    return PixelRect{rect->left, rect->top, rect->right, rect->bottom};
}

}  // namespace

CDibBitmap::CDibBitmap() : m_pBits(nullptr), m_size(0, 0), m_nResourceId(0) {}

CDibBitmap::~CDibBitmap() {
    m_pPalette.reset();
    DeleteObject();
}

BOOL CDibBitmap::LoadBitmap(UINT nResourceId) {
    if (nResourceId == m_nResourceId) return TRUE;
    // The old picture goes before the new one is looked up, so a failed load leaves the object
    // empty.
    if (m_nResourceId != 0) Free();
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(LOWORD(nResourceId)),
                                reinterpret_cast<LPCSTR>(RT_BITMAP));
    if (found == nullptr) AfxThrowResourceException();
    HGLOBAL loaded = LoadResource(module, found);
    const void* packed = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (packed == nullptr) AfxThrowResourceException();
    // A resource too short for its own header would be read past its end.
    const DWORD bytes = SizeofResource(module, found);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(packed);
    // The order matters: the length must cover the header before its fields are read, and the
    // dimensions must be accepted before PackedDibBytes multiplies them.
    if (bytes < sizeof(BITMAPINFOHEADER) || !IsUsablePackedDib(*header) ||
        bytes < PackedDibBytes(*header)) {
        AfxThrowResourceException();
    }
    CreateFromPackedDib(packed);
    // The id is stored only after success; otherwise a repeated request after a failure would
    // return early without a picture.
    m_nResourceId = nResourceId;
    return TRUE;
}

// The length of the buffer is not known here, so the caller must supply the header, all 256
// colours and every pixel row.
BOOL CDibBitmap::CreateFromPackedDib(const void* pPackedDib) {
    const auto* packed = static_cast<const BYTE*>(pPackedDib);
    DibDescription description;
    std::memcpy(&description.header, packed, sizeof description.header);
    if (!IsUsablePackedDib(description.header)) AfxThrowResourceException();
    const CSize size(description.header.biWidth, description.header.biHeight);
    // The size is computed because an uncompressed DIB may carry zero in this field, and the pixel
    // copy below depends on it.
    description.header.biSizeImage = static_cast<DWORD>(PixelStride(size.cx)) * size.cy;
    description.header.biClrUsed = 256;
    description.header.biClrImportant = 256;
    std::memcpy(description.colors, packed + sizeof(BITMAPINFOHEADER), sizeof description.colors);

    BYTE* bits = nullptr;
    HBITMAP section = CreateScreenDibSection(description, &bits);
    if (section == nullptr) AfxThrowResourceException();
    std::memcpy(bits, packed + kPackedHeaderBytes, description.header.biSizeImage);
    AdoptSection(section, bits, size);
    return TRUE;
}

// Takes ownership of the section. pBits points into it and becomes invalid when it is deleted, so
// it is never freed separately. The palette and resource id are left alone.
void CDibBitmap::AdoptSection(HBITMAP hSection, BYTE* pBits, CSize size) {
    DeleteObject();
    Attach(hSection);
    m_pBits = pBits;
    m_size = size;
}

BOOL CDibBitmap::Free() {
    m_pPalette.reset();
    DeleteObject();
    // Without its bitmap the object is empty: no copy may read the freed pixels.
    m_pBits = nullptr;
    m_size = CSize(0, 0);
    m_nResourceId = 0;
    return TRUE;
}

BOOL CDibBitmap::CreatePalette() {
    m_pPalette.reset();
    DIBSECTION section{};
    // GetObject fills a whole DIBSECTION only for a DIB section; an ordinary bitmap returns a
    // smaller size and is rejected.
    if (m_hObject == nullptr ||
        ::GetObject(m_hObject, sizeof section, &section) != sizeof section) {
        AfxThrowResourceException();
    }
    std::unique_ptr<CPalette> palette(new (std::nothrow) CPalette);
    if (!palette) AfxThrowMemoryException();

    // A zero colour count means the full table for the bit depth, so 8 bits give 256.
    const DWORD colours = section.dsBmih.biClrUsed != 0 ? section.dsBmih.biClrUsed
                                                        : DWORD{1} << section.dsBmih.biBitCount;
    const CScreenDC screen;
    if (colours <= 256) {
        RGBQUAD table[256];
        {
            CMemoryDCScope memory(screen.Handle());
            memory.Select(m_hObject);
            ReadColorTable(memory.Handle(), table);
        }
        // LOGPALETTE declares just one entry, so this structure repeats its layout with room for
        // 256.
        struct {
            WORD palVersion;
            WORD palNumEntries;
            PALETTEENTRY palPalEntry[256];
        } logical{0x300, 256, {}};
        // The system's reserved colours at both ends may collapse onto the static entries; the
        // artwork's own colours in between must not.
        const int half = GetDeviceCaps(screen.Handle(), NUMRESERVED) / 2;
        // If the device reserves 20 colours, half is 10: entries 0 to 9 and 245 to 255 may
        // collapse, while 10 to 244 get PC_NOCOLLAPSE.
        for (int k = 0; k < 256; ++k) {
            const bool reserved = k < half || k >= 255 - half;
            logical.palPalEntry[k] =
                PALETTEENTRY{table[k].rgbRed, table[k].rgbGreen, table[k].rgbBlue,
                             static_cast<BYTE>(reserved ? 0 : PC_NOCOLLAPSE)};
        }
        if (!palette->CreatePalette(reinterpret_cast<LOGPALETTE*>(&logical)))
            AfxThrowResourceException();
    } else {
        // Pictures with more than 256 colours have no colour table to read, so a general halftone
        // palette is used.
        HPALETTE halftone = CreateHalftonePalette(screen.Handle());
        if (halftone == nullptr) AfxThrowResourceException();
        palette->Attach(halftone);
    }
    // The new palette is stored only when complete; after a failure the object has none, as the
    // old one was dropped at the start.
    m_pPalette = std::move(palette);
    return TRUE;
}

BOOL CDibBitmap::Fill(BYTE nIndex) {
    if (m_pBits == nullptr) return TRUE;
    GdiFlush();
    std::memset(m_pBits, nIndex, static_cast<std::size_t>(PixelStride(m_size.cx)) * m_size.cy);
    return TRUE;
}

int CDibBitmap::StretchCopy(const CDibBitmap& source, const RECT* pSourceRect,
                            const RECT* pDestRect) {
    // The flush covers pending drawing on the source as well as on this bitmap. Both rectangle
    // pointers are dereferenced, so neither may be null.
    GdiFlush();
    return StretchPixels(SurfaceOf(m_pBits, m_size), SurfaceOf(source.m_pBits, source.m_size),
                         ToPixelRect(pSourceRect), ToPixelRect(pDestRect));
}

int CDibBitmap::StretchCopyKeyed(const CDibBitmap& source, const RECT* pSourceRect,
                                 const RECT* pDestRect, UINT nKey, int nPhase, int nPeriod) {
    GdiFlush();
    return StretchPixelsKeyed(SurfaceOf(m_pBits, m_size), SurfaceOf(source.m_pBits, source.m_size),
                              ToPixelRect(pSourceRect), ToPixelRect(pDestRect), nKey, nPhase,
                              nPeriod);
}
