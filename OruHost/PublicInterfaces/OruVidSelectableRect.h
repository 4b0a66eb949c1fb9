// A selectable rectangle: a label on a coloured background that the user can click (rows of
// lists, separators). Click sends the activate notification; selection is the program's: the
// background is always the program's colour, and a selected rectangle is framed as well.
#pragma once

#include "OruVidWidget.h"

class ORUHOST_API OruVidSelectableRect : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidSelectableRect)
public:
    enum Alignment { Near = 0, Centered = 1, Far = 2 };

    OruVidSelectableRect(OruCommand* father, const char* name);

    void SetLabel(const OruUnicodeString& label);
    const OruUnicodeString& GetLabel() const { return _label; }
    void SetAlignment(int alignment);
    int GetAlignment() const { return _alignment; }
    // Background colour, channels 0..1.
    void SetColor(float r, float g, float b, float a);
    void GetColor(float& r, float& g, float& b, float& a) const;
    void SetSelected(int selected);
    int GetSelected() const { return _selected ? 1 : 0; }

    // Nothing while insensitive.
    void Click(int modifiers = 0);

protected:
    ~OruVidSelectableRect() override = default;

private:
    OruUnicodeString _label;
    int _alignment = Near;
    float _color[4] = {0, 0, 0, 0};
    bool _selected = false;
};
