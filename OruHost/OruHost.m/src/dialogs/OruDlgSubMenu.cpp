/*
 * A distinct dialog type, by which OruDlgContextualMenu recognises entries that hold further
 * entries.
 */
#include "OruDlgSubMenu.h"

ORU_IMPLEMENT_CLASS(OruDlgSubMenu, OruDialog, "OruHost");

OruDlgSubMenu::OruDlgSubMenu(OruCommand* father, const char* name, int style)
    : OruDialog(father, name, style) {}
