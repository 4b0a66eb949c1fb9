// The base of tree models: applications derive from it and answer the children, label and icon
// of their nodes; the tree view reaches it through OruITreeViewModel.
#pragma once

#include "OruITreeViewModel.h"
#include "OruListVal.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"
#include "OruViewModel.h"

class ORUVIEW_API OruTreeViewModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruTreeViewModel)
public:
    OruTreeViewModel();
    // A copy is a new model of its own: one reference (its creator's), no registered views.
    // Assignment keeps both models' references and views; the base part has nothing else.
    OruTreeViewModel(const OruTreeViewModel& other);
    OruTreeViewModel& operator=(const OruTreeViewModel& other);

    // Appends the node's children, in display order, to children.
    virtual HRESULT GetChildren(const OruBaseUnknown_var& node,
                                OruListValOruBaseUnknown_var& children) = 0;
    virtual OruUnicodeString GetLabel(const OruBaseUnknown_var& node) = 0;
    // Name of a static icon; empty for none.
    virtual OruUnicodeString GetIcon(const OruBaseUnknown_var& node) = 0;
    // Overlay number index (0, 1, ...) drawn over the node's icon at (x, y) pixels from its
    // top-left corner; 0 when there is no such overlay. The base class has none.
    virtual int GetIconMask(const OruBaseUnknown_var& node, int index, OruUnicodeString& iconName,
                            int& x, int& y);
    // Node style bits: 0x01 veiled icon, 0x02 active look, 0x04 underlined, 0x08 partial node.
    // The base class answers 0.
    virtual int GetStyle(const OruBaseUnknown_var& node);
    // 1 when the node has no children. The base class asks GetChildren; models that know their
    // child counts answer more cheaply.
    virtual int IsLeaf(const OruBaseUnknown_var& node);

    // Tells every registered view to refresh.
    using OruViewModel::Update;

protected:
    ~OruTreeViewModel() override;
    // For models after a change of their hierarchy; object is not used, every view refreshes.
    void Update(OruBaseUnknown_var object);
};

using OruTreeViewModel_var = OruVar<OruTreeViewModel>;
