/*
 * Draws one row of a compass legend, a round marker followed by text, for an object that is either
 * a legend entry or a checkable attribute. The constructor settles which interface applies, and
 * text, clicks and painting then branch on _entry first and _attribute second. With neither, the
 * row shows _text and a click does nothing.
 */
#include "OruPLMCompassWidgetLegend.h"

#include "OruFilePath.h"
#include "OruGetStaticIcon.h"
#include "OruPLMCompass.h"
#include "OruPixelImage.h"

#include <cmath>

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetLegend, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

OruPLMCompassWidgetLegend::OruPLMCompassWidgetLegend(OruCommand* parent, const OruString& name,
                                                     const OruBaseUnknown_var& legend)
    : OruPLMCompassWidget(parent, name), _legend(legend), _entry(legend.Get()) {
    // The attribute interface is asked for only when the entry interface is absent, so the two
    // members are not both set.
    if (!_entry)
        _attribute = OruIPLMCompassAttribute_var(legend.Get());
    // Entry rows get their marker from a colour and an icon, so the check images are loaded for
    // attributes alone.
    if (_attribute) {
        _checked = LoadImage(OruFilePath("OruPLMCompassAttrChecked.png"));
        _unchecked = LoadImage(OruFilePath("OruPLMCompassAttrUnChecked.png"));
    }
    AddAnalyseNotificationCB(this, GetActionNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 OnClick();
                                 return 1;
                             });
}

OruPLMCompassWidgetLegend::~OruPLMCompassWidgetLegend() {
    for (OruPixelImage* image : {_checked, _unchecked})
        if (image)
            image->Release();
}

OruUnicodeString OruPLMCompassWidgetLegend::GetText() const {
    if (_entry)
        return _entry->GetLegendText();
    if (_attribute)
        return _attribute->GetAttributeText();
    return _text;
}

void OruPLMCompassWidgetLegend::OnClick() {
    if (_entry)
        _entry->OnLegendClick();
    else if (_attribute)
        _attribute->OnAttributeClick();
}

void OruPLMCompassWidgetLegend::GetMinSize(OruDrawView* view, float& width, float& height) {
    if (!view)
        return;
    width = view->GetTextWidth(GetText()) + 15;
    height = view->GetTextSize() + 2;
}

// A disc of diameter 13 as 12 points at 30 degree steps, filled or outlined (13 points, closed).
void OruPLMCompassWidgetLegend::DrawDisc(OruDrawView* view, float cx, float cy, bool outline) {
    // Room for 13 x,y pairs. Step 3 lands at (cx, cy + 6.5) and step 12 comes back to the start,
    // which closes the outline; the filled polygon needs only the first 12.
    float points[26];
    for (int i = 0; i < 13; ++i) {
        double a = i * 3.14159265358979323846 / 6;
        points[2 * i] = cx + 6.5f * static_cast<float>(std::cos(a));
        points[2 * i + 1] = cy + 6.5f * static_cast<float>(std::sin(a));
    }
    if (outline)
        view->DrawLines(points, 13);
    else
        view->FillPolygon(points, 12);
}

void OruPLMCompassWidgetLegend::Paint(OruDrawView* view, int highlightPass) {
    auto* compass = dynamic_cast<OruPLMCompass*>(view);
    if (!compass || !view->GetFont())
        return;
    const OruGraphicAttributeSet& text = compass->GetTextAttributes();
    view->SetGAS(_state == Normal ? text : compass->GetSelectionAttributes());
    view->DrawTextW(_x + 8 + 13, _y + (_height - view->GetTextSize()) / 2, GetText());
    float cx = _x + 10.5f, cy = _y + _height / 2;
    if (_entry) {
        // The text above follows the state and is drawn in both kinds of pass. The colour disc and
        // its icon do not depend on the state, so a highlight pass stops here.
        if (highlightPass)
            return;
        unsigned char rgb[3] = {0, 0, 0};
        _entry->GetLegendColor(rgb);
        OruGraphicAttributeSet fill(0xFF040400u, 255u);
        fill.SetColor(rgb[0], rgb[1], rgb[2], 255);
        view->SetGAS(fill);
        DrawDisc(view, _x + 4 + 6.5f, _y + _height / 2 - 1, false);
        // The icon goes over the coloured disc; without one, an outline in the text colour marks
        // the edge instead.
        if (OruPixelImage* icon =
                OruGetStaticIcon("OruPLMCompassLegend", 13, view->GetViewerDensity())) {
            view->DrawImage(cx - icon->GetWidth() / 2.0f, cy - icon->GetHeight() / 2.0f, icon,
                            0.5f);
        } else {
            view->SetGAS(text);
            DrawDisc(view, cx, cy, true);
        }
    } else if (_attribute) {
        bool checked = _attribute->IsAttributeChecked();
        if (OruPixelImage* image = checked ? _checked : _unchecked) {
            view->DrawImage(cx - image->GetWidth() / 2.0f, cy - image->GetHeight() / 2.0f, image,
                            0.5f);
        } else {
            // Without an image, checked shows as a filled disc under the outline and unchecked as
            // the outline alone.
            if (checked) {
                view->SetGAS(compass->GetSelectionAttributes());
                DrawDisc(view, cx, cy, false);
            }
            view->SetGAS(text);
            DrawDisc(view, cx, cy, true);
        }
    }
}
