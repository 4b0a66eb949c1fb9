// The text overlay's state: settings, the records rebuilt from the model at every update, the
// projection of their anchors, and the answers by position and by object.
#include "OruTextOverlayView.h"
#include "OruTextOverlayMeasure.h"

#include "Oru3DViewpoint.h"
#include "OruEnvironment.h"
#include "OruGraphicWindow.h"
#include "OruIAfrCompassLabelView.h"
#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruTextOverlayView, OruDrawView, ORUVIEW_FRAMEWORK);

namespace {
// How the frame drives a label view: the settings it may change and the configuration calls that
// this view does not take.
class CompassLabelView : public OruDelegate<OruIAfrCompassLabelView, OruTextOverlayView> {
public:
    explicit CompassLabelView(OruTextOverlayView* view) : OruDelegate(view) {}
    HRESULT SetModel(OruBaseUnknown* model) override {
        return _impl->SetModel(OruIViewModel_var(model));
    }
    HRESULT SetProperties(const OruListValOruString& properties) override {
        _impl->SetProperties(properties);
        return S_OK;
    }
    HRESULT GetProperties(OruListValOruString& properties) override {
        properties = _impl->GetProperties();
        return S_OK;
    }
    HRESULT SetMaxDisplay(int maxDisplay) override {
        _impl->SetMaxDisplay(maxDisplay);
        return S_OK;
    }
    int GetMaxDisplay() override { return _impl->GetMaxDisplay(); }
    HRESULT SetCAfrComponentController(OruBaseUnknown*) override { return E_FAIL; }
    HRESULT SetCAfrLabelViewType(int) override { return E_FAIL; }
    HRESULT SetLayout(int) override { return E_FAIL; }
    HRESULT SetLayoutModel(OruBaseUnknown*) override { return E_FAIL; }
    HRESULT UpdateView() override { return E_FAIL; }
    HRESULT SetVisibility(int visibility) override {
        _impl->SetVisibility(visibility);
        return S_OK;
    }
    HRESULT RefresFromCompass(OruBaseUnknown* compass) override {
        return _impl->RefresFromCompass(compass);
    }
    HRESULT SetApplicationViewer(OruBaseUnknown*) override { return E_NOTIMPL; }
};

OruBaseUnknown* LeafOf(const OruTextOverlayViewItem* item) {
    return item && item->path ? item->path->GetLeaf() : nullptr;
}

// The borders do not count as inside, so a box without width or height contains no point.
bool Contains(const OruTextOverlayViewItem& item, float x, float y) {
    return item.boxX < x && x < item.boxX + item.boxWidth && item.boxY < y &&
           y < item.boxY + item.boxHeight;
}

// The text model: version 1, or any later version, which carries its operations too.
OruITextOverlayViewModel_var TextModelOf(OruBaseUnknown* model) {
    OruITextOverlayViewModel_var text(model);
    if (!text) {
        // Asked for only when the model does not answer to version 1; the newest version found is
        // taken.
        OruITextOverlayViewModel4_var v4(model);
        OruITextOverlayViewModel3_var v3(model);
        OruITextOverlayViewModel2_var v2(model);
        if (v4)
            text = v4;
        else if (v3)
            text = v3;
        else if (v2)
            text = v2;
    }
    return text;
}
} // namespace
ORU_DECLARE_DELEGATION(OruTextOverlayView, OruIAfrCompassLabelView, CompassLabelView);

OruTextOverlayView::OruTextOverlayView(OruCommand* father, const char* name)
    : OruDrawView(father, name, 0), _measure(new OruTextOverlayMeasure(*this)) {
    // UpdateState stops when there are no properties. This one entry lets a model without the
    // version 2 interface, which cannot name its properties, still get one label line per object.
    _properties.Append(OruString());
    if (OruSettingRepository* tree = OruSettingRepository::GetRepository("Tree"))
        _settingsCallbackId = AddCallback(tree, OruSettingRepository::ModifiedEvent(),
                                          [this](const OruCallbackInfo&) { Invalidate(); });
}

OruTextOverlayView::~OruTextOverlayView() {
    CleanupState();
    // The callback captures this view and must not outlive it. An id of zero means that none was
    // registered.
    if (_settingsCallbackId)
        if (OruSettingRepository* tree = OruSettingRepository::GetRepository("Tree"))
            RemoveCallback(tree, _settingsCallbackId);
    delete _measure;
}

// Settings ---------------------------------------------------------------------------------------

void OruTextOverlayView::SetCrop(int crop) {
    // Setting the value already in force does nothing, so repeated calls cost no redraw; the
    // setters below work alike.
    if (crop == _crop)
        return;
    _crop = crop;
    Invalidate();
}

void OruTextOverlayView::SetLayout(OverlayLayout layout) {
    if (layout == _layout)
        return;
    _layout = layout;
    Invalidate();
}

void OruTextOverlayView::SetLook(int look) {
    if (look == _look)
        return;
    _look = look;
    Invalidate();
}

