// A legend entry of the compass samples: a material with its colour.
#pragma once

#include "OruIPLMCompassLegend.h"

#include <string>

// An entry with fixed contents: text and colour are set at construction, and the rest of the
// interface gets constant answers.
class OruCompassSampleLegend : public OruIPLMCompassLegend {
    ORU_DECLARE_CLASS(OruCompassSampleLegend)
public:
    // text must not be null, since it initialises a std::string; the entry keeps its own copy.
    OruCompassSampleLegend(const char* text, unsigned char r, unsigned char g, unsigned char b)
        : _text(text), _rgb{r, g, b} {}
    OruUnicodeString GetLegendText() override { return OruUnicodeString(_text.c_str()); }
    OruUnicodeString GetLegendIconName() override { return OruUnicodeString(); }
    int GetLegendStyle() override { return 0; }
    // Both limits are 0: a material has no value range.
    float GetLegendMinimum() override { return 0; }
    float GetLegendMaximum() override { return 0; }
    int IsLegendShown() override { return 1; }
    // Ignored, so IsLegendShown goes on answering 1.
    void SetLegendShown(int) override {}
    void GetLegendColor(unsigned char rgb[3]) override {
        rgb[0] = _rgb[0], rgb[1] = _rgb[1], rgb[2] = _rgb[2];
    }
    OruUnicodeString GetLegendTooltip() override { return GetLegendText(); }
    int GetLegendCount() override { return 1; }
    HRESULT OnLegendClick() override { return S_OK; }

protected:
    ~OruCompassSampleLegend() override = default;

private:
    std::string _text;
    unsigned char _rgb[3];
};
