// A choice of legend that the application offers beside the compass's legend entries (the
// compass's combo): the items to choose from, the one chosen, and the user's new choice. Asked of
// the compass model's filter; compass is the asking compass.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class ORUHOST_API OruIAfrPLMCompassLegendSelector : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrPLMCompassLegendSelector)
public:
    // 1: S_OK when the selector offers a choice to this compass.
    virtual HRESULT IsSelectorActive(OruBaseUnknown* compass) = 0;
    // 2: the item chosen now.
    virtual HRESULT GetSelectedItem(OruBaseUnknown* compass, OruUnicodeString& selected) = 0;
    // 3: a title for the choice.
    virtual HRESULT GetSelectorTitle(OruBaseUnknown* compass, OruUnicodeString& title) = 0;
    // 4: the items, in the order shown.
    virtual HRESULT GetItems(OruBaseUnknown* compass, OruListValOruUnicodeString& items) = 0;
    // 5: the number of items.
    virtual int GetItemCount(OruBaseUnknown* compass) = 0;
    // 6: the icon name of item index (1-based).
    virtual HRESULT GetItemIconName(OruBaseUnknown* compass, int index, OruUnicodeString& name) = 0;
    // 7: the user chose an item.
    virtual HRESULT SetSelectedItem(OruBaseUnknown* compass, const OruUnicodeString& choice) = 0;
};

using OruIAfrPLMCompassLegendSelector_var = OruVar<OruIAfrPLMCompassLegendSelector>;
