/*
 * Ties a compass to a list view: the base compass is built on the list's viewer, or on none when
 * the list is null, and its text overlay is created for that same list.
 */
#include "OruPLMCompassOnList.h"

#include "OruListView.h"
#include "OruTextOverlayOnList.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassOnList, OruPLMCompass, ORUVIEW_FRAMEWORK);

OruPLMCompassOnList::OruPLMCompassOnList(OruListView* list, const OruString& name, int style)
    : OruPLMCompass(list ? list->GetViewer() : nullptr, name, style), _listView(list) {}

OruListView* OruPLMCompassOnList::GetListView() const { return _listView.As<OruListView>(); }

OruTextOverlayView* OruPLMCompassOnList::CreateTextOverlay(OruCommand* parent,
                                                           const OruString& name) {
    return new OruTextOverlayOnList(parent, name.c_str(), GetListView());
}
