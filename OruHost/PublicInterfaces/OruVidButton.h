// A push button. Click (the user) sends the activate notification.
#pragma once

#include "OruVidWidget.h"

class ORUHOST_API OruVidButton : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidButton)
public:
    OruVidButton(OruCommand* father, const char* name);

    void SetLabel(const OruUnicodeString& label);
    const OruUnicodeString& GetLabel() const { return _label; }
    void SetBold(int on);
    int GetBold() const { return _bold ? 1 : 0; }

    // Nothing while insensitive.
    void Click(int modifiers = 0);

protected:
    ~OruVidButton() override = default;

private:
    OruUnicodeString _label;
    bool _bold = false;
};
