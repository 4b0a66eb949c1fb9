// A submenu entry of a contextual menu: a titled entry whose children are its own entries.
#pragma once

#include "OruDialog.h"

class ORUHOST_API OruDlgSubMenu : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgSubMenu)
public:
    OruDlgSubMenu(OruCommand* father, const char* name, int style = 0);

protected:
    ~OruDlgSubMenu() override = default;
};
