/*
 * Turns a nested description into a flat vector of entries and back. A node's index is its place
 * in that vector, root first, and parents and children refer to each other by index, so the links
 * survive when the vector grows. Entries are appended but not taken out: removal only cuts the
 * links. The public methods that take an index check it through Has; the protected ones that read
 * an entry rely on the caller for it.
 */
#include "OruNamedTreeModel.h"

#include <cstring>
#include <utility>

ORU_IMPLEMENT_CLASS(OruNamedTreeModel, OruSampleTreeModel, "OruSamples");

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Fails with a message naming the offset, and no model.
OruVar<OruNamedTreeModel> Fail(std::string* error, const std::string& what, size_t offset) {
    // error may be null; the caller then learns of the failure from the empty handle alone.
    if (error)
        *error = what + " at offset " + std::to_string(offset);
    return {};
}
} // namespace

// The base is built first, so the size is read before the entries are moved away.
OruNamedTreeModel::OruNamedTreeModel(std::vector<Entry> entries)
    : OruSampleTreeModel(static_cast<int>(entries.size())), _entries(std::move(entries)) {}

// Reads "Top(A,B)" in three rounds: "Top" becomes node 0 and is opened, "A" becomes node 1 below
// it, "B" node 2, and the ")" closes node 0 just before the end.
OruVar<OruNamedTreeModel> OruNamedTreeModel::FromDescription(const char* description,
                                                             std::string* error) {
    if (error)
        error->clear();
    // Null reads as an empty text, which fails as a missing name at offset 0.
    const std::string text = description ? description : "";
    std::vector<Entry> entries;
    std::vector<int> open; // the nodes whose "(" is not closed yet, innermost last
    size_t at = 0;
    // Each round reads one name, then what follows it: "(" opens its children, "," goes on to a
    // sibling, ")" closes the innermost open node (possibly several in a row).
    for (;;) {
        size_t begin = at;
        while (at < text.size() && std::strchr("(),", text[at]) == nullptr)
            ++at;
        size_t first = begin, last = at;
        while (first < last && IsBlank(text[first]))
            ++first;
        while (last > first && IsBlank(text[last - 1]))
            --last;
        // A name is required in every round, so "A()" fails at offset 2: a node without children
        // takes no parentheses.
        if (first == last)
            return Fail(error, "missing name", begin);
        Entry entry;
        entry.label = text.substr(first, last - first);
        entry.parent = open.empty() ? -1 : open.back();
        int index = static_cast<int>(entries.size());
        if (entry.parent >= 0)
            entries[static_cast<size_t>(entry.parent)].children.push_back(index);
        entries.push_back(std::move(entry));

        if (at < text.size() && text[at] == '(') {
            open.push_back(index);
            ++at;
            continue;
        }
        while (at < text.size() && text[at] == ')') {
            if (open.empty())
                return Fail(error, "unmatched ')'", at);
            open.pop_back();
            ++at;
            // Blanks after a name are trimmed with it, but those after a ")" belong to no name and
            // are skipped here.
            while (at < text.size() && IsBlank(text[at]))
                ++at;
        }
        if (at == text.size()) {
            if (!open.empty())
                return Fail(error, "missing ')'", at);
            break;
        }
        // Only reachable after a ")", as in "A(B)C": a name runs on to one of the three marks or
        // the end.
        if (text[at] != ',')
            return Fail(error, "unexpected text", at);
        if (open.empty())
            return Fail(error, "a second root", at);
        ++at;
    }
    return OruAdopt(new OruNamedTreeModel(std::move(entries)));
}

