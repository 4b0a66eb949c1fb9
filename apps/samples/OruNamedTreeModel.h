// A small sample tree with named nodes, written as a nested description:
// "Top(Assembly(Bolt,Bolt,Nut),Part)" is a root "Top" with the children "Assembly" and "Part",
// and "Assembly" has "Bolt", "Bolt" and "Nut". Names are trimmed of surrounding blanks and may
// repeat. Icons, style bits, overlays and changes of the hierarchy can be set afterwards.
#pragma once

#include "OruSampleTreeModel.h"

#include <string>
#include <vector>

class OruNamedTreeModel : public OruSampleTreeModel {
    ORU_DECLARE_CLASS(OruNamedTreeModel)
public:
    // The model of a description; an empty handle and a message in *error when it is malformed.
    static OruVar<OruNamedTreeModel> FromDescription(const char* description,
                                                     std::string* error = nullptr);
    // The tree below the root in the description's form.
    std::string Describe() const;

    // Index of the occurrence-th node (from 1) with that label, in depth-first order from the
    // root; -1 when there is none. Detached nodes are not searched.
    int Find(const char* label, int occurrence = 1) const;

    // Looks of a node; nothing happens for an index out of range.
    void SetIcon(int index, const char* iconName);
    void SetStyle(int index, int style);
    void AddIconMask(int index, const char* iconName, int x, int y);

    // Changes of the hierarchy; call Update() afterwards to refresh the views.
    // A new last child of parent: its index, or -1 for a parent out of range.
    int AppendChild(int parent, const char* label);
    // Detaches the subtree of the child at position (from 1) of parent; its nodes keep their
    // indices and objects but are no longer reachable. E_INVALIDARG for a bad parent or position.
    HRESULT RemoveChild(int parent, int position);

    int ParentIndex(int index) const override;
    int ChildCount(int index) const override;

protected:
    ~OruNamedTreeModel() override = default;
    int ChildAt(int index, int k) const override;
    OruUnicodeString LabelOf(int index) const override;
    OruUnicodeString IconOf(int index) const override;
    int StyleOf(int index) const override;
    int IconMaskOf(int index, int k, OruUnicodeString& iconName, int& x, int& y) const override;

private:
    struct Mask {
        OruUnicodeString iconName;
        int x, y;
    };
    struct Entry {
        std::string label;
        int parent = -1;
        std::vector<int> children;
        OruUnicodeString iconName;
        int style = 0;
        std::vector<Mask> masks;
    };

    explicit OruNamedTreeModel(std::vector<Entry> entries);
    bool Has(int index) const { return index >= 0 && index < static_cast<int>(_entries.size()); }
    // Depth-first order from the root; visit returns false to stop.
    template <class Visit> void Walk(Visit visit) const;

    std::vector<Entry> _entries;
};
