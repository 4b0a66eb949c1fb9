/*
 * Describes a list or tree view as JSON for the watcher. GetDescription takes the property names
 * from the generic model's entry for the view's class and fills in each value through
 * GetPropertyValue, which OruViewWatcher also calls for a single changed property. The values are
 * read from the view, its column model and its controller at each call, so nothing is kept here
 * that could go stale. A null JSON value stands for a property that has no answer.
 */
#include "OruViewWatchable.h"

#include "OruBasicViewController.h"
#include "OruCheck.h"
#include "OruICellSelectionController.h"
#include "OruIColumnModel.h"
#include "OruIColumnModel2.h"
#include "OruISYPWatchable.h"
#include "OruListView.h"
#include "OruSYPWatcher.h"
#include "OruTreeView.h"
#include "OruViewExport.h"
#include "OruViewHosting.h"
#include "OruViewWatcher.h"

#include <cstdint>

ORU_IMPLEMENT_CLASS(OruViewWatchable, OruVidWatchableAdapter, ORUVIEW_FRAMEWORK);

ORU_DECLARE_EXTENSION(OruListView, OruISYPWatchable, OruViewWatchable);
ORU_DECLARE_EXTENSION(OruTreeView, OruISYPWatchable, OruViewWatchable);

namespace {
// The watched view as what the watcher knows it by: the list (an editor counts as a list), the
// tree, or neither.
struct Watched {
    // At most one of the two pointers is set, and both are null for any other object.
    OruListView* list = nullptr;
    OruTreeView* tree = nullptr;
    OruViewBase* view() const {
        return list ? static_cast<OruViewBase*>(list) : static_cast<OruViewBase*>(tree);
    }
    const char* className() const { return list ? "OruListView" : tree ? "OruTreeView" : nullptr; }
};

// The list is tried first, so an object derived from OruListView is reported as a list. A null
// object gives neither.
Watched Find(OruBaseUnknown* object) {
    Watched w;
    w.list = dynamic_cast<OruListView*>(object);
    if (!w.list)
        w.tree = dynamic_cast<OruTreeView*>(object);
    return w;
}

// Only the title, the data index and the visibility differ from column to column; the rest is the
// same for lists and trees.
nlohmann::json ColumnObject(const std::string& text, const std::string& dataIndex, bool visible) {
    return {{"text", text},
            {"dataIndex", dataIndex},
            {"alignment", "near"},
            {"typeRepresentation", "string"},
            {"hasTypeRepresentationFunc", true},
            {"isCellEditableFunc", true},
            {"hasCellSemanticsFunc", true},
            {"editionPolicy", "EditionOnClick"},
            {"visibleFlag", visible}};
}

// A behaviour other than the two named ones, whatever its value, is reported as single.
const char* SelectionName(int behavior) {
    switch (behavior) {
    case OruBasicViewController::SelectionDisabled:
        return "none";
    case OruBasicViewController::MultipleSelection:
        return "multiple";
    default:
        return "single";
    }
}

// The dialog that holds a view: its first father that is a dialog object, a viewer counting
// through the dialog that holds the viewer.
OruCommand* FindHoldingDialog(OruCommand* view) {
    for (OruCommand* father = view->GetFather(); father; father = father->GetFather()) {
        if (father->IsAKindOf("OruViewer")) {
            for (OruCommand* up = father->GetFather(); up; up = up->GetFather())
                if (up->IsAKindOf("OruDialog") && !up->IsAKindOf("OruViewer"))
                    return up;
            return nullptr;
        }
        if (father->IsAKindOf("OruDialog"))
            return father;
    }
    return nullptr;
}
} // namespace

OruViewWatchable::OruViewWatchable(OruBaseUnknown* extended) : OruVidWatchableAdapter(extended) {}

const char* OruViewWatchable::WatchedClassName(OruBaseUnknown* object) {
    return Find(object).className();
}

// A hidden view answers 0, which keeps LogObjectAddition from adding it. As it is not registered
// by that call, it can still be added once it is visible.
int OruViewWatchable::ToBeLogged() {
    Watched w = Find(GetWatched());
    return w.view() && w.view()->GetVisibility() ? 1 : 0;
}

nlohmann::json OruViewWatchable::GetDescription() {
    Watched w = Find(GetWatched());
    if (!w.view()) {
        OruReportFailedCheck(__FILE__, __LINE__, "watchable of neither a list nor a tree");
        return nullptr;
    }
    // The model has to be loaded before it is fetched. If it is still not an object, or has no
    // properties for this class, the description is null.
    OruViewWatcher::LoadOruViewModel();
    nlohmann::json model = OruViewWatcher::GetOruViewToGenericModel();
    if (!model.is_object())
        return nullptr;
    auto entry = model.find(w.className());
    if (entry == model.end() || !entry->is_object())
        return nullptr;
    auto properties = entry->find("properties");
    if (properties == entry->end() || !properties->is_object())
        return nullptr;
    nlohmann::json description = nlohmann::json::object();
    // Only the keys of the model count here. A key that GetPropertyValue does not know still
    // appears, with a null value.
    for (const auto& item : properties->items())
        description[item.key()] = GetPropertyValue(item.key());
    return description;
}

