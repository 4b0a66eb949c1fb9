// The list view's pointer and keys: hit tests, the keyboard cursor, selection, activation, context
// clicks, sorting on a header, resizing and auto-sizing columns, pointer shapes.
#include "OruListView.h"
#include "OruListViewKeys.h"
#include "OruListViewLayout.h"
#include "OruListViewLooks.h"

#include "OruICellSelectionController.h"
#include "OruIListViewContextController.h"
#include "OruIListViewModel.h"

#include "OruHostCodes.h"
#include "OruKeybdEvent.h"
#include "OruPathElement.h"
#include "OruVizViewer.h"

#include <algorithm>

// Hit tests --------------------------------------------------------------------------------------

HRESULT OruListView::AnalysePosition(float x, float y, OruBaseUnknown_var& object,
                                     OruString& column, int& inHeader, int& onSeparator,
                                     int& inRowHeader) {
    // The full hit test behind the shorter forms below. E_FAIL means nothing was hit, and object
    // and column come back empty. Over a header the result is S_OK with the column set, but object
    // is left as the caller passed it.
    inHeader = onSeparator = 0;
    inRowHeader = _rowHeadersEnabled && x < _layout->rowHeaderWidth ? 1 : 0;
    if (!_columnModel) {
        object = nullptr;
        column = OruString();
        return E_FAIL;
    }
    // The rows on screen, and the columns as they are now (painting keeps those of the update).
    Update();
    // Works on a copy with fresh inputs, so the layout that painting uses is not altered by a hit
    // test.
    OruListViewLayout l = *_layout;
    OruListValOruString names;
    FillLayoutInputs(l, names);
    OruListViewLayout::Hit hit = l.HitTest(x, y, static_cast<int>(_shown.lines.size()));
    if (!hit.found) {
        object = nullptr;
        column = OruString();
        return E_FAIL;
    }
    // Hit columns count from 0 and the names from 1.
    column = names[hit.column + 1];
    onSeparator = hit.onSeparator ? 1 : 0;
    if (hit.inHeader) {
        inHeader = 1;
        return S_OK;
    }
    object = ObjectOnLine(hit.line);
    return S_OK;
}

HRESULT OruListView::AnalysePosition(float x, float y, OruBaseUnknown_var& object,
                                     OruString& column, int& inHeader, int& onSeparator) {
    int inRowHeader = 0;
    return AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader);
}

// The form for callers that want only cell objects. Over a header or separator the result is still
// S_OK but the object is empty, so test the object and not the result alone.
HRESULT OruListView::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    OruString column;
    int inHeader = 0, onSeparator = 0;
    HRESULT hr = AnalysePosition(x, y, object, column, inHeader, onSeparator);
    if (hr != S_OK || inHeader || onSeparator)
        object = nullptr;
    return hr;
}

HRESULT OruListView::AnalysePosition(float x, float y, int& column, int& row) {
    // Both stay -1 without a column model, and the result is S_OK even then.
    column = row = -1;
    if (!_columnModel)
        return S_OK;
    Update();
    OruListViewLayout l = *_layout;
    OruListValOruString names;
    FillLayoutInputs(l, names);
    l.CellAt(x, y, column, row);
    return S_OK;
}

// Cursor -----------------------------------------------------------------------------------------

HRESULT OruListView::SetCursor(int column, int row) {
    if (!_columnModel)
        return E_FAIL;
    OruListValOruString names;
    VisibleColumns(names);
    const int columns = names.Size();
    // The count is missing before the first update and after CleanupState, and the clamp below
    // needs it.
    if (_shown.itemCount < 1) {
        if (OruIListViewModel_var model = ListModel())
            _shown.itemCount = model->GetItemCount(OruBaseUnknown_var());
    }
    // The upper limit is applied last on purpose: an empty list has limit -1, and the cursor
    // becomes -1, which GetCursor reads as no cell. std::clamp would be undefined with such
    // crossed limits.
    _cursor.column = std::min(std::max(column, 0), columns - 1);
    _cursor.row = std::min(std::max(row, 0), _shown.itemCount - 1);
    return S_OK;
}

void OruListView::GetCursorPosition(int& column, int& row) const {
    column = _cursor.column;
    row = _cursor.row;
}

