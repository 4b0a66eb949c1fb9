// A font of chosen entry heights for tree tests (ascent 3/4 of the height): every character is
// 0.6 × the height wide, as in the fixed-metric font.
#pragma once

#include "OruCharacterFont.h"

#include <vector>

class TreeTableFont : public OruCharacterFont {
public:
    explicit TreeTableFont(std::vector<float> heights) : _heights(std::move(heights)) {}
    int GetEntryCount() const override { return static_cast<int>(_heights.size()); }
    HRESULT GetEntry(int index, float& ascent, float& descent) const override {
        ascent = descent = 0;
        if (index < 0 || index >= GetEntryCount())
            return E_INVALIDARG;
        ascent = _heights[index] * 0.75f;
        descent = _heights[index] - ascent;
        return S_OK;
    }
    HRESULT GetStringSize(const OruUnicodeString& text, float& width, float& ascent, float& descent,
                          int index) const override {
        width = 0;
        HRESULT hr = GetEntry(index, ascent, descent);
        if (hr == S_OK)
            width = 0.6f * _heights[index] * static_cast<float>(text.GetLengthInChar());
        return hr;
    }
    float GetDefaultHeight() const override { return _heights.empty() ? 12 : _heights[0]; }

protected:
    ~TreeTableFont() override = default;

private:
    std::vector<float> _heights;
};