// The names handled here must match the keys in the generic model. An unknown name gives null
// without a failed check, while a watched object that is neither list nor tree reports one.
nlohmann::json OruViewWatchable::GetPropertyValue(const std::string& name) {
    Watched w = Find(GetWatched());
    if (!w.view()) {
        OruReportFailedCheck(__FILE__, __LINE__, "watchable of neither a list nor a tree");
        return nullptr;
    }
    if (name == "columns")
        return Columns();
    if (name == "layout") {
        // A list has no layout to tell, and PlugOruViewsInDlgStructure leaves a null layout out.
        if (w.list)
            return nullptr;
        return {{"rowsHeader", false}, {"columnsHeader", false}};
    }
    if (name == "dialogFatherInfo")
        return DialogFatherInfo();
    if (name == "rowSelection")
        return Selection(false);
    if (name == "cellSelection")
        return Selection(true);
    return nullptr;
}

// Needs a watched list or tree, which GetPropertyValue checks before calling. A tree has one fixed
// column; a list needs a column model that answers both interfaces, one for the titles and the
// other for the hidden columns.
nlohmann::json OruViewWatchable::Columns() {
    Watched w = Find(GetWatched());
    if (w.tree)
        return nlohmann::json::array({ColumnObject("tree column", "tree", true)});
    OruIColumnModel_var columns;
    w.list->GetColumnModel(columns);
    OruIColumnModel2_var hiding(columns);
    if (!columns || !hiding) {
        OruReportFailedCheck(__FILE__, __LINE__, "list without a column model answering both");
        return nullptr;
    }
    OruListValOruString all, hidden;
    hiding->GetColumns(all);
    hiding->GetHiddenColumns(hidden);
    nlohmann::json result = nlohmann::json::array();
    for (int i = 1; i <= all.Size(); ++i) {
        const OruString& name = all[i];
        bool visible = true;
        for (int h = 1; h <= hidden.Size() && visible; ++h)
            visible = !(hidden[h] == name);
        // The first column gets the data index tree whatever its name. With columns Name and Size,
        // and Size hidden, the result is tree, visible, then Size, not visible.
        result.push_back(ColumnObject(columns->GetColumnTitle(name).ToUTF8(),
                                      i == 1 ? std::string("tree") : std::string(name.c_str()),
                                      visible));
    }
    return result;
}

// Only a view hosted in an adaptor or a container has this information. Asking for it also
// registers the view with the watcher, and the id obtained is the one LogPropertyValueChange looks
// for in pending descriptions.
nlohmann::json OruViewWatchable::DialogFatherInfo() {
    auto* view = dynamic_cast<OruCommand*>(Find(GetWatched()).view());
    if (!OruViewHosting::FindFatherOfClass(view, "OruVidViewAdaptor") &&
        !OruViewHosting::FindFatherOfClass(view, "OruVidViewContainer"))
        return nullptr;
    nlohmann::json info = {{"OruViewId", OruSYPWatcher::RegisterObject(view)}};
    if (OruCommand* dialog = FindHoldingDialog(view)) {
        // The dialog's id is its identity address in decimal, so 0x1000 gives dlg_4096.
        // PlugOruViewsInDlgStructure compares this text with the ids in the dialog structure, so
        // its form must not change on one side alone.
        auto identity = reinterpret_cast<std::uintptr_t>(dialog->GetIdentity());
        info["dialogFatherId"] = "dlg_" + std::to_string(static_cast<std::uint64_t>(identity));
    }
    return info;
}

nlohmann::json OruViewWatchable::Selection(bool cells) {
    OruIViewController_var controller = Find(GetWatched()).view()->GetController();
    if (!controller) {
        OruReportFailedCheck(__FILE__, __LINE__, "view without a controller");
        return nullptr;
    }
    // A controller without cell selection answers none for cells, while its row selection is still
    // read below.
    if (cells && !OruICellSelectionController_var(controller))
        return "none";
    // A controller that is not an OruBasicViewController has no behaviour to ask for and is
    // reported as multiple.
    auto* basic = dynamic_cast<OruBasicViewController*>(controller->GetIdentity());
    return SelectionName(basic ? basic->GetSelectBehavior()
                               : OruBasicViewController::MultipleSelection);
}
