/*
 * Draws the captions from the top down, one to a row of LineHeight, each cropped to the view's
 * width so that a long one is shortened rather than wrapped.
 */
#include "OruGalleryCaptions.h"

#include "OruGraphicAttributeSet.h"

ORU_IMPLEMENT_CLASS(OruGalleryCaptions, OruDrawView, "OruGallery");

OruGalleryCaptions::OruGalleryCaptions(OruCommand* father, const char* name,
                                       std::vector<OruUnicodeString> lines)
    : OruDrawView(father, name), _lines(std::move(lines)) {}

void OruGalleryCaptions::Paint() {
    OruGraphicAttributeSet text;
    GetColor(0.75f, 0, text); // quieter than the demo's own texts
    SetGAS(text);
    // Leaves 4 free on each side, as the text starts at x = 4.
    const float width = static_cast<float>(GetWidth()) - 8;
    for (size_t i = 0; i < _lines.size(); ++i)
        DrawTextW(4, 4 + LineHeight * static_cast<float>(i),
                  CropString(_lines[i], GetTextFontIndex(), width));
}
