/*
 * Times the sorts of the sample list and adds context menu entries that tell names and cell texts.
 * Sort leaves a sentence about its cost and then calls sorted. Each Fill method adds one entry
 * through AddTellEntry, and choosing the entry hands its text to told. Either callback may be left
 * unset, and is then skipped.
 */
#include "OruListPageModel.h"

#include "OruIListViewCtxMenuModel.h"
#include "OruRemotePushItem.h"

#include <chrono>

ORU_IMPLEMENT_CLASS(OruListPageModel, OruSampleListModel, "OruGallery");
ORU_DECLARE_DELEGATION(OruListPageModel, OruIListViewCtxMenuModel,
                       OruIListViewCtxMenuModelDelegate<OruListPageModel>);

HRESULT OruListPageModel::Sort(const OruString& column, int direction) {
    // A steady clock is used so that a change of the system time during a long sort cannot distort
    // the measure.
    const auto start = std::chrono::steady_clock::now();
    HRESULT hr = OruSampleListModel::Sort(column, direction);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    if (hr == S_OK)
        _lastSort = "Sorted on " + column.Std() + (direction ? ", descending" : ", ascending") +
                    ", in " + std::to_string(ms) + " ms";
    // Called whatever hr is; after a failed sort the listener still finds the text of the last
    // successful one.
    if (sorted)
        sorted();
    return hr;
}

void OruListPageModel::Tell(const std::string& text) {
    if (told)
        told(text);
}

void OruListPageModel::AddTellEntry(OruDialog* menu, const char* name, const char* title,
                                    const std::string& text) {
    // The item holds the action, which may outlive the model.
    OruBaseUnknown_WR self(this);
    auto* item = new OruRemotePushItem(menu, name);
    item->SetTitle(OruUnicodeString(title));
    // The action keeps its own copy of text, made when the menu was filled, so it tells the cell
    // as it was then even if the model has changed since. Once the model is gone the entry does
    // nothing.
    item->RegisterItemActivatedEvent(item, [self, text](const OruCallbackInfo&) {
        if (auto* model = self.As<OruListPageModel>())
            model->Tell(text);
    });
}

HRESULT OruListPageModel::FillColumnHeaderMenu(const OruString& column, OruDialog*& menu) {
    AddTellEntry(menu, "ListPageTellColumn", "Tell the Column's Name", "Column " + column.Std());
    return S_OK;
}

HRESULT OruListPageModel::FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu) {
    AddTellEntry(menu, "ListPageTellRow", "Tell the Row's Name",
                 "Row " + GetLabel(obj, "Name").ToUTF8());
    return S_OK;
}

// For a row named "Bolt" whose "Size" cell shows 12, the entry tells "Size of Bolt: 12".
HRESULT OruListPageModel::FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column,
                                       OruDialog*& menu) {
    AddTellEntry(menu, "ListPageTellCell", "Tell the Cell's Text",
                 column.Std() + " of " + GetLabel(obj, "Name").ToUTF8() + ": " +
                     GetLabel(obj, column).ToUTF8());
    return S_OK;
}
