/*
 * Shows a model's hierarchy as rows in a scrollable view and ties together the walk, painter,
 * input, keyboard and children cache. UpdateState computes the sizes, walks from _root to fill
 * _lines with the rows of the window, and then sets the scroll range; hit tests and node lookups
 * go by these lines. Open nodes are kept in _expandedSet. A change of expansion, root, height or
 * vertical scroll position invalidates the view so that the lines are rebuilt. Row numbers are
 * 0-based and relative to the window, while _lines is 1-based.
 */
#include "OruTreeView.h"

#include "OruCharacterFont.h"
#include "OruDialog.h"
#include "OruDynHashTable.h"
#include "OruEnvironment.h"
#include "OruGraphicWindow.h"
#include "OruITooltipViewModel.h"
#include "OruITreeViewController.h"
#include "OruKeybdEvent.h"
#include "OruTreeChildrenCache.h"
#include "OruTreeGeometry.h"
#include "OruTreeHiddenAncestors.h"
#include "OruTreeKeyboard.h"
#include "OruTreeLineWalk.h"
#include "OruTreeSettings.h"
#include "OruTreeViewInput.h"
#include "OruTreeViewPainter.h"
#include "OruViewModel.h"
#include "OruVizViewer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

ORU_IMPLEMENT_CLASS(OruTreeView, OruScrollableView, ORUVIEW_FRAMEWORK);

// Expand and IndexInTree stop at one constant and the walk at the other; if they differed, row
// counts would no longer match the lines.
static_assert(OruTreeView::MaxDepth == OruTreeLineWalk::kMaxDepth, "one depth limit");
// GetPosition casts one enum to the other, so their values must agree.
static_assert(static_cast<int>(OruTreeView::IconCenter) ==
                  static_cast<int>(OruTreeGeometry::IconCenter),
              "the decorations are the geometry's");

namespace {
// "OruTouchFactor": a positive whole number replaces the display's touch factor. Zero, negative,
// unreadable or absurd values are ignored: they would make rows of no height.
float TouchFactor() {
    float factor = OruDialog::IsMultiTouchDisplay() ? 1.5f : 1.0f;
    const char* text = OruGetEnv("OruTouchFactor");
    if (text && *text) {
        // strtol reports an out-of-range number through errno and does not clear it, so an old
        // error has to go first.
        errno = 0;
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (end != text && errno == 0 && value > 0 && value <= 100)
            factor = static_cast<float>(value);
    }
    return factor;
}
} // namespace

// The measures of a visible line during the walk: cropped label, icon and label widths.
class OruTreeView::LineMeasurer : public OruTreeLineWalk::LineMeasure {
public:
    explicit LineMeasurer(OruTreeView& view) : _view(view) {}
    float Measure(OruTreeViewLine& line, int index, OruITreeViewModel* model) override;

private:
    OruTreeView& _view;
};

float OruTreeView::LineMeasurer::Measure(OruTreeViewLine& line, int index,
                                         OruITreeViewModel* model) {
    // A negative leaf size leaves the label whole. The crop changes the line itself, so the width
    // below is that of the cropped text.
    if (_view._leafSize >= 0)
        line.label = OruDrawView::CropString(line.label, _view._leafSize);
    line.iconWidth = _view._painter->IconWidth(line, model);
    float x = 0, y = 0;
    _view.GetPosition(index, line.depth, x, y, Icon);
    // With x = 40, an icon of 16, a label of 100, text height 15 and no scrolling, the right edge
    // is 40 + 16 + 8 + 100 + 15 = 179 and labelWidth is 104.
    float right = x + line.iconWidth + 8;
    line.labelWidth = 0;
    if (_view.GetFont()) {
        const float w = _view.GetTextWidth(line.label);
        right += w + _view._textHeight;
        line.labelWidth = w + 4;
    }
    // GetPosition took the horizontal scroll off; adding it back makes the virtual width
    // independent of the scroll position.
    return right + _view.GetScrollX();
}

