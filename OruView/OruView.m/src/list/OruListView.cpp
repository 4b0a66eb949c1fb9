// The list view's construction, column model, metrics and state update. Painting is in
// OruListViewPaint.cpp, the pointer and the keys in OruListViewInput.cpp.
#include "OruListView.h"
#include "OruListViewLayout.h"
#include "OruListViewLooks.h"
#include "OruListViewMetrics.h"

#include "OruColumnModel.h"
#include "OruGetStaticIcon.h"
#include "OruIListViewModel.h"

#include "OruCharacterFont.h"
#include "OruPathElement.h"
#include "OruPixelImage.h"
#include "OruRecord.h"
#include "OruVidWidget.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cmath>

ORU_IMPLEMENT_CLASS(OruListView, OruScrollableView, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruListViewSortDefinitionNotification, ORUVIEW_FRAMEWORK);

namespace {
// The first list made while the host records marks the record with the list's level.
bool listLevelWritten = false;
} // namespace

// The looks, the layout and a column model exist as soon as the constructor returns, so the
// getters below can read _layout before the first update has run.
OruListView::OruListView(OruCommand* father, const char* name, int style)
    : OruScrollableView(father, name, style), _looks(std::make_unique<OruListViewLooks>()),
      _layout(std::make_unique<OruListViewLayout>()) {
    // Provisional metrics for an ascent of 12 and a text height of 14, which leaves a descent of
    // 2. UpdateLook replaces them with those of the font at each update.
    _layout->metrics = OruListViewMetrics::ForText(12, 14);
    _defaultFontHeight = OruListViewMetrics::DefaultFontHeight();
    // The list starts with the kind of column model that AddColumn and RemoveColumn accept.
    // SetColumnModel can put another kind, or none, in its place.
    _columnModel = OruAdopt(static_cast<OruIColumnModel*>(new OruColumnModel));
    _inAdaptor = GetVIDAdaptorFlag() != 0;
    if (IsCapture() && !listLevelWritten) {
        // Set before the record is looked up, so the attempt is made once per process even when
        // there is no main record.
        listLevelWritten = true;
        if (OruRecord* record = OruRecord::GetMain())
            record->SetSoftwareRecordLevel("OruListView", 1);
    }
}

// Defined here, where OruListViewLooks and OruListViewLayout are complete types, as deleting the
// two owned objects requires.
OruListView::~OruListView() = default;

OruNotification* OruListView::GetSortDefinitionNotification() {
    return OruOruListViewSortDefinitionNotification::Shared();
}

// Column model -----------------------------------------------------------------------------------

void OruListView::GetColumnModel(OruIColumnModel_var& model) const { model = _columnModel; }
void OruListView::SetColumnModel(const OruIColumnModel_var& model) { _columnModel = model; }

namespace {
// True for OruColumnModel and the classes derived from it, false for a null model.
bool IsOwnKindOfColumnModel(OruIColumnModel* model) {
    return model && model->GetIdentity()->IsAKindOf(OruColumnModel::ClassName());
}
} // namespace

// Adding and removing columns is limited to the list's own kind of model; with another kind the
// result is E_FAIL and that model is not touched. Widths, order and sorting are passed to whatever
// model is set.
HRESULT OruListView::AddColumn(const OruString& column, const OruUnicodeString& title, int width) {
    HRESULT hr = E_FAIL;
    if (IsOwnKindOfColumnModel(_columnModel))
        hr = _columnModel->AddColumn(column, title, width);
    Invalidate();
    return hr;
}

HRESULT OruListView::RemoveColumn(const OruString& column) {
    HRESULT hr = E_FAIL;
    if (IsOwnKindOfColumnModel(_columnModel))
        hr = _columnModel->RemoveColumn(column);
    Invalidate();
    return hr;
}

HRESULT OruListView::SetColumnWidth(const OruString& column, int width) {
    if (!_columnModel)
        return E_FAIL;
    HRESULT hr = _columnModel->SetColumnWidth(column, width);
    Invalidate();
    return hr;
}

// Without a column model the width is 0, so sums over columns need no special case.
int OruListView::GetColumnWidth(const OruString& column) const {
    return _columnModel ? _columnModel->GetColumnWidth(column) : 0;
}

HRESULT OruListView::GetColumnOrder(OruListValOruString& order) const {
    return _columnModel ? _columnModel->GetColumnOrder(order) : E_FAIL;
}

HRESULT OruListView::SetColumnOrder(const OruListValOruString& order) {
    return _columnModel ? _columnModel->SetColumnOrder(order) : E_FAIL;
}

HRESULT OruListView::GetSortDefinition(OruString& column, int& direction) const {
    return _columnModel ? _columnModel->GetSortDefinition(column, direction) : E_FAIL;
}