// Without a cursor the result is S_OK and both outputs are empty. A cursor row outside the fetched
// window gives E_FAIL with the column already filled in, so callers that have just scrolled must
// call Update first.
HRESULT OruListView::GetCursor(OruString& column, OruBaseUnknown_var& object) {
    column = OruString();
    object = nullptr;
    if (_cursor.column < 0 || _cursor.row < 0 || !_columnModel)
        return S_OK;
    OruListValOruString names;
    VisibleColumns(names);
    if (_cursor.column < names.Size())
        column = names[_cursor.column + 1];
    // With first row 40 and cursor row 42 the window position is 3.
    const int position = _cursor.row - _shown.firstRow + 1;
    if (position < 1 || position > _shown.objects.Size())
        return E_FAIL;
    object = _shown.objects[position];
    return S_OK;
}

// Scrolls as far as needed to bring the cell into view. The column is handled before the row is
// checked, so a row out of range still scrolls sideways and then returns E_FAIL.
HRESULT OruListView::ShowCell(int column, int row) {
    if (column < 0 || !_columnModel)
        return E_FAIL;
    OruListValOruString names;
    VisibleColumns(names);
    if (column >= names.Size())
        return E_FAIL;
    // Horizontally in the bar's own position (GetScrollX adds a left bar's width). A scroll
    // drops the window: the sizes are taken first.
    OruListViewLayout l = *_layout;
    l.scrollX = GetHorizontalScrollPosition();
    // Copied before SetScrollX, which can lead to the count being cleared.
    const int itemCount = _shown.itemCount;
    double x = 0;
    if (l.ScrollXToShow(column, x))
        SetScrollX(static_cast<float>(x), 0);
    if (row < 0 || row >= itemCount)
        return E_FAIL;
    l.scrollY = GetExactScrollY();
    double y = 0;
    // visibleRowCount can still be used after the sideways scroll, since CleanupState does not
    // reset it.
    if (l.ScrollYToShow(row, _shown.visibleRowCount, y))
        ScrollYTo(y);
    return S_OK;
}

bool OruListView::IsKeyCursorCell(int row, const OruString& column) const {
    // The last selected cell takes precedence over _cursor, because _cursor follows the pointer in
    // OnMoveOver. Only when nothing is saved does the cursor itself decide.
    if (_saved.row != -1)
        return row == _saved.row && column == _saved.column;
    const OruListValOruString& names = _looks->names;
    return row == _cursor.row && _cursor.column >= 0 && _cursor.column < names.Size() &&
           names[_cursor.column + 1] == column;
}

HRESULT OruListView::DecalToPosition(const int& dColumn, const int& dRow) {
    return MoveCursor(dColumn, dRow, 0, 0);
}

// Moves by a number of cells or to an edge: an edge of -1 goes to the first, 1 to the last, and 0
// uses the delta. The cell reached is scrolled into view and selected.
HRESULT OruListView::MoveCursor(int dColumn, long long dRow, int columnEdge, int rowEdge) {
    OruListValOruString names;
    VisibleColumns(names);
    if (_saved.row != -1) {
        // From the last selected cell and its scroll position.
        int column = names.Locate(_saved.column) - 1;
        // The pointer may have moved _cursor and the wheel the scroll since the last selection;
        // keys continue from the selected cell, not from where the pointer is.
        ScrollYTo(_saved.scrollY);
        SetCursor(column, _saved.row);
    }
    // Calculated in 64 bits because a page move multiplies rows. The result may lie outside the
    // list: row 95 plus 20 of 100 gives 115, which SetCursor brings back to 99.
    auto target = [](int edge, long long from, long long delta, int count) {
        return edge < 0 ? 0LL : edge > 0 ? static_cast<long long>(count) - 1 : from + delta;
    };
    const long long toColumn = target(columnEdge, _cursor.column, dColumn, names.Size());
    const long long toRow = target(rowEdge, _cursor.row, dRow, _shown.itemCount);
    // Narrows to int without wrapping. A move from row 3 by -10 gives -7, then -1 here, and
    // SetCursor makes it 0.
    auto clamp = [](long long v) {
        return static_cast<int>(std::max<long long>(-1, std::min<long long>(v, 0x7FFFFFFF)));
    };
    // The order matters: the cursor is clamped, the cell scrolled into view, and Update fetches
    // the new window. Before that GetCursor might not find the row's object.
    SetCursor(clamp(toColumn), clamp(toRow));
    ShowCell(_cursor.column, _cursor.row);
    Update();
    OruString column;
    OruBaseUnknown_var object;
    if (GetCursor(column, object) == S_OK && object)
        SelectCell(object, column);
    return S_OK;
}

