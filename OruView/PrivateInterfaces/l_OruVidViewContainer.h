// The implementation object of a view container: answers the watcher's property queries
// "columns" and "layout" with the values of the list or tree view it holds.
#pragma once

#include "OruViewExport.h"

#include <nlohmann/json.hpp>

#include <string>

class OruVidViewContainer;

class ORUVIEW_API l_OruVidViewContainer {
public:
    explicit l_OruVidViewContainer(OruVidViewContainer& container) : _container(container) {}

    // Null for any other name, and as l_OruVidViewAdaptor's without a list or tree view.
    nlohmann::json GetComputedPropertyInJSON(const std::string& name) const;

private:
    OruVidViewContainer& _container;
};
