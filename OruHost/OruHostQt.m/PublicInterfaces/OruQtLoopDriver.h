// The application loop on the Qt event loop: posted work and time-outs run from Qt timers. The
// clock goes on from the application's time at Install, so time-outs added before keep their
// deadlines.
#pragma once

#include "OruApplication.h"
#include "OruHostQtExport.h"

#include <QElapsedTimer>

class QTimer;

class ORUHOSTQT_API OruQtLoopDriver : public OruLoopDriver {
public:
    OruQtLoopDriver();
    ~OruQtLoopDriver() override; // uninstalls itself
    OruQtLoopDriver(const OruQtLoopDriver&) = delete;
    OruQtLoopDriver& operator=(const OruQtLoopDriver&) = delete;

    void Install();
    void Uninstall();

    double Now() override;
    void Wake() override;

private:
    void Run();

    QTimer* _timer;
    QElapsedTimer _clock;
    double _base = 0;
};
