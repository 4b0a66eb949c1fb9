// The Qt backend as a whole, for a program: installs the dialog and widget backends and, when
// asked, the Qt loop driver; uninstalls them when it goes. Make it after the QApplication.
#pragma once

#include "OruHostQtExport.h"
#include "OruQtDialogBackend.h"
#include "OruQtLoopDriver.h"
#include "OruQtVidBackend.h"

class ORUHOSTQT_API OruQtHost {
public:
    enum Loop { DeterministicLoop, QtLoop };

    explicit OruQtHost(Loop loop);
    ~OruQtHost();
    OruQtHost(const OruQtHost&) = delete;
    OruQtHost& operator=(const OruQtHost&) = delete;

    OruQtDialogBackend& GetDialogBackend() { return _dialogs; }
    OruQtVidBackend& GetVidBackend() { return _widgets; }
    OruQtLoopDriver& GetLoopDriver() { return _loop; }

private:
    OruQtDialogBackend _dialogs;
    OruQtVidBackend _widgets;
    OruQtLoopDriver _loop;
};
