#include "OruListPageModel.h"

#include "OruIListViewCtxMenuModel.h"
#include "OruRemotePushItem.h"

#include <chrono>

ORU_IMPLEMENT_CLASS(OruListPageModel, OruSampleListModel, "OruGallery");
ORU_DECLARE_DELEGATION(OruListPageModel, OruIListViewCtxMenuModel,
                       OruIListViewCtxMenuModelDelegate<OruListPageModel>);

namespace {
// An entry of the model that runs action when chosen; the item holds the action.
void AddEntry(OruDialog* menu, const char* name, const std::string& title,
              std::function<void()> action) {
    auto* item = new OruRemotePushItem(menu, name);
    item->SetTitle(OruUnicodeString(title.c_str()));
    item->RegisterItemActivatedEvent(item, [action](const OruCallbackInfo&) { action(); });
}
} // namespace

HRESULT OruListPageModel::Sort(const OruString& column, int direction) {
    const auto start = std::chrono::steady_clock::now();
    HRESULT hr = OruSampleListModel::Sort(column, direction);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
    if (hr == S_OK)
        _lastSort = "Sorted on " + column.Std() + (direction ? ", descending" : ", ascending") +
                    ", in " + std::to_string(ms) + " ms";
    if (sorted)
        sorted();
    return hr;
}

void OruListPageModel::Tell(const std::string& text) {
    if (told)
        told(text);
}

HRESULT OruListPageModel::FillColumnHeaderMenu(const OruString& column, OruDialog*& menu) {
    OruBaseUnknown_WR self(this);
    const std::string text = "Column " + column.Std();
    AddEntry(menu, "ListPageTellColumn", "Tell the Column's Name", [self, text] {
        if (auto* model = self.As<OruListPageModel>())
            model->Tell(text);
    });
    return S_OK;
}

HRESULT OruListPageModel::FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu) {
    OruBaseUnknown_WR self(this);
    const std::string name = GetLabel(obj, "Name").ToUTF8();
    AddEntry(menu, "ListPageTellRow", "Tell the Row's Name", [self, name] {
        if (auto* model = self.As<OruListPageModel>())
            model->Tell("Row " + name);
    });
    return S_OK;
}

HRESULT OruListPageModel::FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column,
                                       OruDialog*& menu) {
    OruBaseUnknown_WR self(this);
    const std::string text = column.Std() + " of " + GetLabel(obj, "Name").ToUTF8() + ": " +
                             GetLabel(obj, column).ToUTF8();
    AddEntry(menu, "ListPageTellCell", "Tell the Cell's Text", [self, text] {
        if (auto* model = self.As<OruListPageModel>())
            model->Tell(text);
    });
    return S_OK;
}
