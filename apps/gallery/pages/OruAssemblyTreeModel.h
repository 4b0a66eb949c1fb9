// The model of the gallery's assembly tree: a small product structure with icons, an overlay and
// the node looks (veil, active, underline, partial), tooltips that say what a node is, and model
// colours on a few parts. Mutate changes the hierarchy as an application would.
#pragma once

#include "OruNamedTreeModel.h"
#include "OruTreeViewModel.h"

class OruAssemblyTreeModel : public OruTreeViewModel {
    ORU_DECLARE_CLASS(OruAssemblyTreeModel)
public:
    OruAssemblyTreeModel();

    OruNamedTreeModel& Tree() { return *_tree; }
    OruBaseUnknown_var Find(const char* label, int occurrence = 1);

    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override;
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override;
    OruUnicodeString GetIcon(const OruBaseUnknown_var& node) override;
    int GetIconMask(const OruBaseUnknown_var& node, int index, OruUnicodeString& iconName, int& x,
                    int& y) override;
    int GetStyle(const OruBaseUnknown_var& node) override;
    int IsLeaf(const OruBaseUnknown_var& node) override;

    // OruITooltipViewModel: "Assembly Engine, 9 parts", "Part Bolt".
    OruUnicodeString GetTooltip(const OruBaseUnknown_var& node, const OruBaseUnknown_var& context);
    // OruIColorViewModel: the wheels and the battery have colours.
    HRESULT GetObjectColor(const OruBaseUnknown_var& node, int& r, int& g, int& b);

    // Adds a bolt to an assembly, takes a part away or changes a look, then updates the views.
    void Mutate(unsigned seed);

protected:
    ~OruAssemblyTreeModel() override = default;

private:
    OruVar<OruNamedTreeModel> _tree;
};