// The tree's side of the view base's leaf-size adaptation (style 0x80).
class OruTreeView::LeafSize : public OruViewBase::LeafSizeTarget {
public:
    explicit LeafSize(OruTreeView& view) : _view(view) {}
    int GetLeafSize() const override { return _view._leafSize; }
    void SetLeafSize(int characters) override { _view._leafSize = characters; }
    bool ContentFits() const override {
        OruScrollbarView* bar = _view.GetHorizontalBar();
        if (!bar)
            return false;
        float total = 0, page = 0, step = 0;
        bar->GetRange(total, page, step);
        // A page exactly as long as the total does not count as fitting.
        return page > total;
    }
    void UpdateDimensions() override { _view.UpdateDimensions(); }

private:
    OruTreeView& _view;
};

OruTreeView::OruTreeView(OruCommand* father, const char* name, int style)
    : OruScrollableView(father, name, style), _hidden(new OruTreeHiddenAncestors),
      _expandedSet(new OruDynHashTable(OruDynHashTable::HashPtr, OruDynHashTable::ComparePtr)),
      _childrenCache(new OruTreeChildrenCache), _painter(new OruTreeViewPainter(*this)),
      _input(new OruTreeViewInput(*this)), _keyboard(new OruTreeKeyboard(*this)),
      _leafSizeTarget(new LeafSize(*this)) {
    _touchFactor = TouchFactor();
    // The callback only invalidates; the leaf size setting is read again by UpdateDimensions.
    if (OruSettingRepository* tree = OruTreeSettings::Repository())
        _settingsCallbackId = AddCallback(tree, OruSettingRepository::ModifiedEvent(),
                                          [this](const OruCallbackInfo&) { Invalidate(); });
    // The base's constructor attached the viewer, and sized a top-level view, before this class
    // existed: the leaf size of that first sizing is set here.
    FollowDeviceEvents(GetViewer());
    if (HasStyle(StyleLeafSizeAdaptation) && GetWidth() > 0 && _leafSize == 0)
        _leafSize = 50;
}

OruTreeView::~OruTreeView() {
    CleanupState();
    _childrenCache->SetOn(false);
    if (_root)
        _root->Release();
    _root = nullptr;
    // The settings, device and model callbacks registered by this view all capture it, so they are
    // removed before it goes.
    if (OruSettingRepository* tree = OruTreeSettings::Repository())
        if (_settingsCallbackId)
            RemoveCallback(tree, _settingsCallbackId);
    FollowDeviceEvents(nullptr);
    if (auto* model = _followedModel.As<OruBaseUnknown>()) {
        OruIViewModel_var events(model);
        if (events && _modelUpdateCallbackId)
            events->UnRegisterUpdateEvent(this, _modelUpdateCallbackId);
    }
    _lines.RemoveAll();
}

OruITreeViewModel_var OruTreeView::TreeModel() const {
    OruIViewModel_var model = GetModel();
    // Asks the model for its tree interface; the result is empty when there is no model or it has
    // no such interface, so callers test it.
    return OruITreeViewModel_var(model.Get());
}

OruViewBase::LeafSizeTarget* OruTreeView::GetLeafSizeTarget() { return _leafSizeTarget.get(); }

// Takes a 0-based window row and gives null outside the window. The line belongs to _lines, so the
// pointer must not be kept across an update.
const OruTreeViewLine* OruTreeView::GetLine(int line) const {
    return line >= 0 && line < _lines.Size() ? &_lines[line + 1] : nullptr;
}

// Sizes ------------------------------------------------------------------------------------------

void OruTreeView::UpdateDimensions() {
    // Without a font, or when the font gives no entry, the previous text height stays in use.
    if (OruCharacterFont* font = GetFont()) {
        float ascent = 0, descent = 0;
        if (font->GetEntry(GetTextFontIndex(0), ascent, descent) == S_OK) {
            _textHeight = ascent + descent;
            _labelTextSize = _textHeight;
        }
    }
    // The order matters: the row height needs the text height set above, and PlusWidth is read
    // after the images have been refreshed.
    _painter->RefreshImages();
    _rowHeight =
        OruTreeGeometry::RowHeight(_textHeight, _touchFactor, (GetStyle() & StyleCompactRows) != 0);
    _expanderWidth = OruTreeGeometry::ExpanderWidth(_textHeight, _painter->PlusWidth());
    // The current size is passed in because the adaptation style hands it back unchanged.
    _leafSize = OruTreeSettings::LeafSize(GetStyle(), _leafSize);
}

