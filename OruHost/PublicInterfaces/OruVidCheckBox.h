// A check box. Click (the user) toggles it, then sends the activate notification.
#pragma once

#include "OruVidWidget.h"

class ORUHOST_API OruVidCheckBox : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidCheckBox)
public:
    OruVidCheckBox(OruCommand* father, const char* name);

    void SetLabel(const OruUnicodeString& label);
    const OruUnicodeString& GetLabel() const { return _label; }
    void SetChecked(int checked);
    int GetChecked() const { return _checked ? 1 : 0; }

    // Nothing while insensitive.
    void Click(int modifiers = 0);

protected:
    ~OruVidCheckBox() override = default;

private:
    OruUnicodeString _label;
    bool _checked = false;
};
