// The text functions of a drawn view: the font entry of its text size, measuring and cropping
// texts to a number of characters or to a width, drawing a text and drawing a label (background,
// icon, cropped text, frame). Sizes are ascent + descent in pixels; positions are view-local
// pixels. The font is the viewer's, reached through the view (TextFont); without one every entry
// is 1 pixel high and texts are as wide as nothing.
#pragma once

#include "OruCharacterFont.h"
#include "OruDrawPrimitives.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruDrawText : public OruDrawPrimitives {
public:
    // The viewer's font (not counted); null without a viewer.
    OruCharacterFont* GetFont() const { return TextFont(); }
    // Takes the font entry that fits size best (the largest not above it) and invalidates.
    void SetTextSize(float size);
    // Ascent + descent of the current entry, in pixels; 1 without a font.
    float GetTextSize() const;
    // The entry of the font's default height; the smallest entry while the host records or
    // replays, so that records replay alike on other machines.
    float GetDefaultTextSize() const;
    // The best entry for size (entry 1 when none fits, the current one for 0).
    int GetTextFontIndex(float size) const;
    int GetTextFontIndex() const { return _fontIndex; }
    float GetTextWidth(const OruUnicodeString& text, float size = 0) const;
    // At most maxChars characters: head, "..." and tail (a plain prefix below 5).
    static OruUnicodeString CropString(const OruUnicodeString& text, int maxChars);
    // At most width pixels at the font entry: head, "..." and tail; empty when "..." does not fit.
    OruUnicodeString CropString(OruUnicodeString text, int fontIndex, float width) const;

    // Text with its upper-left corner at (x, y); size 0 takes the current text size.
    void DrawTextW(float x, float y, const OruUnicodeString& text, float size = 0);
    // A label: background (selection fill, pressed button or plain), icon, cropped text, frame.
    // On a pick render only the rectangle is filled.
    void DrawLabel(const OruUnicodeString& text, const OruUnicodeString& iconName, int framed,
                   int selected, int pressed, float x, float y, float w, float h);

protected:
    OruDrawText() = default;
    ~OruDrawText() = default;

    // What the texts need of their view: the viewer's font, whether the host records or replays,
    // and a notice that the text size changed.
    virtual OruCharacterFont* TextFont() const = 0;
    virtual bool TextsFollowARecord() const = 0;
    virtual void OnTextSizeChanged() = 0;

private:
    int _fontIndex = 0;
    // The entry of the last size asked, for its font: every text of a frame asks.
    mutable OruCharacterFont_var _bestFont; // held, so that no other font takes its address
    mutable float _bestSize = -1;
    mutable int _bestIndex = 0;
};