OruTreeGeometry OruTreeView::Geometry() {
    // Built anew on each call, so a changed scroll position or style is taken up at once.
    OruTreeGeometry g;
    g.textHeight = _textHeight;
    g.rowHeight = _rowHeight;
    g.expanderWidth = _expanderWidth;
    g.scrollX = GetScrollX();
    // In an adaptor the rows move down by the whole rows scrolled away: scroll 50 with rows of 18
    // gives 36. AnalysePosition takes the same amount off again.
    if (GetVIDAdaptorFlag())
        g.adaptorShiftY = std::floor(GetScrollY() / _rowHeight) * _rowHeight;
    g.rootHidden = (GetStyle() & StyleRootHidden) != 0;
    return g;
}

void OruTreeView::GetPosition(int line, int depth, float& x, float& y, Decoration decoration) {
    Geometry().Position(line, depth, x, y, static_cast<OruTreeGeometry::Decoration>(decoration));
}

void OruTreeView::GetPosition(int line, float& x, float& y, Decoration decoration) {
    // For a row without a line, x and y keep the caller's values.
    if (const OruTreeViewLine* l = GetLine(line))
        GetPosition(line, l->depth, x, y, decoration);
}

// Update
// -------------------------------------------------------------------------------------------

void OruTreeView::CleanupState() { _hidden->Clear(); }

int OruTreeView::RootLineOffset() const { return (GetStyle() & StyleRootHidden) ? 1 : 0; }

void OruTreeView::UpdateState() {
    // A scroll position cut by the new range is walked again at once, so the lines drawn are
    // those of the position the bars show (the cut also dropped the state, through OnScroll).
    for (int pass = 0; pass < 2; ++pass) {
        CleanupState();
        UpdateDimensions();
        const float scrollY = GetScrollY();
        const int firstLine = static_cast<int>(scrollY / _rowHeight);
        // The root starts above the window by the rows scrolled away, and one more when hidden.
        // With 3 rows scrolled and a hidden root it gets -4 and its first child -3.
        int line = -firstLine - RootLineOffset();
        float width = 0;
        OruITreeViewModel_var model = TreeModel();
        OruBaseUnknown* rootNode = _root ? _root->GetLeaf() : nullptr;
        if (rootNode && model) {
            // The old lines keep their nodes alive until the new ones hold theirs.
            OruListValOruTreeViewLine old;
            old.Swap(_lines);
            _lines.RemoveAll(0);
            Update(line, 0, width, OruBaseUnknown_var(rootNode), model);
        } else {
            _lines.RemoveAll();
        }
        // After the walk line is the row after the last one. With 10 rows and 3 scrolled away it
        // is 7, and 7 + 3 + 1 gives a height of 11 rows; the keyboard's line count takes the extra
        // row off again.
        SetVirtualHeight(static_cast<float>(line + firstLine + 1) * _rowHeight);
        SetScrollStepY(_rowHeight);
        SetScrollStepX(_rowHeight);
        SetVirtualWidth(width);
        // Setting the height may have cut the scroll position; only then is a second pass needed.
        if (GetScrollY() == scrollY)
            break;
    }
}

void OruTreeView::Update(int& line, int depth, float& width, const OruBaseUnknown_var& node,
                         const OruITreeViewModel_var& model) {
    if (!model)
        return;
    LineMeasurer measure(*this);
    // One row more than fits whole, for the partly visible one: height 100 with rows of 18 gives
    // 6.
    const int visible = static_cast<int>((GetHeight() + _rowHeight) / _rowHeight);
    OruTreeLineWalk walk(_lines, *_hidden, *_expandedSet, *_childrenCache, measure, visible);
    walk.Walk(line, depth, width, node, model.Get());
}

// Root and expansion ------------------------------------------------------------------------------

