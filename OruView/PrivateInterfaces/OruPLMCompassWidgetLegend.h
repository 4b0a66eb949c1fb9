// A legend entry beside the compass: a coloured disc (a legend object) or a check box (an
// attribute object) and a text. The player's legend ("PlayerLegend") has no object: only its text.
#pragma once

#include "OruIPLMCompassAttribute.h"
#include "OruIPLMCompassLegend.h"
#include "OruPLMCompassWidget.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUVIEW_API OruPLMCompassWidgetLegend : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetLegend)
public:
    OruPLMCompassWidgetLegend(OruCommand* parent, const OruString& name,
                              const OruBaseUnknown_var& legend);

    const OruBaseUnknown_var& GetLegendObject() const { return _legend; }
    // The object's text (OruIPLMCompassLegend, else OruIPLMCompassAttribute), else the own text.
    OruUnicodeString GetText() const;
    void SetText(const OruUnicodeString& text) { _text = text; }

    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;

protected:
    ~OruPLMCompassWidgetLegend() override;

private:
    void OnClick();
    void DrawDisc(OruDrawView* view, float cx, float cy, bool outline);

    OruBaseUnknown_var _legend;
    // The object as a legend entry, else as a check box; asked once.
    OruIPLMCompassLegend_var _entry;
    OruIPLMCompassAttribute_var _attribute;
    // The check box's images (a check box only), one reference each; null when missing.
    OruPixelImage* _checked = nullptr;
    OruPixelImage* _unchecked = nullptr;
    OruUnicodeString _text;
};
