// One column of a column model: its key, header title, width in pixels and whether it is shown.
#pragma once

#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruColumnModelItem {
public:
    OruColumnModelItem(const OruString& name, const OruUnicodeString& title, int width,
                       int visible = 1);

    // The key under which the list model is asked for the cells; compared case-sensitively.
    const OruString& GetName() const { return _name; }
    const OruUnicodeString& GetTitle() const { return _title; }
    int GetWidth() const { return _width; }
    // 1 when shown, 0 when hidden.
    int GetVisible() const { return _visible; }

    void SetWidth(int width) { _width = width; }
    void SetVisible(int visible) { _visible = visible ? 1 : 0; }

private:
    OruString _name;
    OruUnicodeString _title;
    int _width;
    int _visible;
};
