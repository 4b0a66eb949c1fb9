/*
 * Searches the primitives held in _primitives, counting those of a kind or finding a text by its
 * exact content.
 */
#include "OruRecordingRender.h"

#include <algorithm>

int OruRecordingRender::CountOf(OruRenderPrimitive::Kind kind) const {
    return static_cast<int>(
        std::count_if(_primitives.begin(), _primitives.end(),
                      [&](const OruRenderPrimitive& p) { return p.kind == kind; }));
}

const OruRenderPrimitive* OruRecordingRender::FindText(const OruUnicodeString& text) const {
    // Returns the first match as a pointer into the container, valid while that element stays in
    // place.
    for (auto& p : _primitives)
        if (p.kind == OruRenderPrimitive::Text && p.text == text)
            return &p;
    return nullptr;
}
