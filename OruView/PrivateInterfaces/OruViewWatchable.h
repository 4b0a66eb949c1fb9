// The watchable of a list or tree view: its description and property values for the UI watcher,
// in the generic model's terms ("columns", "layout", "dialogFatherInfo", "rowSelection",
// "cellSelection"). An extension of OruListView and OruTreeView.
#pragma once

#include "OruVidWatchableAdapter.h"
#include "OruViewExport.h"

#include <nlohmann/json.hpp>

#include <string>

class ORUVIEW_API OruViewWatchable : public OruVidWatchableAdapter {
    ORU_DECLARE_CLASS(OruViewWatchable)
public:
    explicit OruViewWatchable(OruBaseUnknown* extended);

    // The class the watcher knows a view by: "OruListView" (an editor counts as a list) or
    // "OruTreeView"; null for any other object.
    static const char* WatchedClassName(OruBaseUnknown* object);

    // 1 for a visible list or tree view.
    int ToBeLogged() override;
    // One key per property the generic model lists for the view's class; null without an entry.
    nlohmann::json GetDescription() override;
    // Null for a property it does not know.
    nlohmann::json GetPropertyValue(const std::string& name) override;

protected:
    ~OruViewWatchable() override = default;

private:
    nlohmann::json Columns();
    nlohmann::json DialogFatherInfo();
    nlohmann::json Selection(bool cells);
};
