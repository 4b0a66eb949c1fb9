// The labels of the overlay-list page: chosen rows of a list model, labelled with the list's own
// cell texts (one line per property, a column name) and the icon of the row's type.
#pragma once

#include "OruListVal.h"
#include "OruListViewModel.h"
#include "OruMathPointf.h"
#include "OruPathElement.h"
#include "OruViewModel.h"

#include <vector>

class OruOverlayRowsModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruOverlayRowsModel)
public:
    // rows: 0-based rows of list whose objects get labels.
    OruOverlayRowsModel(OruListViewModel* list, const std::vector<int>& rows);

    HRESULT GetObjects(OruListValOruBaseUnknown_var& objects);
    OruPathElement* GetPath(const OruBaseUnknown_var& object);
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& property);
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& property);
    int GetStyle(const OruBaseUnknown_var& object, const OruString& property);
    // Every row has one: the list places the labels, not the anchors.
    HRESULT GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point);
    HRESULT GetProperties(OruListValOruString& properties);

    OruListValOruString properties{"Name", "Status"};

protected:
    ~OruOverlayRowsModel() override = default;

private:
    OruVar<OruListViewModel> _list;
    OruListValOruBaseUnknown_var _objects;
};