HRESULT OruListView::SetSortDefinition(const OruString& column, int direction) {
    return _columnModel ? _columnModel->SetSortDefinition(column, direction) : E_FAIL;
}

// Fills names with the column order, counted from 1. The list is emptied first, so without a model
// the caller gets no names instead of those left from an earlier call.
void OruListView::VisibleColumns(OruListValOruString& names) const {
    names.RemoveAll();
    if (_columnModel)
        _columnModel->GetColumnOrder(names);
}

// Models -----------------------------------------------------------------------------------------

OruIListViewModel_var OruListView::ListModel() const {
    // Takes the list facet of the view's general model. The result may be empty, and callers test
    // it before use.
    OruIViewModel_var model = GetModel();
    return OruIListViewModel_var(model.Get());
}

// Finds the container whose rows are listed: the focus path is set to its leaf, and the first
// element met on the way up is returned. Without a focus the result is an empty object, which is
// then handed to the model as the parent.
OruBaseUnknown_var OruListView::FocusParent() const {
    OruPathElement* focus = GetFocus();
    if (!focus)
        return OruBaseUnknown_var();
    focus->InitToLeafElement();
    return OruBaseUnknown_var(focus->NextFatherElement());
}

// Metrics ----------------------------------------------------------------------------------------

int OruListView::ListFontIndex() const {
    // UpdateLook measures the font at this index, so the row metrics follow the default font
    // height whenever that is positive.
    return _defaultFontHeight > 0 ? GetTextFontIndex(static_cast<float>(_defaultFontHeight))
                                  : GetTextFontIndex();
}

float OruListView::TitleSize() const { return static_cast<float>(_defaultFontHeight); }
float OruListView::GetRowHeight() const { return _layout->metrics.rowHeight; }
float OruListView::GetHeaderHeight() const { return _layout->metrics.headerHeight; }
float OruListView::GetIconSize() const { return _layout->metrics.iconSize; }
float OruListView::GetTextHeight() const { return _layout->metrics.textHeight; }

// Renews the metrics before anything is laid out; UpdateState calls this first because the scroll
// steps and the virtual sizes are computed from them. A missing font or a failed font entry
// selects the metrics made for that case.
void OruListView::UpdateLook() {
    float ascent = 0, descent = 0;
    OruCharacterFont* font = GetFont();
    if (font && font->GetEntry(ListFontIndex(), ascent, descent) == S_OK)
        _layout->metrics = OruListViewMetrics::ForText(ascent, ascent + descent);
    else
        _layout->metrics = OruListViewMetrics::WithoutFont();
    _looks->Reset(*this, HasPointerInside());
}

// State update -----------------------------------------------------------------------------------

void OruListView::FillLayoutInputs(OruListViewLayout& l, OruListValOruString& names) {
    // Copies the current columns, scroll and view size into l, which may be the list's own layout
    // or a copy made for a hit test. Without a column model names stays empty, so the loop below
    // never reaches the null model.
    VisibleColumns(names);
    l.widths.clear();
    for (const OruString& name : names)
        l.widths.push_back(_columnModel->GetColumnWidth(name));
    l.scrollX = GetScrollX();
    l.rowHeaders = _rowHeadersEnabled;
    l.inAdaptor = _inAdaptor;
    l.itemCount = _shown.itemCount;
    // The content area: the rows above a horizontal bar, the columns left of a vertical one.
    float cx = 0, cy = 0, cw = 0, ch = 0;
    GetContentArea(cx, cy, cw, ch);
    l.viewWidth = cw;
    l.viewHeight = ch;
    // Used when the list has no viewer to ask for its size.
    l.viewerWidth = 1280;
    if (OruVizViewer* viewer = GetViewer()) {
        int w = 0, h = 0;
        viewer->GetGraphicSize(w, h);
        l.viewerWidth = static_cast<float>(w);
    }
    // Read last: GetExactScrollY clamps against the virtual height of _layout. During an update l
    // is that same layout, so the item count and widths set above are already in it.
    l.scrollY = GetExactScrollY();
}

