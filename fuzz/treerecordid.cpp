// Tree record ids read back into paths of nodes (OruTreeRecordPath::FromString, which the tree
// view's replay uses), on a small tree with repeated and empty labels. Besides running clean: a
// path that an id names has an id of its own that names the same node. (A label that itself ends
// in "#" and digits would make ids ambiguous; the naming scheme cannot tell them apart.)
#include "OruTreeRecordPath.h"
#include "OruTreeViewModel.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
class Node : public OruBaseUnknown {
public:
    Node(const char* label) : label(label) {}
    std::string label;
    std::vector<OruBaseUnknown_var> children;
};

class Model : public OruTreeViewModel {
public:
    HRESULT GetChildren(const OruBaseUnknown_var& node,
                        OruListValOruBaseUnknown_var& children) override {
        if (auto* n = static_cast<Node*>(node.Get()))
            for (const OruBaseUnknown_var& child : n->children)
                children.Append(child);
        return S_OK;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& node) override {
        return node ? OruUnicodeString(static_cast<Node*>(node.Get())->label.c_str())
                    : OruUnicodeString();
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var&) override { return OruUnicodeString(); }
};

OruBaseUnknown_var Add(const OruBaseUnknown_var& parent, const char* label) {
    OruBaseUnknown_var child = OruAdopt<OruBaseUnknown>(new Node(label));
    static_cast<Node*>(parent.Get())->children.push_back(child);
    return child;
}

struct Tree {
    OruVar<Model> model = OruAdopt(new Model);
    OruBaseUnknown_var top = OruAdopt<OruBaseUnknown>(new Node("Top"));
    OruVar<OruPathElement> root = OruAdopt(new OruPathElement(top.Get()));
    Tree() {
        OruBaseUnknown_var assembly = Add(top, "Assembly");
        for (const char* label : {"Bolt", "Bolt", "Nut", "Bolt", "", ""})
            Add(assembly, label);
        OruBaseUnknown_var part = Add(top, "Part");
        Add(Add(part, ""), "Pin");
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Tree* tree = new Tree;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const OruUnicodeString id = OruUnicodeString::BuildFromUTF8(text.data(), int(text.size()));
    OruITreeViewModel_var model(tree->model.Get());
    OruVar<OruPathElement> path =
        OruAdopt(OruTreeRecordPath::FromString(model.Get(), tree->root.Get(), id));
    if (!path)
        return 0;
    const OruUnicodeString again = OruTreeRecordPath::ToString(model.Get(), path.Get());
    OruVar<OruPathElement> back =
        OruAdopt(OruTreeRecordPath::FromString(model.Get(), tree->root.Get(), again));
    if (!back || back->GetLeaf() != path->GetLeaf())
        std::abort();
    return 0;
}
