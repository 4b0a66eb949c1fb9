// A drawing render that keeps every primitive call, for tests to assert on.
#pragma once

#include "OruDrawRender.h"

#include <vector>

class ORUHOST_API OruRecordingRender : public OruDrawRender {
public:
    int GetCount() const { return static_cast<int>(_primitives.size()); }
    // 0-based, in call order; null out of range.
    const OruRenderPrimitive* Get(int index) const {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return &_primitives[static_cast<size_t>(index)];
    }
    const std::vector<OruRenderPrimitive>& GetAll() const { return _primitives; }
    int CountOf(OruRenderPrimitive::Kind kind) const;
    // The first text primitive with this text, or null.
    const OruRenderPrimitive* FindText(const OruUnicodeString& text) const;
    void Clear() { _primitives.clear(); }

protected:
    void Emit(const OruRenderPrimitive& primitive) override { _primitives.push_back(primitive); }

private:
    std::vector<OruRenderPrimitive> _primitives;
};