// Rebuilds everything painting and hit tests read: metrics, the window of row objects, the lines
// and the placed columns. Without a column model it returns at once and the former state stays.
void OruListView::UpdateState() {
    if (!_columnModel)
        return;
    UpdateLook();
    OruBaseUnknown_var parent = FocusParent();
    // The old window is dropped before the model is asked, so a list without a model ends with no
    // rows and a count of 0.
    _shown.objects.RemoveAll();
    _shown.lines.clear();
    _shown.itemCount = 0;
    OruIListViewModel_var model = ListModel();
    if (model)
        _shown.itemCount = model->GetItemCount(parent);
    OruListViewLayout& l = *_layout;
    FillLayoutInputs(l, _looks->names);
    // The sizes first, so that the rows fetched are those of the scroll the bars then allow.
    _updating = true;
    // One scroll step is one row height in both directions. OnScroll ignores what these four calls
    // raise, because _updating is set around them.
    SetScrollStepY(l.metrics.rowHeight);
    SetScrollStepX(l.metrics.rowHeight);
    SetVirtualHeight(static_cast<float>(l.VirtualHeight()));
    SetVirtualWidth(l.ContentWidth(HasStyle(StyleHeaderToRightEdge)));
    _updating = false;
    // Filled a second time because the new virtual sizes can change the content area and the
    // scroll that is allowed. Window() must work from the final values.
    FillLayoutInputs(l, _looks->names);
    OruListViewLayout::RowRange range = l.Window();
    _shown.firstRow = range.first;
    if (model)
        model->GetItems(parent, range.first, range.count, _shown.objects);
    for (int i = 1; i <= _shown.objects.Size(); ++i) {
        OruBaseUnknown* out = nullptr;
        // An object whose component has died answers no query: it takes no line.
        if (_shown.objects[i] &&
            _shown.objects[i]->QueryInterface(OruBaseUnknown::ClassId(), &out) == S_OK) {
            // The query was made only to see whether the object answers; the reference it handed
            // out is given back at once.
            out->Release();
            _shown.lines.push_back(i);
        }
    }
    _shown.visibleRowCount = l.VisibleRowCount(static_cast<int>(_shown.lines.size()));
    _looks->placed = l.PlaceColumns();
    // Sets the cursor to its own place again so that it is clamped to the new numbers of columns
    // and rows.
    SetCursor(_cursor.column, _cursor.row);
}

void OruListView::OnScroll() {
    // Sizes set inside UpdateState can raise a scroll of their own; handling it there would
    // disturb the update in progress.
    if (!_updating)
        OruScrollableView::OnScroll();
}

// Lets go of the row objects. The zero count makes SetCursor ask the model again, while firstRow
// and visibleRowCount keep their last values.
void OruListView::CleanupState() {
    _shown.objects.RemoveAll();
    _shown.lines.clear();
    _shown.itemCount = 0;
}

int OruListView::GetFirstRow() const { return _shown.firstRow; }

// Lines count from 0 and hold window positions that count from 1. A line outside the window gives
// an empty object.
OruBaseUnknown_var OruListView::ObjectOnLine(int line) const {
    if (line < 0 || line >= static_cast<int>(_shown.lines.size()))
        return OruBaseUnknown_var();
    return _shown.objects[_shown.lines[static_cast<size_t>(line)]];
}

int OruListView::LineOfWindowPosition(int position) const {
    auto it = std::lower_bound(_shown.lines.begin(), _shown.lines.end(), position);
    return it != _shown.lines.end() && *it == position ? static_cast<int>(it - _shown.lines.begin())
                                                       : -1;
}

void OruListView::SetRowHeadersEnabled(bool enabled) {
    _rowHeadersEnabled = enabled;
    Invalidate();
}

// Exact vertical scroll --------------------------------------------------------------------------

double OruListView::MaxScrollY() const {
    float cx = 0, cy = 0, cw = 0, ch = 0;
    GetContentArea(cx, cy, cw, ch);
    // Content shorter than the view gives 0: a virtual height of 300 in an area of 400 would
    // otherwise allow a scroll of -100.
    return std::max(0.0, _layout->VirtualHeight() - ch);
}

// Returns the scroll as a double, although the bars keep a float. _scroll.seen is the float last
// read from the bars; while it is unchanged the exact value stands, and a different one means the
// bars have moved. A float cannot hold 16777217, for example, and would give 16777216.
double OruListView::GetExactScrollY() {
    float seen = GetScrollY();
    if (seen != _scroll.seen) {
        // Moved by a bar or the wheel: the bar's value.
        _scroll.seen = seen;
        _scroll.y = seen;
    }
    // Clamped at each read, since the list or the view may have changed size since the value was
    // stored.
    _scroll.y = std::max(0.0, std::min(_scroll.y, MaxScrollY()));
    return _scroll.y;
}

void OruListView::SetExactScrollY(double y) { ScrollYTo(y); }

void OruListView::ScrollYTo(double y) {
    y = std::max(0.0, std::min(y, MaxScrollY()));
    // Read before SetScrollY, because afterwards the changed bar value would be taken for a move
    // by the user and overwrite the exact position.
    const double before = GetExactScrollY();
    SetScrollY(static_cast<float>(y), 0);
    // Reads back what the bars really stored, rounding included, so that the next GetExactScrollY
    // does not mistake this move for one of theirs.
    _scroll.seen = GetScrollY();
    _scroll.y = y;
    // Far down a long list two rows can share one float: the bars see no change then.
    if (y != before)
        Invalidate();
}

