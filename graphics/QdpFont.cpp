#include "graphics/QdpFont.h"

CQdpFont::CQdpFont() : m_logFont{} {
    m_logFont.lfHeight = 10;
    m_logFont.lfWidth = 10;
    m_logFont.lfWeight = FW_NORMAL;
    m_logFont.lfCharSet = 128;
    m_logFont.lfQuality = PROOF_QUALITY;
    if (!CreateFontIndirect(&m_logFont)) AfxThrowResourceException();
}

CQdpFont::~CQdpFont() { DeleteObject(); }

// The setters compare with and change the description itself rather than reading it back
// from the font first: read back, a second setter before Recreate would drop the first
// one's change.
BOOL CQdpFont::SetSize(const CSize& size) {
    if (m_logFont.lfWidth == size.cx && m_logFont.lfHeight == size.cy) return FALSE;
    m_logFont.lfWidth = size.cx;
    m_logFont.lfHeight = size.cy;
    return TRUE;
}

BOOL CQdpFont::SetWeight(int nWeight) {
    if (m_logFont.lfWeight == nWeight) return FALSE;
    m_logFont.lfWeight = nWeight;
    return TRUE;
}

BOOL CQdpFont::SetQuality(BYTE nQuality) {
    if (m_logFont.lfQuality == nQuality) return FALSE;
    m_logFont.lfQuality = nQuality;
    return TRUE;
}

BOOL CQdpFont::Recreate() {
    DeleteObject();
    return CreateFontIndirect(&m_logFont);
}
