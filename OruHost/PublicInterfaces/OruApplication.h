// The application: the root of the command tree and its loop. Work is posted to the loop, and
// time-outs fire from it. Two drivers run the loop: the deterministic one (the default, for tests:
// RunPending runs what was posted, AdvanceClock moves a virtual clock and fires the time-outs that
// fall due) and a real one (the Qt event loop) installed by the windowing backend.
#pragma once

#include "OruCommand.h"
#include "OruHostExport.h"

#include <functional>

using OruTimeOutFunction = std::function<void(OruCommand* command, void* data)>;

// What the loop needs of whoever drives it.
class ORUHOST_API OruLoopDriver {
public:
    virtual ~OruLoopDriver() = default;
    // Milliseconds on the driver's clock.
    virtual double Now() = 0;
    // Something was posted or the earliest time-out changed: the driver arranges for RunPending and
    // FireDueTimeOuts to be called soon.
    virtual void Wake() = 0;
};

class ORUHOST_API OruApplication : public OruCommand {
    ORU_DECLARE_CLASS(OruApplication)
public:
    // Dispatched on the application when it loses the activation (Deactivate).
    static constexpr const char* DEACTIVATED = "OruApplicationDeactivatedEvt";

    // The process's application, made on first use.
    static OruApplication& Get();

    void Post(std::function<void()> work);
    // Fires function once after milliseconds; nothing if command is destroyed first. Returns an id
    // above 0.
    int AddTimeOut(int milliseconds, OruCommand* command, void* data, OruTimeOutFunction function);
    void RemoveTimeOut(int id);
    bool HasTimeOut(int id) const;

    // Runs posted work until none is left (work posted meanwhile included); returns how much ran.
    int RunPending();
    // Deterministic driver: moves the virtual clock by milliseconds, firing each time-out that
    // falls due, in order, and running posted work after each.
    void AdvanceClock(int milliseconds);
    // Fires the time-outs due on the driver's clock (real drivers call it).
    void FireDueTimeOuts();
    // Milliseconds until the earliest time-out, or -1 when none.
    double NextTimeOutDelay();
    double Now();

    // Installs a driver (not owned); null goes back to the deterministic one.
    void SetDriver(OruLoopDriver* driver);
    OruLoopDriver* GetDriver() const;
    bool IsDeterministic() const;

    // The backend reports that none of the application's windows is active any more.
    void Deactivate();

    // Ends the process with status, after flushing standard output.
    [[noreturn]] void Exit(int status);

private:
    OruApplication();
    ~OruApplication() override;
    struct Loop;
    Loop* _loop;
};