void OruTextOverlayView::SetMaxDisplay(int maxDisplay) {
    if (maxDisplay == _maxDisplay)
        return;
    _maxDisplay = maxDisplay;
    Invalidate();
}

HRESULT OruTextOverlayView::RefresFromCompass(OruBaseUnknown*) { return E_FAIL; }

// State ------------------------------------------------------------------------------------------

void OruTextOverlayView::CleanupState() {
    // Each record holds a reference to its path, given back here before the record's own.
    // BuildRecords only appends, so this has to run before the records are built again, or the old
    // ones would stay beside the new.
    for (int i = _items.Size(); i >= 1; --i) {
        OruTextOverlayViewItem* item = _items[i];
        if (item->path)
            item->path->Release();
        // Cleared because the record lives on if something else still holds a reference to it.
        item->path = nullptr;
        item->Release();
    }
    _items.RemoveAll();
}

// Prepares what a pass draws and measures with: the attribute sets, the fill colour and the crop
// limits. UpdateState calls it before the records are built, so changed settings take effect at
// the next update.
void OruTextOverlayView::RefreshPassSettings() {
    _labelTextGas = GetGAS();
    // A thin solid line: the line type is cleared and the thickness is one pixel.
    _labelTextGas.SetAttributeWord((_labelTextGas.GetAttributeWord() & 0xFFF8E0FFu) | 0x40000u);
    _labelSelectionGas = OruGraphicAttributeSet();
    _labelSelectionGas.SetAttributeByte(OruGraphicAttributeSet::Selection);
    // Command texts in a colour of their own, readable on the light label fill of either theme.
    _commandTextGas = OruGraphicAttributeSet();
    _commandTextGas.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
    _commandTextGas.SetColor(IsDarkBackground() ? 120 : 24, IsDarkBackground() ? 170 : 84,
                             IsDarkBackground() ? 255 : 176);
    // The halo under a leader line: three pixels wide, solid.
    _arrowHaloGas = OruGraphicAttributeSet();
    _arrowHaloGas.SetAttributeByte(OruGraphicAttributeSet::Halo);
    _arrowHaloGas.SetAttributeWord((_arrowHaloGas.GetAttributeWord() & 0xFFF8E0FFu) | 0x60000u);
    GetColor(0.05f, 0.125f, _labelFillGas);
    _look = LookDefault;
    // A crop set on the view wins over the tree settings. Without one, labels are cropped only if
    // LeavesDependant reads 0, and then to LeavesSize, or 8 if that is not set. In all other cases
    // -1 leaves them whole.
    if (_crop >= 0) {
        _leafSize = _crop;
    } else {
        _leafSize = -1;
        OruSettingRepository* tree = OruSettingRepository::GetRepository("Tree");
        if (tree && tree->ReadInt("LeavesDependant", 1) == 0)
            _leafSize = tree->ReadInt("LeavesSize", 8);
    }
    // Must follow the choice of the leaf size; the measure works with the limits it was last
    // given.
    _measure->SetLimits(_defaultCrop, _leafSize);
}

// Brings the properties, the pass settings and then the records up to date, in that order, since
// each record gets one line per property. A version 2 model replaces the property list, and if it
// names none, no records are built.
void OruTextOverlayView::UpdateState() {
    OruIViewModel_var model = GetModel();
    if (OruITextOverlayViewModel2_var v2 = OruITextOverlayViewModel2_var(model.Get())) {
        _properties.RemoveAll();
        v2->GetProperties(_properties);
    }
    if (_properties.Size() == 0 || !GetViewer())
        return;
    RefreshPassSettings();
    BuildRecords();
}

// Turns each object of the model into a record with its texts, icons, commands and projected
// anchor. The model has to offer both the object set and the text interface; otherwise nothing is
// added.
void OruTextOverlayView::BuildRecords() {
    OruIViewModel_var model = GetModel();
    OruIObjectSetViewModel_var set(model.Get());
    OruITextOverlayViewModel_var text = TextModelOf(model.Get());
    if (!set || !text)
        return;
    OruListValOruBaseUnknown_var objects;
    if (set->GetObjects(objects) != S_OK || objects.Size() == 0)
        return;
    // Too many objects means no labels at all, not the first few: with a limit of 50, 51 objects
    // show none. A negative limit means no limit.
    if (_maxDisplay >= 0 && objects.Size() > _maxDisplay)
        return;
    OruITextOverlayViewModel4_var v4(model.Get());
    OruITextOverlayViewModel3_var v3;
    // Version 3 is asked for only without version 4, which gives a name along with the command.
    if (!v4)
        v3 = OruITextOverlayViewModel3_var(model.Get());
    for (const OruBaseUnknown_var& object : objects) {
        auto* item = new OruTextOverlayViewItem(set->GetPath(object));
        // The lists of a record run in parallel, with entry k of each belonging to property k. The
        // command lists are filled only for version 3 or 4 and stay empty otherwise, so a reader
        // has to check their size.
        for (const OruString& property : _properties) {
            item->labels.Append(text->GetLabel(object, property));
            item->icons.Append(text->GetIcon(object, property));
            item->lineHeights.Append(0);
            if (v4) {
                OruUnicodeString name;
                item->commands.Append(v4->GetCommand(object, property, name));
                item->commandNames.Append(name);
            } else if (v3) {
                item->commands.Append(v3->GetCommand(object, property));
                item->commandNames.Append(OruUnicodeString());
            }
        }
        item->object = object;
        OruMathPointf point(0, 0, 0);
        // The order matters: the point is projected only once the model has supplied it.
        if (text->GetAnchor(object, point) == S_OK &&
            Point3DToPixel(point, item->anchorX, item->anchorY)) {
            item->attachX = item->attachY = 0;
            _items.Append(item);
            continue;
        }
        // No anchor, or one the camera cannot show: no label.
        if (item->path)
            item->path->Release();
        item->Release();
    }
}

