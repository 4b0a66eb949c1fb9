// Labels over a 3D viewer: one label for each object of the model, placed near the object's 3D
// anchor as the viewer's main 3D viewpoint shows it, with one line per property (a text, an icon
// and possibly a command icon). Every paint discards the labels, reads the model again and lays
// them out from the current anchors, so they follow the scene: centred on their anchors, or, when
// the anchors are bunched, in two columns left and right of them with a leader line each.
//
// The model answers OruIObjectSetViewModel (the objects and their paths) and
// OruITextOverlayViewModel (texts, icons, anchors); version 2 gives the property names, versions
// 3 and 4 commands on label lines (4 is preferred). Coordinates are view-local pixels.
#pragma once

#include "OruDrawView.h"
#include "OruListPtrOruTextOverlayViewItem.h"
#include "OruListVal.h"
#include "OruMathPointf.h"
#include "OruTextOverlayViewItem.h"
#include "OruViewExport.h"

class OruTextOverlayMeasure;

class ORUVIEW_API OruTextOverlayView : public OruDrawView {
    ORU_DECLARE_CLASS(OruTextOverlayView)
public:
    enum OverlayLayout { LayoutAuto = 0, LayoutSpread = 1, LayoutCentered = 2 };
    // Any look other than LookDefault draws the label frame without transparency.
    enum Look { LookDefault = 0 };

    OruTextOverlayView(OruCommand* father, const char* name);

    // Settings: a setter given the current value does nothing, otherwise it stores and
    // invalidates, except SetDefaultCrop and SetProperties, which only store.
    // Fixed label length in characters; -1 takes it from the "Tree" settings.
    void SetCrop(int crop);
    int GetCrop() const { return _crop; }
    void SetLayout(OverlayLayout layout);
    OverlayLayout GetLayout() const { return _layout; }
    void SetLook(int look);
    int GetLook() const { return _look; }
    // The most objects that get labels; with more, none does. -1 for no limit.
    void SetMaxDisplay(int maxDisplay);
    int GetMaxDisplay() const { return _maxDisplay; }
    // Label width limit in pixels; -1 for none.
    void SetDefaultCrop(const float& width) { _defaultCrop = width; }
    float GetDefaultCrop() const { return _defaultCrop; }
    void SetProperties(const OruListValOruString& properties) { _properties = properties; }
    const OruListValOruString& GetProperties() const { return _properties; }

    // The records of the current pass, in model order (owned by the view).
    const OruListPtrOruTextOverlayViewItem& GetItems() const { return _items; }
    // The label size by the centred rule: boxWidth, boxHeight, lineHeights and hasCommand.
    void ComputeLabelSize(OruTextOverlayViewItem& item);
    // A model point through the viewer's main 3D viewpoint, in view-local pixels; false (and
    // (0, 0)) without a viewer or for a point the camera cannot show.
    bool Point3DToPixel(const OruMathPointf& point, float& x, float& y) const;

    // The label line under (x, y) that carries a command: S_OK with its object, property and
    // command name, after launching the command; E_FAIL when no such line is there.
    HRESULT GetOnClick(float x, float y, OruBaseUnknown_var& object, OruString& property);
    HRESULT GetOnClick(float x, float y, OruBaseUnknown_var& object, OruString& property,
                       OruUnicodeString& commandName);
    HRESULT RefresFromCompass(OruBaseUnknown* compass);

    // Virtual operation added ---------------------------------------------------------------------
    // Places the records of the pass; nothing without a font.
    virtual void Layout();

    // Overrides ---------------------------------------------------------------------------------
    OruPathElement* CreateObjectPath(const OruBaseUnknown_var& object) override;
    using OruViewBase::CreateObjectPath;
    void OnClick(float x, float y) override;
    void UpdateState() override;
    void CleanupState() override;
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;
    OruUnicodeString GetTooltip() override;
    void PaintForHighlight() override;
    void Paint() override;
    void PaintForPick() override;

protected:
    ~OruTextOverlayView() override;

    // A haloed leader line from (x1, y1) to a dot at (x2, y2).
    void DrawArrow(float x1, float y1, float x2, float y2);
    using OruDrawView::DrawArrow;
    // highlight 0 in the paint pass, 1 in the highlight pass.
    void DrawLabel(OruTextOverlayViewItem& item, int highlight);
    using OruDrawView::DrawLabel;

    // The measures of the pass (font, text size, crops); valid after UpdateState.
    OruTextOverlayMeasure& Measure() const { return *_measure; }
    OruListPtrOruTextOverlayViewItem& Items() { return _items; }

private:
    void RefreshPassSettings();
    void BuildRecords();
    // The first record whose box strictly contains (x, y), or null.
    OruTextOverlayViewItem* RecordAt(float x, float y) const;
    OruTextOverlayViewItem* RecordOf(const OruBaseUnknown_var& object) const;

    OruGraphicAttributeSet _labelFillGas, _arrowHaloGas, _labelSelectionGas, _commandTextGas,
        _labelTextGas;
    int _leafSize = -1;
    OruListValOruString _properties;
    OruListPtrOruTextOverlayViewItem _items;
    int _look = LookDefault;
    OverlayLayout _layout = LayoutAuto;
    int _settingsCallbackId = 0;
    int _crop = -1;
    int _maxDisplay = -1;
    float _defaultCrop = -1.0f;
    OruTextOverlayMeasure* _measure;
};
