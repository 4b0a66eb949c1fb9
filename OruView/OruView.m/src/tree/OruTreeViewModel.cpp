#include "OruTreeViewModel.h"

ORU_IMPLEMENT_CLASS(OruTreeViewModel, OruViewModel, ORUVIEW_FRAMEWORK);
ORU_DECLARE_DELEGATION(OruTreeViewModel, OruITreeViewModel,
                       OruITreeViewModelDelegate<OruTreeViewModel>);

namespace {
// Known by name from load on, like the interfaces.
const bool registered = [] {
    OruTreeViewModel::MetaObject();
    return true;
}();

// The children list that IsLeaf fills and empties, shared so that a leaf test allocates
// nothing. A model whose GetChildren asks IsLeaf again gets a list of its own, so the outer
// count is never disturbed.
class LeafScratch {
public:
    LeafScratch() {
        static OruListValOruBaseUnknown_var shared;
        static bool inUse = false;
        if (!inUse) {
            inUse = true;
            _inUse = &inUse;
            _list = &shared;
        } else {
            _list = &_own;
        }
    }
    ~LeafScratch() {
        _list->RemoveAll();
        if (_inUse)
            *_inUse = false;
    }
    LeafScratch(const LeafScratch&) = delete;
    LeafScratch& operator=(const LeafScratch&) = delete;
    OruListValOruBaseUnknown_var& List() { return *_list; }

private:
    OruListValOruBaseUnknown_var _own;
    OruListValOruBaseUnknown_var* _list = nullptr;
    bool* _inUse = nullptr;
};
} // namespace

OruTreeViewModel::OruTreeViewModel() = default;

OruTreeViewModel::OruTreeViewModel(const OruTreeViewModel&) : OruViewModel() {}

OruTreeViewModel& OruTreeViewModel::operator=(const OruTreeViewModel&) { return *this; }

OruTreeViewModel::~OruTreeViewModel() = default;

int OruTreeViewModel::GetIconMask(const OruBaseUnknown_var&, int, OruUnicodeString&, int&, int&) {
    return 0;
}

int OruTreeViewModel::GetStyle(const OruBaseUnknown_var&) { return 0; }

int OruTreeViewModel::IsLeaf(const OruBaseUnknown_var& node) {
    if (!node)
        return 1;
    try {
        LeafScratch scratch;
        GetChildren(node, scratch.List());
        return scratch.List().Size() == 0 ? 1 : 0;
    } catch (...) {
        // Children that cannot be listed cannot be shown either: no expander.
        return 1;
    }
}

void OruTreeViewModel::Update(OruBaseUnknown_var) { OruViewModel::Update(); }
