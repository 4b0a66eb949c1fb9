// A selectable rectangle: a label on a coloured background that the user can click (rows of
// lists, separators). Click sends the activate notification; selection is the program's: the
// background is always the program's colour, and a selected rectangle is framed as well.
#pragma once

#include "OruVidSquare.h"

class ORUHOST_API OruVidSelectableRect : public OruVidSquare {
    ORU_DECLARE_CLASS(OruVidSelectableRect)
public:
    enum Alignment { Near = 0, Centered = 1, Far = 2 };

    OruVidSelectableRect(OruCommand* father, const char* name);

    void SetLabel(const OruUnicodeString& label);
    const OruUnicodeString& GetLabel() const { return _label; }
    void SetAlignment(int alignment);
    int GetAlignment() const { return _alignment; }
    // The background is the square's colour, transparent at first.
    void SetSelected(int selected);
    int GetSelected() const { return _selected ? 1 : 0; }

    // Nothing while insensitive.
    void Click(int modifiers = 0);

protected:
    ~OruVidSelectableRect() override = default;

private:
    OruUnicodeString _label;
    int _alignment = Near;
    bool _selected = false;
};
