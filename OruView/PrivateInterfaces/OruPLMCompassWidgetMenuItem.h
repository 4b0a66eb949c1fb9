// One row of the compass's legend combo while its list is open: a text on a filled rectangle.
#pragma once

#include "OruPLMCompassWidget.h"
#include "OruUnicodeString.h"

class ORUVIEW_API OruPLMCompassWidgetMenuItem : public OruPLMCompassWidget {
    ORU_DECLARE_CLASS(OruPLMCompassWidgetMenuItem)
public:
    OruPLMCompassWidgetMenuItem(OruCommand* parent, const OruString& name,
                                const OruUnicodeString& text);

    const OruUnicodeString& GetText() const { return _text; }
    void GetMinSize(OruDrawView* view, float& width, float& height) override;
    void Paint(OruDrawView* view, int highlightPass) override;
    void PaintForPick(OruDrawView* view) override;

protected:
    ~OruPLMCompassWidgetMenuItem() override = default;

private:
    OruUnicodeString _text;
};
