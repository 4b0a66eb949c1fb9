/*
 * Runs the application's posted work and time-outs from Qt's event loop with one single-shot
 * timer. Wake arms it at once; Run does what is due and arms it again for the next deadline.
 */
#include "OruQtLoopDriver.h"

#include <QTimer>
#include <cmath>

OruQtLoopDriver::OruQtLoopDriver() : _timer(new QTimer) {
    _timer->setSingleShot(true);
    _timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(_timer, &QTimer::timeout, [this] { Run(); });
}

OruQtLoopDriver::~OruQtLoopDriver() {
    Uninstall();
    delete _timer;
}

void OruQtLoopDriver::Install() {
    OruApplication& application = OruApplication::Get();
    if (application.GetDriver() == this)
        return;
    // Taken before this driver answers for the time, so the clock carries on: from 5000, 20 ms
    // later, Now gives 5020.
    _base = application.Now();
    _clock.start();
    application.SetDriver(this);
    Wake(); // what was posted before runs now
}

void OruQtLoopDriver::Uninstall() {
    OruApplication& application = OruApplication::Get();
    if (application.GetDriver() == this)
        application.SetDriver(nullptr);
    _timer->stop();
}

double OruQtLoopDriver::Now() {
    return _clock.isValid() ? _base + static_cast<double>(_clock.nsecsElapsed()) / 1e6 : _base;
}

void OruQtLoopDriver::Wake() { _timer->start(0); }

void OruQtLoopDriver::Run() {
    OruApplication& application = OruApplication::Get();
    if (application.GetDriver() != this)
        return;
    application.RunPending();
    application.FireDueTimeOuts();
    application.RunPending();
    double delay = application.NextTimeOutDelay();
    // Work posted by the time-outs ran above, so only the next deadline is left to wait for.
    if (delay >= 0 && !_timer->isActive())
        _timer->start(static_cast<int>(std::ceil(delay)));
}
