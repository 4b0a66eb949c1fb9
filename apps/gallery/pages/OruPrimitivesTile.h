// One tile of the primitives page: a named object that the page's view shows, finds under the
// pointer and records by name.
#pragma once

#include "OruBaseUnknown.h"
#include "OruString.h"
#include "OruUnicodeString.h"

class OruPrimitivesTile : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruPrimitivesTile)
public:
    enum Kind { Labels, Buttons, Arrows, Rectangles, Outlines, Lines, Polygons, Texts, Images };

    OruPrimitivesTile(Kind kind, const char* name, const char* caption, const char* icon,
                      const char* tooltip)
        : _kind(kind), _name(name), _caption(caption), _icon(icon), _tooltip(tooltip) {}

    Kind GetKind() const { return _kind; }
    const OruString& GetName() const { return _name; }
    const OruUnicodeString& GetCaption() const { return _caption; }
    const OruUnicodeString& GetIcon() const { return _icon; }
    const OruUnicodeString& GetTooltip() const { return _tooltip; }

protected:
    ~OruPrimitivesTile() override = default;

private:
    Kind _kind;
    OruString _name;
    OruUnicodeString _caption, _icon, _tooltip;
};
