// A font whose metrics are computed by hand: every character is 0.6 × the entry height wide
// (height = ascent + descent), whatever the character. Its table:
//
//   index   0    1    2    3    4    5    6    7
//   ascent  6    8    9   11   12   15   18   24
//   descent 2    2    3    3    4    5    6    8
//   height  8   10   12   14   16   20   24   32
//
// The default height is 12 (entry 2). "Hello" at entry 2 is 5 × 0.6 × 12 = 36 pixels wide.
#pragma once

#include "OruCharacterFont.h"

class ORUHOST_API OruFixedMetricFont : public OruCharacterFont {
    ORU_DECLARE_CLASS(OruFixedMetricFont)
public:
    static constexpr float WidthPerHeight = 0.6f;

    OruFixedMetricFont();

    int GetEntryCount() const override;
    HRESULT GetEntry(int index, float& ascent, float& descent) const override;
    HRESULT GetStringSize(const OruUnicodeString& text, float& width, float& ascent, float& descent,
                          int index) const override;
    float GetDefaultHeight() const override { return 12.0f; }

protected:
    ~OruFixedMetricFont() override = default;
};
