/*
 * Holds a path of objects from the top at index 0 to the leaf at the end, and walks it either way
 * with one shared cursor. Call InitToLeafElement before NextFatherElement and InitToTopElement
 * before NextChildElement.
 */
#include "OruPathElement.h"

ORU_IMPLEMENT_CLASS(OruPathElement, OruBaseUnknown, "OruHost");

OruPathElement::OruPathElement(OruBaseUnknown* object) {
    if (object)
        _items.emplace_back(object);
}

// Copies the objects but not the cursor, so a walk over the copy needs its own Init call.
OruPathElement::OruPathElement(const OruPathElement& other)
    : OruBaseUnknown(), _items(other._items) {}

void OruPathElement::AddChildElement(OruBaseUnknown* object) {
    if (object)
        _items.emplace_back(object);
}

OruBaseUnknown* OruPathElement::GetItem(int index) const {
    if (index < 0 || index >= GetSize())
        return nullptr;
    return _items[static_cast<size_t>(index)].Get();
}

void OruPathElement::InitToLeafElement() { _cursor = GetSize() - 1; }

// With three items the calls give items 2, 1 and 0, then null.
OruBaseUnknown* OruPathElement::NextFatherElement() {
    if (_cursor < 0 || _cursor >= GetSize())
        return nullptr;
    return _items[static_cast<size_t>(_cursor--)].Get();
}

void OruPathElement::InitToTopElement() { _cursor = 0; }

OruBaseUnknown* OruPathElement::NextChildElement() {
    if (_cursor < 0 || _cursor >= GetSize())
        return nullptr;
    return _items[static_cast<size_t>(_cursor++)].Get();
}

bool OruPathElement::IsEqual(const OruPathElement& other) const {
    if (other.GetSize() != GetSize())
        return false;
    for (int i = 0; i < GetSize(); ++i)
        if (!OruIsSameObject(GetItem(i), other.GetItem(i)))
            return false;
    return true;
}