// Controller calls -------------------------------------------------------------------------------

void OruListView::RecordCell(const char* event, const OruBaseUnknown_var& object,
                             const OruString& column) {
    // FIXME: the column goes into the record with the list's own record ids; until then the
    // view base records the object alone.
    (void)column;
    Record(event, object);
}

// Remembers the cell and its scroll position as the start for the next key move, before the
// controller is told and can react.
void OruListView::SelectCell(const OruBaseUnknown_var& object, const OruString& column) {
    _saved.column = column;
    _saved.scrollY = GetExactScrollY();
    int position = 0;
    OruBaseUnknown* wanted = GetStablePointer(object);
    for (int i = 1; i <= _shown.objects.Size() && !position; ++i)
        if (GetStablePointer(_shown.objects[i]) == wanted)
            position = i;
    // Counted from 0, like _cursor.row: first row 40 and position 3 give 42. An object outside the
    // window gives -1, which IsKeyCursorCell and MoveCursor read as nothing saved.
    _saved.row = position ? _shown.firstRow + position - 1 : -1;
    OruIViewController_var controller = GetController();
    OruICellSelectionController_var cells(controller.Get());
    RecordCell("OnSelect", object, cells ? column : OruString());
    // A controller with the cell facet learns the column as well; any other gets the object alone,
    // and the record then carries no column.
    if (cells)
        cells->OnSelect(object, column);
    else if (controller)
        controller->OnSelect(object);
}

void OruListView::ActivateCell(const OruBaseUnknown_var& object, const OruString& column) {
    RecordCell("OnActivate", object, column);
    if (OruIViewController_var controller = GetController())
        controller->OnActivate(object);
}

// Activates the cursor cell. Nothing happens when its row lies outside the fetched window, because
// GetCursor then fails.
void OruListView::ActivateCellForEdit() {
    OruString column;
    OruBaseUnknown_var object;
    if (GetCursor(column, object) != S_OK)
        return;
    RecordCell("OnActivate", object, column);
    if (OruIViewController_var controller = GetController())
        controller->OnActivate(object);
}

void OruListView::ToggleSort(const OruString& column) {
    if (!_columnModel || !ListModel())
        return;
    OruString current;
    int direction = 0;
    _columnModel->GetSortDefinition(current, direction);
    // A second click on the sorted column turns direction 0 into 1 and back.
    if (column == current)
        direction = direction ? 0 : 1;
    // Stored before AfterToggleSort, so that a receiver of the notification already reads the new
    // definition.
    _columnModel->SetSortDefinition(column, direction);
    AfterToggleSort(column, direction);
    Invalidate();
}

void OruListView::AfterToggleSort(const OruString& column, const int& direction) {
    OruIListViewModel_var model = ListModel();
    if (!model)
        return;
    // Sent before the model sorts: receivers see the new definition while the rows still have
    // their old order.
    SendNotification(this, GetSortDefinitionNotification());
    model->Sort(column, direction);
}

// Pointer ----------------------------------------------------------------------------------------

void OruListView::ToContent(float& x, float& y) {
    // Changes x and y in place, so it must run once per event. Only a list in an adaptor needs it;
    // the scroll is cut to whole pixels before it is subtracted.
    if (_inAdaptor) {
        y -= static_cast<int>(GetScrollY());
        x -= static_cast<int>(GetScrollX());
    }
}

void OruListView::OnClick(float x, float y) {
    ToContent(x, y);
    int col = -1, row = -1;
    if (AnalysePosition(x, y, col, row) == S_OK)
        SetCursor(col, row);
    OruBaseUnknown_var object;
    OruString column;
    int inHeader = 0, onSeparator = 0, inRowHeader = 0;
    if (AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader) != S_OK)
        return;
    if (inHeader) {
        // Sorting needs a hit inside the header, away from separators and the row header corner,
        // and the style that allows it. Header clicks never reach the selection below.
        if (!onSeparator && !inRowHeader && HasStyle(StyleSortOnHeaderClick)) {
            ToggleSort(column);
            RecordCell("OnSort", OruBaseUnknown_var(), column);
        }
        return;
    }
    if (object)
        SelectCell(object, column);
}

