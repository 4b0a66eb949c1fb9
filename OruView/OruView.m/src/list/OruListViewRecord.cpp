// The list view's record and replay: the cells it records, their ids, the cells of ids and the
// events it replays.
#include "OruListCellRecordReplay.h"
#include "OruListView.h"

#include "OruICellSelectionController.h"
#include "OruIListViewContextController.h"
#include "OruIListViewRecordReplayModel.h"
#include "OruReplayDispatch.h"

#include "OruRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The "OruListView" level of the record being replayed: 0 for a record made before lists named
// their cells by position. Asked of the record at each use, so that a process replaying a second
// record reads that record's level.
int ReplayedListLevel() {
    int level = 0;
    OruRecord* record = OruRecord::GetMain();
    if (!record || record->GetSoftwareRecordLevel("OruListView", level) != S_OK)
        return 0;
    return level;
}

OruBaseUnknown_var Cell(const OruBaseUnknown_var& object, const OruString& column) {
    return OruAdopt<OruBaseUnknown>(new OruListCellRecordReplay(object, column));
}
} // namespace

HRESULT OruListView::Record(const char* event, const OruBaseUnknown_var& object, OruString column) {
    if (!IsCapture())
        return E_FAIL;
    if (event && std::strcmp(event, "OnMoveOver") == 0 &&
        GetStablePointer(object) == GetStablePointer(_lastRecordedObject))
        return E_FAIL;
    // A header's event (no row) leaves the row a pointer rests on, so that leaving the list after
    // a sort still records the pre-selection going away.
    if (object || std::strcmp(event ? event : "", "OnMoveOver") == 0)
        _lastRecordedObject = object;
    MarkRecordLevel();
    return OruScrollableView::Record(event, Cell(object, column));
}

void OruListView::GetReplayValues(const OruBaseUnknown_var& replayObject,
                                  OruBaseUnknown_var& object, OruString& column) {
    auto* cell = dynamic_cast<OruListCellRecordReplay*>(replayObject.Get());
    if (!cell && replayObject)
        cell = dynamic_cast<OruListCellRecordReplay*>(GetStablePointer(replayObject.Get()));
    if (cell) {
        object = cell->object;
        column = cell->column;
    } else {
        object = replayObject;
        column = OruString();
    }
}

OruUnicodeString OruListView::GetRecordId(const OruBaseUnknown_var& record) {
    if (!record)
        return OruUnicodeString();
    OruBaseUnknown_var object;
    OruString column;
    GetReplayValues(record, object, column);
    OruIListViewModel_var model = ListModel();
    if (OruIListViewRecordReplayModel_var ids{model.Get()})
        return ids->GetRecordId(object, column);
    OruListValOruString visible;
    VisibleColumns(visible);
    if (!model || !_columnModel || visible.Size() == 0)
        return OruUnicodeString();
    // A row event without a column (a row header's context) keeps its column empty, so that it
    // replays as a row's event and not as a cell's; a header event names its column.
    if (column.IsEmpty() && !object)
        column = visible[1];
    if (!object)
        return OruUnicodeString(("0&" + std::string(column.c_str())).c_str());
    const int count = model->GetItemCount(OruBaseUnknown_var());
    if (count == 0)
        return model->GetLabel(object, column);
    // The 1-based position among the top-level rows. A row on screen of a top-level list has its
    // position at hand; other rows are searched for in the model.
    OruBaseUnknown* wanted = GetStablePointer(object);
    int position = FocusParent() ? 0 : std::max(GetItemRow(object), 0);
    if (!position) {
        OruListValOruBaseUnknown_var rows;
        model->GetItems(OruBaseUnknown_var(), 0, count, rows);
        for (int i = 1; i <= rows.Size() && !position; ++i)
            if (GetStablePointer(rows[i]) == wanted)
                position = i;
    }
    std::string id = position ? std::to_string(position) : std::string();
    id += "&";
    id += column.c_str();
    return OruUnicodeString(id.c_str());
}

OruBaseUnknown_var OruListView::GetReplayObject(const OruUnicodeString& id) {
    OruIListViewModel_var model = ListModel();
    if (OruIListViewRecordReplayModel_var ids{model.Get()}) {
        OruBaseUnknown_var object;
        OruString column;
        ids->GetReplayObject(id, object, column);
        return Cell(object, column);
    }
    if (!model || !_columnModel)
        return OruBaseUnknown_var();
    const std::string text = id.ToUTF8();
    const size_t cut = text.find('&');
    if ((IsReplay() && ReplayedListLevel() == 0) || cut == std::string::npos) {
        // An old record names a row by the label of its first visible column, among the rows on
        // screen.
        Update();
        OruListValOruString visible;
        VisibleColumns(visible);
        if (visible.Size() == 0)
            return OruBaseUnknown_var();
        for (int i = 1; i <= _shown.objects.Size(); ++i)
            if (_shown.objects[i] && model->GetLabel(_shown.objects[i], visible[1]) == id)
                return Cell(_shown.objects[i], visible[1]);
        return OruBaseUnknown_var();
    }
    const std::string row = text.substr(0, cut);
    const OruString column(text.substr(cut + 1).c_str());
    if (row == "0")
        return Cell(OruBaseUnknown_var(), column);
    const int count = model->GetItemCount(OruBaseUnknown_var());
    if (count <= 0)
        return OruBaseUnknown_var();
    int position = 0;
    OruBaseUnknown_var object;
    if (std::sscanf(row.c_str(), "%d", &position) == 1 && position >= 1 && position <= count) {
        OruListValOruBaseUnknown_var rows;
        if (model->GetItems(OruBaseUnknown_var(), position - 1, 1, rows) == S_OK &&
            rows.Size() >= 1)
            object = rows[1];
    }
    return Cell(object, column);
}

HRESULT OruListView::Replay(const char* event, const OruBaseUnknown_var& record) {
    OruBaseUnknown_var object;
    OruString column;
    GetReplayValues(record, object, column);
    auto cells = [this] { return OruICellSelectionController_var(GetController().Get()); };
    return OruReplayDispatch::Standard(*this)
        .On("OnSelect",
            [this, &column, cells](const OruBaseUnknown_var& row) {
                if (OruICellSelectionController_var cell = cells())
                    cell->OnSelect(row, column);
                else if (OruIViewController_var controller = GetController())
                    controller->OnSelect(row);
            })
        .On("OnActivate", OruReplayDispatch::Activate(*this))
        .On("OnMoveOver",
            [this, &column, cells](const OruBaseUnknown_var& row) {
                if (OruICellSelectionController_var cell = cells())
                    cell->OnMoveOver(row, column);
                else if (OruIViewController_var controller = GetController())
                    controller->OnMoveOver(row);
            })
        .On("OnRightClick",
            [this, &column](const OruBaseUnknown_var& row) {
                OruIViewController_var controller = GetController();
                OruIListViewContextController_var context(controller.Get());
                if (!context) {
                    if (controller)
                        controller->OnContext(row);
                } else if (row && !column.IsEmpty()) {
                    context->OnCellContext(row, column);
                } else if (!column.IsEmpty()) {
                    context->OnColHeaderContext(column);
                } else if (row) {
                    context->OnRowHeaderContext(row);
                }
            })
        .On("OnSort", [this, &column](const OruBaseUnknown_var&) { ToggleSort(column); })
        .Run(event, object);
}

OruPathElement* OruListView::CreateObjectPath() {
    OruString column;
    OruBaseUnknown_var object;
    if (IsReplay())
        GetReplayValues(TakeReplayObject(), object, column);
    else
        GetCursor(column, object);
    return CreateObjectPath(object);
}