bool OruTextOverlayView::Point3DToPixel(const OruMathPointf& point, float& x, float& y) const {
    // Set first so that a failed projection leaves zeros and not old values.
    x = y = 0;
    OruVizViewer* viewer = GetViewer();
    Oru3DViewpoint* camera = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!camera)
        return false;
    int width = 0, height = 0;
    viewer->GetGraphicSize(width, height);
    float px = 0, py = 0;
    if (camera->ComputePixelFromModel(point, px, py, width, height, viewer->GetMMInSupportUnit(),
                                      viewer->GetSupport()->GetScaleFactor()) != S_OK)
        return false;
    int left = 0, top = 0, w = 0, h = 0;
    GetPosition(left, top, w, h);
    // The camera gives pixels of the whole viewer, while labels are placed relative to this view:
    // a pixel at 500 in a view whose left edge is at 120 becomes 380.
    x = px - static_cast<float>(left);
    y = py - static_cast<float>(top);
    return true;
}

// Answers by position and by object ------------------------------------------------------------

OruTextOverlayViewItem* OruTextOverlayView::RecordAt(float x, float y) const {
    // Where boxes overlap, the first record in the list answers, which is the order in which the
    // model gave the objects.
    for (int i = 1; i <= _items.Size(); ++i)
        if (Contains(*_items[i], x, y))
            return _items[i];
    return nullptr;
}

OruTextOverlayViewItem* OruTextOverlayView::RecordOf(const OruBaseUnknown_var& object) const {
    // Both sides go through GetStablePointer, so that like is compared with like. Leaving on null
    // keeps it from being compared with records that have no path.
    OruBaseUnknown* wanted = GetStablePointer(object.Get());
    if (!wanted)
        return nullptr;
    for (int i = 1; i <= _items.Size(); ++i)
        if (GetStablePointer(LeafOf(_items[i])) == wanted)
            return _items[i];
    return nullptr;
}

HRESULT OruTextOverlayView::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    // Cleared first, so a caller that ignores the result does not keep an object from an earlier
    // call.
    object = nullptr;
    OruTextOverlayViewItem* item = RecordAt(x, y);
    if (!item)
        return E_FAIL;
    object = OruBaseUnknown_var(LeafOf(item));
    return S_OK;
}

OruUnicodeString OruTextOverlayView::GetTooltip() {
    float x = 0, y = 0;
    GetMousePosition(x, y);
    OruTextOverlayViewItem* item = RecordAt(x, y);
    if (!item)
        return OruUnicodeString();
    std::u32string joined;
    // Takes the labels as the model gave them, one per line, so the tooltip also shows text that
    // was cropped in the view.
    for (int k = 1; k <= item->labels.Size(); ++k) {
        if (k > 1)
            joined += U'\n';
        joined += item->labels[k].Std();
    }
    return OruUnicodeString(joined);
}

OruUnicodeString OruTextOverlayView::GetRecordId(const OruBaseUnknown_var& object) {
    OruTextOverlayViewItem* item = RecordOf(object);
    if (!item || item->labels.Size() == 0)
        return OruUnicodeString();
    // The first label serves as the id, and GetReplayObject finds the object again by it. If two
    // records share a first label, the first of them is found.
    return item->labels[1];
}

OruBaseUnknown_var OruTextOverlayView::GetReplayObject(const OruUnicodeString& id) {
    for (int i = 1; i <= _items.Size(); ++i)
        if (_items[i]->labels.Size() > 0 && _items[i]->labels[1] == id)
            return OruBaseUnknown_var(LeafOf(_items[i]));
    return OruBaseUnknown_var();
}

OruPathElement* OruTextOverlayView::CreateObjectPath(const OruBaseUnknown_var& object) {
    OruTextOverlayViewItem* item = RecordOf(object);
    if (!item || !item->path)
        return nullptr;
    // The caller gets a reference of its own and has to release it; the record's stays valid until
    // CleanupState.
    item->path->AddRef();
    return item->path;
}
