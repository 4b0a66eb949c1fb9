/*
 * Converts a tree path to text such as "Root/Part/Part#1" and back. ToString joins the record
 * names with "/" and marks a repeated name by the number of earlier siblings that share it;
 * FromString starts at a given root path and finds each child by the same rule. A text therefore
 * resolves to the same nodes only while the model gives the same names in the same sibling order.
 */
#include "OruTreeRecordPath.h"

#include "OruListVal.h"
#include "OruSplitString.h"
#include "OruViewRecorder.h"

#include <string>

namespace {
const char kSeparator[] = "/";

// "name#n" split into name and n; false when part has no "#" followed by decimal digits only
// (or the number does not fit an int).
bool SplitIndexed(const OruUnicodeString& part, OruUnicodeString& name, int& n) {
    const std::u32string& s = part.Std();
    // The last "#" counts, so a name may hold one itself: "A#2#1" splits into "A#2" and 1.
    const size_t hash = s.rfind(U'#');
    if (hash == std::u32string::npos || hash + 1 >= s.size())
        return false;
    long long value = 0;
    for (size_t i = hash + 1; i < s.size(); ++i) {
        if (s[i] < U'0' || s[i] > U'9')
            return false;
        value = value * 10 + (s[i] - U'0');
        // Tested after each digit, so a long run of digits cannot overflow value.
        if (value > 0x7fffffff)
            return false;
    }
    name = OruUnicodeString(s.substr(0, hash));
    n = static_cast<int>(value);
    return true;
}
} // namespace

OruUnicodeString OruTreeRecordPath::NameOf(OruITreeViewModel* model, OruBaseUnknown* node) {
    OruUnicodeString label = model->GetLabel(OruBaseUnknown_var(node));
    OruUnicodeString name = OruViewRecorder::Get()->GetObjectRecordId(node, label);
    // An empty name would leave an empty part between two separators.
    return name.IsEmpty() ? OruUnicodeString("NULL") : name;
}

OruUnicodeString OruTreeRecordPath::IndexedName(OruITreeViewModel* model, OruBaseUnknown* parent,
                                                OruBaseUnknown* child) {
    const OruUnicodeString name = NameOf(model, child);
    OruListValOruBaseUnknown_var siblings;
    model->GetChildren(OruBaseUnknown_var(parent), siblings);
    // Counts same-named siblings before the child: the first "Bolt" stays "Bolt", the third
    // becomes "Bolt#2".
    int earlier = 0;
    for (int i = 1; i <= siblings.Size(); ++i) {
        if (OruIsSameObject(siblings[i].Get(), child))
            break;
        if (NameOf(model, siblings[i].Get()) == name)
            ++earlier;
    }
    if (earlier == 0)
        return name;
    return name + OruUnicodeString(("#" + std::to_string(earlier)).c_str());
}

OruUnicodeString OruTreeRecordPath::ToString(OruITreeViewModel* model, OruPathElement* path) {
    if (!model || !path || path->GetSize() == 0)
        return OruUnicodeString();
    // The first item has no parent in the path to count siblings under, so it goes by its bare
    // name.
    OruUnicodeString id = NameOf(model, path->GetItem(0));
    for (int i = 1; i < path->GetSize(); ++i)
        id += OruUnicodeString(kSeparator) +
              IndexedName(model, path->GetItem(i - 1), path->GetItem(i));
    return id;
}

OruBaseUnknown_var OruTreeRecordPath::FindChild(OruITreeViewModel* model, OruBaseUnknown* node,
                                                const OruUnicodeString& part) {
    OruListValOruBaseUnknown_var children;
    model->GetChildren(OruBaseUnknown_var(node), children);
    // A whole-name match comes first, so a child really named "Part#1" wins over the second child
    // named "Part".
    for (int i = 1; i <= children.Size(); ++i)
        if (NameOf(model, children[i].Get()) == part)
            return children[i];
    OruUnicodeString name;
    int n = 0;
    if (!SplitIndexed(part, name, n))
        return OruBaseUnknown_var();
    int earlier = 0;
    for (int i = 1; i <= children.Size(); ++i) {
        if (NameOf(model, children[i].Get()) != name)
            continue;
        // n earlier matches have been passed, so this is the child that IndexedName numbered n.
        if (earlier == n)
            return children[i];
        ++earlier;
    }
    return OruBaseUnknown_var();
}

OruPathElement* OruTreeRecordPath::FromString(OruITreeViewModel* model, OruPathElement* rootPath,
                                              const OruUnicodeString& id) {
    if (!model || !rootPath || rootPath->GetSize() == 0)
        return nullptr;
    OruListValOruUnicodeString rootParts, parts;
    OruSplitString(ToString(model, rootPath), rootParts, kSeparator);
    OruSplitString(id, parts, kSeparator);
    // The text must begin with the parts of the root path; only what follows is looked up.
    if (parts.Size() < rootParts.Size())
        return nullptr;
    for (int i = 1; i <= rootParts.Size(); ++i)
        if (parts[i] != rootParts[i])
            return nullptr;
    // A copy is extended, so rootPath stays as it was, and a failed lookup releases the copy on
    // return.
    OruVar<OruPathElement> path = OruAdopt(new OruPathElement(*rootPath));
    OruBaseUnknown_var current(rootPath->GetLeaf());
    for (int i = rootParts.Size() + 1; i <= parts.Size(); ++i) {
        current = FindChild(model, current.Get(), parts[i]);
        if (!current)
            return nullptr;
        path->AddChildElement(current.Get());
    }
    OruPathElement* result = path.Get();
    // The local variable drops its reference on return; this one goes to the caller, who must
    // release it.
    result->AddRef();
    return result;
}