template <class Visit> void OruNamedTreeModel::Walk(Visit visit) const {
    if (_entries.empty())
        return;
    std::vector<int> pending{0};
    while (!pending.empty()) {
        int index = pending.back();
        pending.pop_back();
        if (!visit(index))
            return;
        const std::vector<int>& children = _entries[static_cast<size_t>(index)].children;
        // Pushed in reverse, so the first child is popped next and its whole subtree comes before
        // its siblings.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

std::string OruNamedTreeModel::Describe() const {
    std::string out;
    if (_entries.empty())
        return out;
    // (node, next child to write); a node is written when first met, its ")" when left.
    std::vector<std::pair<int, size_t>> stack{{0, 0}};
    out += _entries[0].label;
    while (!stack.empty()) {
        auto& [index, next] = stack.back();
        const std::vector<int>& children = _entries[static_cast<size_t>(index)].children;
        if (next == children.size()) {
            // A leaf got no "(", so it gets no ")" either.
            if (next > 0)
                out += ')';
            stack.pop_back();
            continue;
        }
        out += next == 0 ? '(' : ',';
        // next is a reference into the stack and must be advanced before emplace_back, which may
        // move the stack's storage.
        int child = children[next++];
        out += _entries[static_cast<size_t>(child)].label;
        stack.emplace_back(child, 0);
    }
    return out;
}

int OruNamedTreeModel::Find(const char* label, int occurrence) const {
    int found = -1;
    int seen = 0;
    Walk([&](int index) {
        // seen grows only for a matching label. In "Top(Assembly(Bolt,Bolt,Nut),Part)" the second
        // "Bolt" is node 3; a null label or an occurrence below 1 finds nothing.
        if (label && _entries[static_cast<size_t>(index)].label == label && ++seen == occurrence) {
            found = index;
            return false;
        }
        return true;
    });
    return found;
}

void OruNamedTreeModel::SetIcon(int index, const char* iconName) {
    if (Has(index))
        _entries[static_cast<size_t>(index)].iconName = OruUnicodeString(iconName ? iconName : "");
}

void OruNamedTreeModel::SetStyle(int index, int style) {
    if (Has(index))
        _entries[static_cast<size_t>(index)].style = style;
}

void OruNamedTreeModel::AddIconMask(int index, const char* iconName, int x, int y) {
    if (Has(index))
        _entries[static_cast<size_t>(index)].masks.push_back(
            {OruUnicodeString(iconName ? iconName : ""), x, y});
}

int OruNamedTreeModel::AppendChild(int parent, const char* label) {
    if (!Has(parent))
        return -1;
    // The base's node count and _entries must grow together, since the index returned here is used
    // as the place of the entry pushed below.
    int index = AddNodes(1);
    Entry entry;
    entry.label = label ? label : "";
    entry.parent = parent;
    _entries.push_back(std::move(entry));
    _entries[static_cast<size_t>(parent)].children.push_back(index);
    return index;
}

HRESULT OruNamedTreeModel::RemoveChild(int parent, int position) {
    if (!Has(parent))
        return E_INVALIDARG;
    std::vector<int>& children = _entries[static_cast<size_t>(parent)].children;
    if (position < 1 || position > static_cast<int>(children.size()))
        return E_INVALIDARG;
    int child = children[static_cast<size_t>(position - 1)];
    children.erase(children.begin() + (position - 1));
    // Only the top of the cut subtree loses its parent; the nodes below keep theirs. The entry
    // stays in _entries, as erasing it would shift the indices after it.
    _entries[static_cast<size_t>(child)].parent = -1;
    return S_OK;
}

int OruNamedTreeModel::ParentIndex(int index) const {
    return Has(index) ? _entries[static_cast<size_t>(index)].parent : -1;
}

int OruNamedTreeModel::ChildCount(int index) const {
    return Has(index) ? static_cast<int>(_entries[static_cast<size_t>(index)].children.size()) : 0;
}

// No range check; k counts from 0, unlike RemoveChild's position.
int OruNamedTreeModel::ChildAt(int index, int k) const {
    return _entries[static_cast<size_t>(index)].children[static_cast<size_t>(k)];
}

OruUnicodeString OruNamedTreeModel::LabelOf(int index) const {
    return OruUnicodeString(_entries[static_cast<size_t>(index)].label.c_str());
}

OruUnicodeString OruNamedTreeModel::IconOf(int index) const {
    return _entries[static_cast<size_t>(index)].iconName;
}

int OruNamedTreeModel::StyleOf(int index) const {
    return _entries[static_cast<size_t>(index)].style;
}

int OruNamedTreeModel::IconMaskOf(int index, int k, OruUnicodeString& iconName, int& x,
                                  int& y) const {
    const std::vector<Mask>& masks = _entries[static_cast<size_t>(index)].masks;
    // Past the last mask the outputs are left alone, so a caller can count k up from 0 until the
    // answer is 0.
    if (k >= static_cast<int>(masks.size()))
        return 0;
    const Mask& mask = masks[static_cast<size_t>(k)];
    iconName = mask.iconName;
    x = mask.x;
    y = mask.y;
    return 1;
}