void OruListView::OnDoubleClick(float x, float y) {
    ToContent(x, y);
    // Character 13 is the carriage return, set before the activation just as OnKey stores its key
    // first.
    _editKey.charCode = 13;
    OruBaseUnknown_var object;
    OruString column;
    int inHeader = 0, onSeparator = 0, inRowHeader = 0;
    if (AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader) != S_OK)
        return;
    // A row activates its cell; a separator fits the column's width to its contents.
    // AutoSizeColumn does not redraw, hence the Invalidate.
    if (object && !inHeader && !inRowHeader && GetController()) {
        ActivateCell(object, column);
    } else if (onSeparator && !inRowHeader && ListModel()) {
        AutoSizeColumn(column);
        Invalidate();
    }
}

void OruListView::OnRightClick(float x, float y) {
    OruIViewController_var controller = GetController();
    if (!controller)
        return;
    OruIListViewContextController_var context(controller.Get());
    if (!context) {
        // Passed on before ToContent, so the base class gets the coordinates as they arrived.
        OruScrollableView::OnRightClick(x, y);
        return;
    }
    ToContent(x, y);
    OruBaseUnknown_var object;
    OruString column;
    int inHeader = 0, onSeparator = 0, inRowHeader = 0;
    if (AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader) != S_OK ||
        onSeparator)
        return;
    // The menu depends on the place: a header reports its column, a row header its object, and a
    // cell both. Separators have already been left out.
    if (inHeader) {
        RecordCell("OnRightClick", OruBaseUnknown_var(), column);
        context->OnColHeaderContext(column);
    } else if (inRowHeader) {
        RecordCell("OnRightClick", object, OruString());
        context->OnRowHeaderContext(object);
    } else if (object && !column.IsEmpty()) {
        RecordCell("OnRightClick", object, column);
        context->OnCellContext(object, column);
    }
}

void OruListView::OnDrag(float x, float y, float dx, float, int phase) {
    ToContent(x, y);
    // Phase 1 starts a drag, 0 continues it and -1 ends it. Only a start on a header separator
    // sets _resize.column; while that is empty, moves do nothing.
    if (phase == 1) {
        OruBaseUnknown_var object;
        OruString column;
        int inHeader = 0, onSeparator = 0;
        if (AnalysePosition(x, y, object, column, inHeader, onSeparator) == S_OK && inHeader &&
            onSeparator) {
            _resize.column = column;
            _resize.startWidth = GetColumnWidth(column);
        }
    } else if (phase == 0) {
        if (_resize.column.IsEmpty() || !_columnModel)
            return;
        // A column cannot be dragged narrower than two row heights. With a start width of 120, dx
        // of -90 and rows of 20, the result is 40 and not 30. The start width is never changed
        // during the drag, so dx counts from its beginning.
        const int least = 2 * static_cast<int>(_layout->metrics.rowHeight);
        _columnModel->SetColumnWidth(_resize.column,
                                     std::max(static_cast<int>(_resize.startWidth + dx), least));
        Invalidate();
    } else if (phase == -1) {
        _resize.column = OruString();
    }
}

void OruListView::ReportMoveOver(const OruBaseUnknown_var& object, const OruString& column) {
    OruIViewController_var controller = GetController();
    if (HasStyle(StyleNoMoveReport) || !controller)
        return;
    OruICellSelectionController_var cells(controller.Get());
    // Remembers whether the last report named a row, which ReportNoRow uses.
    _hover.onRow = object ? true : false;
    RecordCell("OnMoveOver", object, cells ? column : OruString());
    if (cells)
        cells->OnMoveOver(object, column);
    else
        controller->OnMoveOver(object);
}

// Reports an empty object once when the pointer leaves the rows; further moves over empty space or
// headers stay silent.
void OruListView::ReportNoRow() {
    if (_hover.onRow)
        ReportMoveOver(OruBaseUnknown_var(), OruString());
}

