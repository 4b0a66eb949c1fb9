/*
 * Answers only for columns and layout; other names give a JSON null without a failed check.
 */
#include "l_OruVidViewContainer.h"
#include "OruVidViewContainer.h"
#include "l_OruVidViewAdaptor.h"

nlohmann::json l_OruVidViewContainer::GetComputedPropertyInJSON(const std::string& name) const {
    if (name != "columns" && name != "layout")
        return nullptr;
    return l_OruVidViewAdaptor::ViewPropertyInJSON(_container.GetView(), name);
}
