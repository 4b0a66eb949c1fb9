// The implementation object of a view adaptor: answers the watcher's property queries about the
// adaptor with the values of the list or tree view it holds.
#pragma once

#include "OruViewExport.h"

#include <nlohmann/json.hpp>

#include <string>

class OruDrawView;
class OruVidViewAdaptor;

class ORUVIEW_API l_OruVidViewAdaptor {
public:
    explicit l_OruVidViewAdaptor(OruVidViewAdaptor& adaptor) : _adaptor(adaptor) {}

    // The held view's watchable value for the property; null, with a failed check, without a
    // held list or tree view answering the view watchable.
    nlohmann::json GetComputedPropertyInJSON(const std::string& name) const;

    // The value of a property of view through its view watchable; null, with a failed check,
    // when view is no list or tree view or its watchable is of another kind.
    static nlohmann::json ViewPropertyInJSON(OruDrawView* view, const std::string& name);

private:
    OruVidViewAdaptor& _adaptor;
};
