/*
 * Installs the dialog and widget backends, Qt's loop on request; uninstalls in reverse.
 */
#include "OruQtHost.h"

OruQtHost::OruQtHost(Loop loop) {
    _dialogs.Install();
    _widgets.Install();
    if (loop == QtLoop)
        _loop.Install();
}

OruQtHost::~OruQtHost() {
    _loop.Uninstall();
    _widgets.Uninstall();
    _dialogs.Uninstall();
}
