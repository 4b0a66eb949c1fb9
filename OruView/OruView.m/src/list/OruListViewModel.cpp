#include "OruListViewModel.h"

ORU_IMPLEMENT_CLASS(OruListViewModel, OruViewModel, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruListViewModel, OruIListViewModel,
                       OruIListViewModelDelegate<OruListViewModel>);
// Views that only read cells (the sort, tooltips) ask for the base interface by itself.
ORU_DECLARE_DELEGATION(OruListViewModel, OruIObjectViewModel,
                       OruIObjectViewModelDelegate<OruListViewModel>);

OruUnicodeString OruListViewModel::GetIcon(const OruBaseUnknown_var&, const OruString&) {
    return OruUnicodeString();
}

int OruListViewModel::GetStyle(const OruBaseUnknown_var&, const OruString&) { return 1; }

HRESULT OruListViewModel::Sort(const OruString&, int) { return S_OK; }

HRESULT OruListViewModel::RemoveItem(const OruBaseUnknown_var&) { return S_OK; }
