// A path of objects from the top to the leaf, counted like every runtime object.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

#include <vector>

class ORUHOST_API OruPathElement : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruPathElement)
public:
    OruPathElement() = default;
    explicit OruPathElement(OruBaseUnknown* object);
    // A copy of other's elements.
    explicit OruPathElement(const OruPathElement& other);

    void AddChildElement(OruBaseUnknown* object);
    int GetSize() const { return static_cast<int>(_items.size()); }
    // 0-based from the top.
    OruBaseUnknown* GetItem(int index) const;
    OruBaseUnknown* GetLeaf() const { return _items.empty() ? nullptr : _items.back().Get(); }
    OruBaseUnknown* GetTop() const { return _items.empty() ? nullptr : _items.front().Get(); }

    // Walks from the leaf up: InitToLeafElement, then NextFatherElement until null.
    void InitToLeafElement();
    OruBaseUnknown* NextFatherElement();
    // Walks from the top down.
    void InitToTopElement();
    OruBaseUnknown* NextChildElement();

    bool IsEqual(const OruPathElement& other) const;

protected:
    ~OruPathElement() override = default;

private:
    std::vector<OruBaseUnknown_var> _items;
    int _cursor = 0;
};
