// A drawn view for tests. It holds named objects over rectangles (view-local pixels), finds them
// with AnalysePosition, paints each as a label (PaintForPick fills them, PaintForHighlight draws
// the highlighted ones) unless a test gives its own paint function, and writes down every pointer
// operation it receives as a line: "click 12 30", "drag 10 20 5 0 1", "repeat 0 0", "leave".
#pragma once

#include "OruDrawView.h"
#include "OruTestObjects.h"

#include <functional>
#include <string>
#include <vector>

class OruTestDrawView : public OruDrawView {
public:
    OruTestDrawView(OruCommand* father, const char* name, int style = 0);

    // An object found over the rectangle; the view holds it.
    OruTestObject* AddObject(const char* name, float x, float y, float w, float h);
    OruTestObject* GetObject(const char* name) const;

    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    void Paint() override;
    void PaintForPick() override;
    void PaintForHighlight() override;
    OruUnicodeString GetTooltip() override;
    // Objects are recorded by name.
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;

    void OnClick(float x, float y) override;
    void OnDoubleClick(float x, float y) override;
    void OnRightClick(float x, float y) override;
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    void OnMoveOver(float x, float y) override;
    void OnLeave() override;
    void OnRepeatClick(float x, float y) override;
    void OnEndContext() override;
    HRESULT OnDeviceAction(OruNotification* notification, unsigned& handled) override;
    void OnKey(const OruKeybdEvent& event) override;
    void UpdateState() override;
    // Writes "viewer <name>" ("viewer -" for none) before taking it.
    void SetViewer(OruVizViewer* viewer) override;

    // What Paint, PaintForPick and PaintForHighlight draw instead of the objects, when set.
    std::function<void(OruTestDrawView&)> paint, paintForPick, paintForHighlight;
    // The highlight pass paints the objects for which IsDrawHighlight holds; their names here.
    std::vector<std::string> highlighted;
    std::vector<std::string> log;
    int paints = 0, picks = 0, updates = 0;
    // Whether OnDeviceAction consumes wheel events (handled 0) or leaves them (E_NOTIMPL).
    bool consumesWheel = true;

    using OruDrawView::BackgroundGas;
    using OruDrawView::FromModel;
    using OruDrawView::SelectionGas;
    using OruDrawView::SpareGas;
    using OruDrawView::TextGas;
    using OruDrawView::ToModel;

protected:
    ~OruTestDrawView() override = default;

private:
    struct Item {
        OruVar<OruTestObject> object;
        float x, y, w, h;
    };
    void Note(const std::string& line) { log.push_back(line); }
    std::vector<Item> _items;
};

// "12 30" for a point, numbers written as integers when they are.
std::string OruTestPoint(float x, float y);