// Rows and headers in pixels ---------------------------------------------------------------------

HRESULT OruListView::GetRowPosition(int row, float& x, float& y, float& w, float& h) {
    // Takes row numbers as GetItemRow returns them, counted from 1. With a first row of 40, row 43
    // is window position 3. Rows outside the window and those without a line give E_FAIL and a
    // zero rectangle.
    x = y = w = h = 0;
    int line = LineOfWindowPosition(row - GetFirstRow());
    if (line < 0)
        return E_FAIL;
    _layout->LineRect(line, x, y, w, h);
    return S_OK;
}

// Looks only in the fetched window and compares stable pointers instead of the handles themselves.
// Position 3 with a first row of 40 gives 43, one more than the index counted from 0. An object
// that is not found gives -1.
int OruListView::GetItemRow(const OruBaseUnknown_var& object) {
    OruBaseUnknown* wanted = GetStablePointer(object);
    if (!wanted)
        return -1;
    for (int i = 1; i <= _shown.objects.Size(); ++i)
        if (GetStablePointer(_shown.objects[i]) == wanted)
            return GetFirstRow() + i;
    return -1;
}

void OruListView::GetColumnHeaderCoordsRelativeToAssociatedViewer(const OruString& column,
                                                                  DRECT& rect) {
    if (column.IsEmpty())
        return;
    Update();
    rect.width = GetColumnWidth(column);
    rect.height = static_cast<int>(_layout->metrics.rowHeight);
    // Adds up the widths of the columns before the wanted one: with widths 100, 80 and 60 the
    // third column starts at 180.
    double left = 0;
    OruListValOruString names;
    VisibleColumns(names);
    for (const OruString& name : names) {
        if (name == column)
            break;
        left += _columnModel->GetColumnWidth(name);
    }
    // Hosted in a widget: the widget's place in its viewer and the widget's own scroll.
    float tx = 0, ty = 0, scroll = 0;
    float density = GetDensity();
    // Only the nearest widget among the ancestors counts; without one the offsets stay 0.
    for (OruCommand* f = GetFather(); f; f = f->GetFather()) {
        if (auto* widget = dynamic_cast<OruVidWidget*>(f)) {
            widget->GetAbsoluteTranslation(tx, ty);
            tx *= density;
            ty *= density;
            if (_inAdaptor)
                scroll = GetScrollX() / density;
            break;
        }
    }
    rect.x = static_cast<int>(left + tx - scroll * density);
    rect.y = static_cast<int>(ty);
}

// Automatic width --------------------------------------------------------------------------------

void OruListView::AutoSizeColumn(const OruString& column) {
    // Sizes the column from the rows in the current window, not from all items of the model, so
    // the result depends on the scroll position. The width goes straight to the column model, and
    // the caller has to call Invalidate.
    OruIListViewModel_var model = ListModel();
    if (!model || !_columnModel)
        return;
    Update();
    const OruListViewMetrics& m = _layout->metrics;
    // Stays -1 unless the style asks for titles to be included, which keeps "no title" apart from
    // a title of width 0.
    float titleWidth = -1;
    bool sorted = false;
    if (HasStyle(StyleAutoSizeTitle)) {
        titleWidth = GetTextWidth(_columnModel->GetColumnTitle(column), TitleSize());
        OruString sortColumn;
        int direction = 0;
        _columnModel->GetSortDefinition(sortColumn, direction);
        sorted = sortColumn == column;
    }
    // One entry per row in both vectors, so that texts and icons stay paired; a missing icon
    // counts as 0.
    std::vector<float> texts, icons;
    for (const OruBaseUnknown_var& object : _shown.objects) {
        texts.push_back(GetTextWidth(model->GetLabel(object, column), m.textHeight));
        OruPixelImage* icon = OruGetStaticIcon(model->GetIcon(object, column),
                                               static_cast<int>(m.iconSize), GetViewerDensity());
        icons.push_back(icon ? static_cast<float>(icon->GetWidth()) : 0.0f);
    }
    _columnModel->SetColumnWidth(column, m.AutoColumnWidth(texts, icons, titleWidth, sorted));
}

void OruListView::AutoSizeColumns() {
    OruListValOruString names;
    VisibleColumns(names);
    for (const OruString& name : names)
        AutoSizeColumn(name);
}

// Hooks without behaviour here -------------------------------------------------------------------

int OruListView::IsQuickEditModeAndShiftPressed() { return 0; }
void OruListView::EndEditionContext() {}
int OruListView::GetLowlight() { return 1; }
HRESULT OruListView::GetIconHeaders(const OruString&, OruUnicodeString&) { return E_NOTIMPL; }
HRESULT OruListView::GetCellSelectedColor(const OruString&, int*, int*, int*, int*) {
    return E_FAIL;
}
