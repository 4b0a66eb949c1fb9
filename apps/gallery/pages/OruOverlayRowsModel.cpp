/*
 * Presents chosen rows of a list model as the labelled objects of a text overlay. The row objects
 * are fetched once, in the constructor, while labels and icons are asked of the list model at each
 * call, so the texts follow the list but the set of labelled objects stays fixed.
 */
#include "OruOverlayRowsModel.h"

#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel2.h"

ORU_IMPLEMENT_CLASS(OruOverlayRowsModel, OruViewModel, "OruViewGallery");
ORU_DECLARE_DELEGATION(OruOverlayRowsModel, OruIObjectSetViewModel,
                       OruIObjectSetViewModelDelegate<OruOverlayRowsModel>);
ORU_DECLARE_DELEGATION(OruOverlayRowsModel, OruITextOverlayViewModel2,
                       OruITextOverlayViewModel2Delegate<OruOverlayRowsModel>);

OruOverlayRowsModel::OruOverlayRowsModel(OruListViewModel* list, const std::vector<int>& rows)
    : _list(list) {
    // Each call fetches a single row, and this relies on GetItems adding to the list it is given,
    // as _objects has to hold them all. Objects are kept, not row numbers, so a later sort does
    // not change which parts are labelled.
    for (int row : rows)
        list->GetItems(OruBaseUnknown_var(), row, 1, _objects);
}

HRESULT OruOverlayRowsModel::GetObjects(OruListValOruBaseUnknown_var& objects) {
    objects = _objects;
    return S_OK;
}

OruPathElement* OruOverlayRowsModel::GetPath(const OruBaseUnknown_var& object) {
    return new OruPathElement(object.Get());
}

OruUnicodeString OruOverlayRowsModel::GetLabel(const OruBaseUnknown_var& object,
                                               const OruString& property) {
    return _list->GetLabel(object, property);
}

// Only the "Name" line carries an icon, taken from the row's "Type" column; the "Status" line gets
// an empty string, so a label shows one icon at most.
OruUnicodeString OruOverlayRowsModel::GetIcon(const OruBaseUnknown_var& object,
                                              const OruString& property) {
    return property == "Name" ? _list->GetIcon(object, "Type") : OruUnicodeString();
}

int OruOverlayRowsModel::GetStyle(const OruBaseUnknown_var&, const OruString&) { return 0; }

HRESULT OruOverlayRowsModel::GetAnchor(const OruBaseUnknown_var&, OruMathPointf& point) {
    point = OruMathPointf(0, 0, 0);
    return S_OK;
}

// The parameter is called list here so that properties means the member; under the header's
// parameter name the assignment would be to itself.
HRESULT OruOverlayRowsModel::GetProperties(OruListValOruString& list) {
    list = properties;
    return S_OK;
}