void OruTreeView::SetRoot(OruPathElement* path) {
    if (path == _root)
        return;
    // The view holds one reference to its root path, given back here or in the destructor.
    if (_root)
        _root->Release();
    _root = path;
    if (_root)
        _root->AddRef();
    // Empties the cache but leaves it on or off as it was, so children listed under the old root
    // are not used for the new one.
    _childrenCache->SetOn(_childrenCache->IsOn());
    Invalidate();
}

// Answers a 0-based window row. -1 only says that no line shows the node; it may still be in the
// tree, above or below the window or under a closed node.
int OruTreeView::FindLine(OruBaseUnknown* node) const {
    if (!node)
        return -1;
    // By identity, as OruIsSameObject, with the node's own asked once.
    OruBaseUnknown* identity = node->GetIdentity();
    for (int i = 1; i <= _lines.Size(); ++i) {
        OruBaseUnknown* shown = _lines[i].node.Get();
        if (shown && shown->GetIdentity() == identity)
            return i - 1;
    }
    return -1;
}

void OruTreeView::ExpansionChanged() {
    // Opening or closing a node shifts the rows of those after it, but the children lists of the
    // model stay the same, so only the row offsets are dropped.
    _childrenCache->ForgetLineCounts();
    Invalidate();
}

// Opens a node and, when it stands too low in the window, scrolls so that its children come into
// view. An empty node or one already open changes nothing.
void OruTreeView::Expand(const OruBaseUnknown_var& node) {
    OruBaseUnknown* identity = node ? GetStablePointer(node.Get()) : nullptr;
    // One probe of the set: the insert finds a node already open.
    if (!identity || !_expandedSet->Insert(identity))
        return;
    const int index = FindLine(node.Get());
    if (index >= 0) {
        if (_lines[index + 1].depth >= MaxDepth) {
            _expandedSet->Remove(identity); // beyond the depth limit: never opened
            return;
        }
        // Only a node on a line asks the model (the interface lookup is dear): expanding a whole
        // hierarchy before its next update goes by the expanded set alone. On the first line the
        // node and its first children always fit (p + min(n + 2, visible) - 1 <= visible for
        // p = 1), so its children are not listed just to be counted: a root of a million
        // children would list them twice in its first update.
        OruITreeViewModel_var model = index > 0 ? TreeModel() : OruITreeViewModel_var();
        if (model) {
            OruListValOruBaseUnknown_var children;
            model->GetChildren(node, children);
            const int n = children.Size();
            const int p = index + 1;
            const int visible = static_cast<int>(GetHeight() / _rowHeight);
            // The node, its n children and one more row should show, as far as the window allows.
            // With 10 visible rows, the node in row p = 8 and 5 children, k is 7; the last row
            // would be 14, so the view scrolls by 4.
            const int k = std::min(n + 2, visible);
            if (p + k - 1 > visible) {
                // The range has to grow first: the new scroll position may lie beyond the old one,
                // which does not count the new children yet.
                SetVirtualHeight(GetVirtualHeight() + static_cast<float>(n) * _rowHeight);
                SetScrollY(GetScrollY() + static_cast<float>(p + k - 1 - visible) * _rowHeight, 0);
            }
        }
    }
    ExpansionChanged();
}

void OruTreeView::Collapse(const OruBaseUnknown_var& node) {
    if (!IsExpanded(node))
        return;
    // Must be the same stable pointer that Expand inserted.
    _expandedSet->Remove(GetStablePointer(node.Get()));
    ExpansionChanged();
}

void OruTreeView::CollapseAll() {
    _expandedSet->RemoveAll();
    ExpansionChanged();
}

void OruTreeView::CollapseBranch(const OruBaseUnknown_var& node) {
    OruITreeViewModel_var model = TreeModel();
    // Without recursion, and each node once: deep chains and hierarchies that loop are safe.
    OruDynHashTable seen;
    OruListValOruBaseUnknown_var pending;
    pending.Append(node);
    while (pending.Size() > 0) {
        // The list serves as a stack, taken from its end. The copy keeps the node alive once its
        // entry is gone.
        OruBaseUnknown_var current = pending[pending.Size()];
        pending.Std().pop_back();
        if (!current || !seen.Insert(GetStablePointer(current.Get())))
            continue;
        Collapse(current);
        // Relies on GetChildren adding to the list it is given, since the nodes still waiting are
        // in it. Closed nodes are followed too, so nodes left open beneath them are closed as
        // well.
        if (model)
            model->GetChildren(current, pending);
    }
}