void OruListView::FollowFocus() {
    // Only the look changes: a redraw, the rows stay.
    if (_looks->focused != HasPointerInside())
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
}

void OruListView::OnMoveOver(float x, float y) {
    FollowFocus();
    ToContent(x, y);
    int col = -1, row = -1;
    // The cursor follows the pointer, which is why SelectCell keeps the selected cell separately
    // in _saved.
    if (AnalysePosition(x, y, col, row) == S_OK)
        SetCursor(col, row);
    OruVizViewer* viewer = GetViewer();
    OruBaseUnknown_var object;
    OruString column;
    int inHeader = 0, onSeparator = 0, inRowHeader = 0;
    if (AnalysePosition(x, y, object, column, inHeader, onSeparator, inRowHeader) != S_OK) {
        // Right of the columns or below the rows: nothing is under the pointer any more.
        ReportNoRow();
        if (viewer)
            viewer->ResetCursor();
        return;
    }
    if (!inHeader && !inRowHeader) {
        if (viewer)
            viewer->SetCursor(OruPointerShape::Cell);
        ReportMoveOver(object, column);
        return;
    }
    ReportNoRow();
    if (viewer)
        viewer->SetCursor(inHeader && onSeparator && !inRowHeader
                              ? OruPointerShape::ResizeHorizontal
                              : OruPointerShape::Header);
}

void OruListView::OnLeave() {
    FollowFocus();
    // A replay reports nothing here. Otherwise the empty report goes out even if the last one was
    // empty too, unlike in ReportNoRow.
    if (IsReplay())
        return;
    ReportMoveOver(OruBaseUnknown_var(), OruString());
}

void OruListView::OnRepeatClick(float, float) {}

// Keys and wheel ---------------------------------------------------------------------------------

void OruListView::OnKey(const OruKeybdEvent& event) {
    if (!event.IsPress())
        return;
    OruListViewKeys::Effect effect =
        OruListViewKeys::ForKey(event.GetKeyCode(), event.GetKeyCodeType(), event.GetModifier());
    if (effect.action == OruListViewKeys::Move) {
        // A page is the rows shown whole: the last window row may be cut by the bottom edge.
        const long long page = std::max(1, _shown.visibleRowCount - 1);
        auto edge = [](OruListViewKeys::Edge e) {
            return e == OruListViewKeys::First ? -1 : e == OruListViewKeys::Last ? 1 : 0;
        };
        // With 12 visible rows a page is 11, so a dPage of 1 moves 11 rows down. The minimum of 1
        // keeps the page keys working in a very low view.
        MoveCursor(effect.dCol, effect.dRow + effect.dPage * page, edge(effect.column),
                   edge(effect.row));
    } else if (effect.action == OruListViewKeys::Activate) {
        // The key is stored before the activation, so it is already in place when the controller
        // is called.
        _editKey.charCode = event.GetCharCode();
        _editKey.keyCodeType = event.GetKeyCodeType();
        ActivateCellForEdit();
    }
}

HRESULT OruListView::OnKeyboardAction(const OruKeybdEvent& event, unsigned& handled) {
    // Character keys are taken too: typing over the list starts editing the cursor cell.
    if (event.IsPress() &&
        OruListViewKeys::ForKey(event.GetKeyCode(), event.GetKeyCodeType(), event.GetModifier())
                .action != OruListViewKeys::Nothing) {
        // Set only for keys that have an effect in the list; for the others handled keeps the
        // caller's value.
        handled = 0;
        OnKey(event);
    }
    return S_OK;
}

void OruListView::ScrollDownBy(float pixels) {
    // The bars scroll in floats; the list moves its exact position.
    ScrollYTo(GetExactScrollY() + static_cast<double>(pixels));
}

// Object paths -----------------------------------------------------------------------------------

OruPathElement* OruListView::CreateObjectPath() {
    // A replay uses the base class's path. Otherwise the path is made for the cursor's object,
    // which GetCursor leaves empty when there is none in the window.
    if (IsReplay())
        return OruScrollableView::CreateObjectPath();
    OruString column;
    OruBaseUnknown_var object;
    GetCursor(column, object);
    return CreateObjectPath(object);
}
