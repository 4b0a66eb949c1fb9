// A panel of one-line captions beside a page's demo, each saying what a part of it shows. It
// draws text only and takes no pointer, so the view under it keeps the clicks.
#pragma once

#include "OruDrawView.h"
#include "OruUnicodeString.h"

#include <vector>

class OruGalleryCaptions : public OruDrawView {
    ORU_DECLARE_CLASS(OruGalleryCaptions)
public:
    static constexpr float LineHeight = 18;

    OruGalleryCaptions(OruCommand* father, const char* name, std::vector<OruUnicodeString> lines);
    const std::vector<OruUnicodeString>& GetLines() const { return _lines; }

    void Paint() override;
    void PaintForPick() override {}

protected:
    ~OruGalleryCaptions() override = default;

private:
    std::vector<OruUnicodeString> _lines;
};
