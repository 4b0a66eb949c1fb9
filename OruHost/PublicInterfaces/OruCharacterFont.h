// A font as the views see it: a table of sizes (entries 0 .. GetEntryCount() - 1), each with an
// ascent and a descent in pixels, and string measurement at one entry. The viewer has one; the Qt
// backend gives a real font and the host a fixed-metric one (OruFixedMetricFont).
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruCharacterFont : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruCharacterFont)
public:
    virtual int GetEntryCount() const = 0;
    // E_INVALIDARG for an index out of the table (outputs set to 0).
    virtual HRESULT GetEntry(int index, float& ascent, float& descent) const = 0;
    // Width in pixels of text at entry index with the entry's ascent and descent; E_INVALIDARG
    // for an index out of the table (outputs set to 0).
    virtual HRESULT GetStringSize(const OruUnicodeString& text, float& width, float& ascent,
                                  float& descent, int index) const = 0;
    // The entry whose ascent + descent is nearest to height in pixels (the smaller on a tie).
    virtual int GetFontIndex(float height) const;
    // The text height in pixels that plain text uses.
    virtual float GetDefaultHeight() const = 0;

protected:
    OruCharacterFont() = default;
    ~OruCharacterFont() override = default;
};

using OruCharacterFont_var = OruVar<OruCharacterFont>;
