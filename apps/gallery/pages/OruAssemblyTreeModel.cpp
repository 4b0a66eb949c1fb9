/*
 * Answers a view's questions about a product tree by handing them to a named tree built once from
 * a text description. The constructor parses that text and sets icons and looks on the nodes.
 * Structure, label, icon and style queries then pass straight through, while tooltips and colours
 * are worked out here from the node's label and child count. Mutate edits the same named tree and
 * ends with Update, so views learn of a change only once it is complete.
 */
#include "OruAssemblyTreeModel.h"

#include "OruIColorViewModel.h"
#include "OruITooltipViewModel.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruAssemblyTreeModel, OruTreeViewModel, "OruGallery");
ORU_DECLARE_DELEGATION(OruAssemblyTreeModel, OruITooltipViewModel,
                       OruITooltipViewModelDelegate<OruAssemblyTreeModel>);
ORU_DECLARE_DELEGATION(OruAssemblyTreeModel, OruIColorViewModel,
                       OruIColorViewModelDelegate<OruAssemblyTreeModel>);

namespace {
// Parentheses hold a node's children. The constructor and Mutate look nodes up by these labels, so
// renaming one here means renaming it there too.
const char kProduct[] = "Car(Engine(Block,Piston,Piston,Piston,Piston,Crankshaft,Bolt,Bolt,Bolt),"
                        "Chassis(Frame,Axle(Wheel,Wheel),Axle(Wheel,Wheel)),"
                        "Body(Door,Door,Hood,Trunk,Drawing),Electrics(Battery,Wiring))";
} // namespace

OruAssemblyTreeModel::OruAssemblyTreeModel() : _tree(OruNamedTreeModel::FromDescription(kProduct)) {
    OruNamedTreeModel& t = *_tree;
    // Runs before the single-node settings below, since it would otherwise overwrite the icon of
    // "Drawing" with "I_Part".
    for (int i = 0; i < t.CountNodes(); ++i)
        t.SetIcon(i, t.ChildCount(i) > 0 ? "I_Assembly" : "I_Part");
    t.SetIcon(t.Find("Drawing"), "I_Document");
    t.AddIconMask(t.Find("Frame"), "I_Document", 6, 4);
    t.SetStyle(t.Find("Crankshaft"), 0x01); // veiled icon
    t.SetStyle(t.Find("Electrics"), 0x08);  // partial node
    t.SetStyle(t.Find("Hood"), 0x04);       // underlined
    t.SetStyle(t.Find("Battery"), 0x02);    // active look
}

OruBaseUnknown_var OruAssemblyTreeModel::Find(const char* label, int occurrence) {
    return _tree->Node(_tree->Find(label, occurrence));
}

HRESULT OruAssemblyTreeModel::GetChildren(const OruBaseUnknown_var& node,
                                          OruListValOruBaseUnknown_var& children) {
    return _tree->GetChildren(node, children);
}

OruUnicodeString OruAssemblyTreeModel::GetLabel(const OruBaseUnknown_var& node) {
    return _tree->GetLabel(node);
}

OruUnicodeString OruAssemblyTreeModel::GetIcon(const OruBaseUnknown_var& node) {
    return _tree->GetIcon(node);
}

int OruAssemblyTreeModel::GetIconMask(const OruBaseUnknown_var& node, int index,
                                      OruUnicodeString& iconName, int& x, int& y) {
    return _tree->GetIconMask(node, index, iconName, x, y);
}

int OruAssemblyTreeModel::GetStyle(const OruBaseUnknown_var& node) { return _tree->GetStyle(node); }

int OruAssemblyTreeModel::IsLeaf(const OruBaseUnknown_var& node) { return _tree->IsLeaf(node); }

// Counts direct children only: at the start Engine gives "Assembly Engine, 9 parts", and Car gives
// 4 parts, not the whole tree. A node unknown to the tree gives an empty text.
OruUnicodeString OruAssemblyTreeModel::GetTooltip(const OruBaseUnknown_var& node,
                                                  const OruBaseUnknown_var&) {
    const int index = _tree->IndexOf(node);
    if (index < 0)
        return OruUnicodeString();
    const int parts = _tree->ChildCount(index);
    std::string text = parts > 0 ? "Assembly " : "Part ";
    text += _tree->GetLabel(node).ToUTF8();
    if (parts > 0)
        text += ", " + std::to_string(parts) + (parts == 1 ? " part" : " parts");
    return OruUnicodeString(text.c_str());
}

// Matches by label, so the four wheels share one colour. For other nodes it fails and leaves r, g
// and b untouched.
HRESULT OruAssemblyTreeModel::GetObjectColor(const OruBaseUnknown_var& node, int& r, int& g,
                                             int& b) {
    const std::string label = _tree->GetLabel(node).ToUTF8();
    if (label == "Wheel") {
        r = 60, g = 60, b = 70;
        return S_OK;
    }
    if (label == "Battery") {
        r = 230, g = 190, b = 40;
        return S_OK;
    }
    return E_FAIL;
}

// The seed is split into three choices: seed % 5 the assembly, (seed / 5) % 3 the change, seed /
// 15 the child to remove. Seed 20 on the initial tree picks Engine, then removal, then child 1 + 1
// % 9 = 2.
void OruAssemblyTreeModel::Mutate(unsigned seed) {
    OruNamedTreeModel& t = *_tree;
    static const char* const assemblies[] = {"Engine", "Chassis", "Body", "Electrics", "Axle"};
    const int parent = t.Find(assemblies[seed % 5]);
    switch ((seed / 5) % 3) {
    case 0: {
        const int bolt = t.AppendChild(parent, "Bolt");
        // The constructor's icon loop has already run, so a new node needs its icon set here.
        t.SetIcon(bolt, "I_Part");
        break;
    }
    case 1:
        // Keeps one child at least, so that every assembly stays one.
        if (t.ChildCount(parent) > 1)
            t.RemoveChild(parent, 1 + static_cast<int>((seed / 15) % t.ChildCount(parent)));
        break;
    default:
        // Flips the underline bit alone: Electrics goes from 0x08 to 0x0C, and back the next time.
        t.SetStyle(parent, t.GetStyle(t.Node(parent)) ^ 0x04);
        break;
    }
    Update();
}