int OruTreeView::IsExpanded(const OruBaseUnknown_var& node) {
    return OruTreeLineWalk::IsExpanded(*_expandedSet, node.Get()) ? 1 : 0;
}

void OruTreeView::SetChildrenCache(int on) { _childrenCache->SetOn(on != 0); }

// Searches depth first through the model, whether nodes are open or not, and opens the ancestors
// of the target on the way back, the nearest first. The target itself is not opened. A target
// below the depth limit is not found, and a search that fails opens nothing.
bool OruTreeView::ExpandBranch(const OruBaseUnknown_var& from, const OruBaseUnknown_var& target,
                               int depth) {
    if (OruIsSameObject(from.Get(), target.Get()))
        return true;
    OruITreeViewModel_var model = TreeModel();
    if (!model || depth >= MaxDepth)
        return false;
    OruListValOruBaseUnknown_var children;
    model->GetChildren(from, children);
    for (int i = 1; i <= children.Size(); ++i) {
        if (ExpandBranch(children[i], target, depth + 1)) {
            if (!IsExpanded(from))
                Expand(from);
            return true;
        }
    }
    return false;
}

// Counts rows in display order through open nodes, the root being 0. Under a root with an open A
// of two children and then B, B gets 4. Once found is set the count stops, so index is the
// target's row; if it stays false, index means nothing.
void OruTreeView::IndexInTree(int& index, const OruBaseUnknown_var& node,
                              const OruBaseUnknown_var& target, bool& found, int depth) {
    if (OruIsSameObject(node.Get(), target.Get()))
        found = true;
    OruITreeViewModel_var model = TreeModel();
    // The same depth limit as in the walk, so the count agrees with the rows shown.
    if (found || !model || depth >= MaxDepth || !IsExpanded(node))
        return;
    OruListValOruBaseUnknown_var children;
    model->GetChildren(node, children);
    for (int i = 1; i <= children.Size() && !found; ++i) {
        ++index;
        IndexInTree(index, children[i], target, found, depth + 1);
    }
}

HRESULT OruTreeView::MakeVisibleGraph(const OruBaseUnknown_var& node) {
    if (!node || !_root || !_root->GetLeaf() || !TreeModel())
        return E_FAIL;
    OruBaseUnknown_var rootNode(_root->GetLeaf());
    // Opens all ancestors first: IndexInTree follows open nodes only and would not reach the
    // target otherwise.
    if (!ExpandBranch(rootNode, node, 0))
        return E_FAIL;
    int index = 0;
    bool found = false;
    IndexInTree(index, rootNode, node, found, 0);
    if (!found)
        return E_FAIL;
    index -= RootLineOffset();
    // The range must know the new expansions before the position is set within it.
    UpdateState();
    // When the content is wider than the view, the horizontal bar covers part of the height.
    float visibleHeight = static_cast<float>(GetHeight());
    if (GetVirtualWidth() > static_cast<float>(GetWidth()))
        visibleHeight -= static_cast<float>(BarThickness);
    // Puts the bottom of the node's row at half the visible height. Index 20 with rows of 18 and a
    // height of 180 gives 378 - 90 = 288. Rows near the top stop at 0.
    SetScrollY(std::max(0.0f, static_cast<float>(index + 1) * _rowHeight - visibleHeight * 0.5f),
               0);
    // Rebuilds the lines for the new position, so they can be used as soon as this returns.
    UpdateState();
    return S_OK;
}

