// A font that keeps its own description, so that its size, weight and quality can be
// changed and the font made again from it.
#pragma once

#include "platform/framework/Exception.h"
#include "platform/framework/Gdi.h"
#include "platform/framework/Geometry.h"
#include "platform/framework/Module.h"

class CQdpFont : public CFont {
public:
    // Makes the font from the default description; raises the resource exception when no
    // font can be made.
    CQdpFont();
    ~CQdpFont() override;

    // Each setter changes the description, not the font: TRUE when the value differs from the
    // description's. Recreate then makes the font from the description.
    BOOL SetSize(const CSize& size);
    BOOL SetWeight(int nWeight);
    BOOL SetQuality(BYTE nQuality);
    // Deletes the font and makes it again; TRUE when the new font exists.
    BOOL Recreate();

    const LOGFONT& GetDescription() const { return m_logFont; }

private:
    LOGFONT m_logFont;
};
