/*
 * Chooses font entries, measures and crops texts, and draws them alone or inside a label. A
 * requested size is first matched to one of the font's entries, and the measures and drawing then
 * work with that entry's index. SetTextSize fixes the current entry, which a size of 0 stands for
 * in later calls. DrawLabel combines these with the shape calls and behaves differently in paint,
 * highlight and pick passes.
 */
#include "OruDrawText.h"
#include "OruGetStaticIcon.h"
#include "OruTextCrop.h"
#include "OruTextMetrics.h"

#include "OruCharacterFont.h"
#include "OruHostCodes.h"
#include "OruPixelImage.h"
#include "OruRender.h"

// Font entries and measures ----------------------------------------------------------------------

void OruDrawText::SetTextSize(float size) {
    // Keeps the index of the entry and not the size asked for, so GetTextSize may answer another
    // value than the one set here.
    _fontIndex = OruTextMetrics(GetFont()).BestEntry(size);
    OnTextSizeChanged();
}

int OruDrawText::GetTextFontIndex(float size) const {
    if (size == 0)
        return _fontIndex;
    OruCharacterFont* font = GetFont();
    // Remembers the last search only, keyed by font and size: a run of texts in one size searches
    // the entries once, and a change of either searches again.
    if (font != _bestFont.Get() || size != _bestSize) {
        _bestFont = font;
        _bestSize = size;
        _bestIndex = OruTextMetrics(font).BestEntry(size);
    }
    return _bestIndex;
}

float OruDrawText::GetTextSize() const { return OruTextMetrics(GetFont()).EntrySize(_fontIndex); }

float OruDrawText::GetDefaultTextSize() const {
    OruCharacterFont* font = GetFont();
    const OruTextMetrics metrics(font);
    if (!font)
        return 1.0f;
    // Under capture or replay the first entry is taken, which keeps the font's default height out
    // of the layout.
    if (TextsFollowARecord())
        return metrics.EntrySize(0);
    return metrics.EntrySize(font->GetFontIndex(font->GetDefaultHeight()));
}

float OruDrawText::GetTextWidth(const OruUnicodeString& text, float size) const {
    return OruTextMetrics(GetFont()).Width(text, GetTextFontIndex(size));
}

OruUnicodeString OruDrawText::CropString(const OruUnicodeString& text, int maxChars) {
    return OruTextCrop::ToChars(text, maxChars);
}

OruUnicodeString OruDrawText::CropString(OruUnicodeString text, int fontIndex, float width) const {
    return OruTextMetrics(GetFont()).Crop(std::move(text), fontIndex, width);
}

// Drawing ----------------------------------------------------------------------------------------

void OruDrawText::DrawTextW(float x, float y, const OruUnicodeString& text, float size) {
    OruRender* render = GetRender();
    OruCharacterFont* font = GetFont();
    float ascent = 0, descent = 0;
    if (!render || !font || text.IsEmpty() ||
        font->GetEntry(GetTextFontIndex(size), ascent, descent) != S_OK)
        return;
    float modelX = 0, modelY = 0;
    GetSpace().ToModel(x, y, modelX, modelY);
    // A ratio of 0 means that there is no single value for the whole render, so it is asked again
    // at the text's own point. With ascent 9, descent 3 and ratio 0.5 the text is drawn 6 model
    // units high.
    float ratio = render->GetPixelFromModelRatio();
    if (ratio == 0)
        ratio = render->GetPixelFromModelRatio(modelX, modelY);
    render->DrawText(modelX, modelY, text, OruAnchor::UpperLeft, (ascent + descent) * ratio);
}

void OruDrawText::DrawLabel(const OruUnicodeString& text, const OruUnicodeString& iconName,
                            int framed, int selected, int pressed, float x, float y, float w,
                            float h) {
    if (!GetRender())
        return;
    // For a pick the full rectangle is enough: the label answers over its whole area, gaps between
    // letters included.
    if (IsPickPass()) {
        FillRect(x, y, w, h);
        return;
    }
    // In a highlight pass an unselected label skips its content, and only the frame below is
    // drawn.
    if (!IsHighlightPass() || selected) {
        const float textHeight = GetTextSize();
        OruPixelImage* icon = iconName.IsEmpty()
                                  ? nullptr
                                  : OruGetStaticIcon(iconName, static_cast<int>(textHeight), 1.0f);
        // The icon sits 2 pixels in and leaves 2 after it. With a 16 pixel icon and w = 100, the
        // text starts at x + 20 and is cropped to 74.
        const float iconSpace = icon ? icon->GetWidth() + 4.0f : 2.0f;
        // Selection wins over the pressed look when both are set.
        if (selected) {
            SetGAS(SelectionGas());
            FillRect(x, y, w, h);
        } else if (pressed) {
            const uint32_t word = OruGraphicAttributeSet::DefaultAttributeWord & 0x00FFFFFFu;
            const OruGraphicAttributeSet face(word | 0xF8000000u, 255);
            const OruGraphicAttributeSet shadow(word | 0xF9000000u, 255);
            DrawButton(x, y, w, h, face, SpareGas(), shadow);
        } else {
            SetGAS(BackgroundGas());
            FillRect(x, y, w, h);
        }
        SetGAS(TextGas());
        DrawTextW(x + iconSpace, y + (h - textHeight) / 2,
                  CropString(text, _fontIndex, w - iconSpace - 6));
        if (icon)
            DrawImage(x + 2, y + (h - icon->GetHeight()) / 2, icon, 0.5f);
    }
    // Comes last so that the fill cannot cover it. An unframed label still draws its outline, in
    // the background colour.
    SetGAS(framed ? SelectionGas() : BackgroundGas());
    DrawRect(x, y, w, h);
}