// Finds the parent without asking the model, so it works only for nodes on a line or noted as
// ancestors above the window; others give an empty result.
OruBaseUnknown_var OruTreeView::GetParent(const OruBaseUnknown_var& node) {
    if (!node)
        return OruBaseUnknown_var();
    // Ancestors are stored by depth + 1, so the entry before a node's own is its parent.
    const int entry = _hidden->Find(node.Get());
    if (entry >= 0)
        return OruBaseUnknown_var(_hidden->Node(entry - 1));
    const int index = FindLine(node.Get());
    if (index < 0)
        return OruBaseUnknown_var();
    const int depth = _lines[index + 1].depth;
    // The parent is the nearest line above that is one level less deep; siblings and their
    // subtrees in between are passed over.
    for (int j = index - 1; j >= 0; --j) {
        const int d = _lines[j + 1].depth;
        if (d == depth - 1)
            return _lines[j + 1].node;
        if (d < depth - 1)
            break;
    }
    // The parent lies above the window. It has depth - 1 and so stands in entry depth: for a line
    // of depth 3, entry 3.
    if (depth < _hidden->Count())
        return OruBaseUnknown_var(_hidden->Node(depth));
    return OruBaseUnknown_var();
}

// Sizing and scrolling
// -------------------------------------------------------------------------------

void OruTreeView::OnAfterResized() {
    // Only a new height changes how many rows are walked; a new width needs no more than the
    // layout.
    if (GetHeight() != _lastHeight) {
        _lastHeight = GetHeight();
        Invalidate();
        OruViewBase::Update();
    }
    Layout();
}

void OruTreeView::OnScroll() {
    // A horizontal scroll leaves the same rows in the window, and Geometry reads the new offset by
    // itself.
    if (GetScrollY() != _lastScrollY) {
        _lastScrollY = GetScrollY();
        Invalidate();
    }
}

// While a scroll lasts, the walks repeat over the same nodes, so their children are cached;
// OnScrollStop drops them again.
void OruTreeView::OnScrollStart() { SetChildrenCache(1); }

void OruTreeView::OnScrollStop() { SetChildrenCache(0); }

// Model, viewer and device events
// ------------------------------------------------------------------

void OruTreeView::OnModelChange() {
    // The cached children come from the former model.
    _childrenCache->SetOn(_childrenCache->IsOn());
    FollowModel();
}

// Moves the update callback from the followed model to the current one, so the view is registered
// with one model at a time.
void OruTreeView::FollowModel() {
    if (auto* old = _followedModel.As<OruBaseUnknown>()) {
        OruIViewModel_var events(old);
        if (events && _modelUpdateCallbackId)
            events->UnRegisterUpdateEvent(this, _modelUpdateCallbackId);
    }
    // Cleared so that no old id is used for unregistering later when there is no new model.
    _modelUpdateCallbackId = 0;
    OruIViewModel_var model = GetModel();
    _followedModel = model.Get();
    // Children cached during a scroll are stale once the model changes.
    if (model)
        _modelUpdateCallbackId = model->RegisterUpdateEvent(
            this, [this](const OruCallbackInfo&) { _childrenCache->SetOn(_childrenCache->IsOn()); },
            nullptr);
}

void OruTreeView::SetViewer(OruVizViewer* viewer) {
    // The base takes the viewer first, as GetViewer is asked for it next.
    OruScrollableView::SetViewer(viewer);
    FollowDeviceEvents(GetViewer());
}

void OruTreeView::FollowDeviceEvents(OruVizViewer* viewer) {
    OruGraphicWindow* window = viewer ? viewer->GetSupport() : nullptr;
    // With the same window the existing callback stays; a second one would handle each device
    // action twice. A null viewer ends in no window, which is how the destructor unregisters.
    if (window == _deviceWindow.Get())
        return;
    if (_deviceWindow && _deviceCallbackId)
        RemoveCallback(_deviceWindow.Get(), _deviceCallbackId);
    _deviceCallbackId = 0;
    _deviceWindow = window;
    if (window)
        _deviceCallbackId =
            AddCallback(window, OruGraphicWindow::DEVICE_ACTION,
                        [this](const OruCallbackInfo& info) { OnDevice(info.notification); });
}

void OruTreeView::OnDevice(OruNotification* notification) { _input->Wheel(notification); }

HRESULT OruTreeView::OnDeviceAction(OruNotification* notification, unsigned& handled) {
    // The window's callback already brings these actions to OnDevice, so they are declined here
    // rather than handled twice.
    if (_deviceCallbackId)
        return E_NOTIMPL;
    return OruScrollableView::OnDeviceAction(notification, handled);
}

void OruTreeView::ChangeDrillSelection(const int& mode) { _input->DrillSelection(mode); }

// Pointer
// -------------------------------------------------------------------------------------------

HRESULT OruTreeView::AnalysePosition(float x, float y, OruBaseUnknown_var& node, int& onExpander,
                                     int& onIndent) {
    node = nullptr;
    onExpander = 0;
    onIndent = 0;
    if (GetVIDAdaptorFlag())
        y -= std::floor(GetScrollY() / _rowHeight) * _rowHeight;
    const float row = std::floor(y / _rowHeight);
    // Compared as floats before the cast, because converting a value out of int range is
    // undefined. The negated form also refuses a NaN.
    if (!(row >= 0 && row < static_cast<float>(_lines.Size())))
        return E_FAIL;
    const int line = static_cast<int>(row);
    float left = 0, top = 0;
    GetPosition(line, left, top, Expander);
    // Left of the expander the call succeeds with onIndent set and no node.
    if (x <= left) {
        onIndent = 1;
        return S_OK;
    }
    float iconX = 0;
    GetPosition(line, iconX, top, Icon);
    // Between expander and icon the node is reported too; without an expander on the line the spot
    // counts as indent.
    if (x < iconX) {
        if (_lines[line + 1].expander != 0)
            onExpander = 1;
        else
            onIndent = 1;
    }
    node = _lines[line + 1].node;
    return node ? S_OK : E_FAIL;
}

// Reports an object only for the icon, the label and what lies to their right. On an expander or
// indent the result is S_OK with an empty object, so callers must test both.
HRESULT OruTreeView::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    int onExpander = 0, onIndent = 0;
    HRESULT hr = AnalysePosition(x, y, object, onExpander, onIndent);
    if (hr != S_OK || onExpander || onIndent)
        object = nullptr;
    return hr;
}

void OruTreeView::OnClick(float x, float y) { _input->Click(x, y); }

void OruTreeView::OnDoubleClick(float x, float y) { _input->DoubleClick(x, y); }

void OruTreeView::OnDrag(float x, float y, float dx, float dy, int phase) {
    _input->Drag(x, y, dx, dy, phase);
}

void OruTreeView::FollowFocus() {
    // Only the look changes: a redraw, the lines stay.
    if (_painter->IsFocusLook() != HasPointerInside())
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
}

void OruTreeView::OnMoveOver(float x, float y) {
    FollowFocus();
    ChangeDrillSelection(2);
    OruScrollableView::OnMoveOver(x, y);
}

void OruTreeView::OnLeave() {
    FollowFocus();
    ChangeDrillSelection(3);
    OruScrollableView::OnLeave();
}

HRESULT OruTreeView::OnKeyboardAction(const OruKeybdEvent& event, unsigned& handled) {
    // handled is written only when a pressed key was used; a release leaves it alone, and the
    // result is S_OK in either case.
    if (event.IsPress() && _keyboard->Press(event))
        handled = 0;
    return S_OK;
}

OruUnicodeString OruTreeView::GetTooltip() {
    float x = 0, y = 0;
    OruBaseUnknown_var object;
    // The test for object covers expanders and indents, where AnalysePosition succeeds without
    // one.
    if (GetMousePosition(x, y) != S_OK || AnalysePosition(x, y, object) != S_OK || !object)
        return OruUnicodeString();
    OruIViewModel_var model = GetModel();
    OruITooltipViewModel_var tooltips(model.Get());
    // A model with tooltips has the last word, even if its text is empty; the label is used only
    // when it has no such interface.
    if (tooltips)
        return tooltips->GetTooltip(object, OruBaseUnknown_var());
    if (OruITreeViewModel_var tree = TreeModel())
        return tree->GetLabel(object);
    return OruUnicodeString();
}

// Drawing
// -------------------------------------------------------------------------------------------

void OruTreeView::UpdateColors() { _painter->UpdateColors(); }

void OruTreeView::DrawNodeText(int line, int highlight) { _painter->DrawNodeText(line, highlight); }

void OruTreeView::Paint() { _painter->Paint(); }

void OruTreeView::PaintForHighlight() { _painter->PaintForHighlight(); }

void OruTreeView::PaintForPick() { _painter->PaintForPick(); }
