/*
 * Runs deferred work from a queue of posted closures and a table of time-outs, both held in one
 * Loop. Time comes from the driver while one is set, and otherwise from a virtual clock that moves
 * only in AdvanceClock. Adding work wakes the driver, but the work itself runs inside RunPending,
 * AdvanceClock or FireDueTimeOuts.
 */
#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruVar.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <utility>

ORU_IMPLEMENT_CLASS(OruApplication, OruCommand, "OruHost");

struct OruApplication::Loop {
    struct TimeOut {
        OruBaseUnknown_WR command;
        // Separates a time-out added without a command, which still fires, from one whose command
        // has since gone, which must not.
        bool withCommand;
        void* data;
        OruTimeOutFunction function;
    };
    std::deque<std::function<void()>> posted;
    // Keyed by (deadline, id) so equal deadlines fire in the order they were added.
    std::map<std::pair<double, int>, TimeOut> timeOuts;
    // Gives the deadline for an id, since timeOuts cannot be searched by id alone. Both tables
    // must change together.
    std::map<int, double> deadlineOf;
    int lastId = 0;
    double virtualNow = 0.0;
    OruLoopDriver* driver = nullptr;
};

OruApplication& OruApplication::Get() {
    // Never destroyed: commands and timers may still refer to it while statics go.
    static OruApplication* application = new OruApplication;
    return *application;
}

OruApplication::OruApplication() : OruCommand(nullptr, "OruApplication"), _loop(new Loop) {}

OruApplication::~OruApplication() { delete _loop; }

void OruApplication::Post(std::function<void()> work) {
    if (!work)
        return;
    _loop->posted.push_back(std::move(work));
    if (_loop->driver)
        _loop->driver->Wake();
}

int OruApplication::AddTimeOut(int milliseconds, OruCommand* command, void* data,
                               OruTimeOutFunction function) {
    if (!function)
        return 0;
    int id = ++_loop->lastId;
    // A negative delay counts as 0: with the clock at 100, a delay of 50 gives 150 and a delay of
    // -5 gives 100.
    double deadline = Now() + (milliseconds > 0 ? milliseconds : 0);
    _loop->timeOuts.emplace(
        std::make_pair(deadline, id),
        Loop::TimeOut{OruBaseUnknown_WR(command), command != nullptr, data, std::move(function)});
    _loop->deadlineOf[id] = deadline;
    if (_loop->driver)
        _loop->driver->Wake();
    return id;
}

void OruApplication::RemoveTimeOut(int id) {
    auto it = _loop->deadlineOf.find(id);
    if (it == _loop->deadlineOf.end())
        return;
    _loop->timeOuts.erase({it->second, id});
    _loop->deadlineOf.erase(it);
}

bool OruApplication::HasTimeOut(int id) const { return _loop->deadlineOf.count(id) != 0; }

int OruApplication::RunPending() {
    // Bounded, so work that always posts more cannot hang the caller.
    int ran = 0;
    while (!_loop->posted.empty() && ran < 1000000) {
        // Moved out and popped before the call, because the work may post more to this same queue.
        std::function<void()> work = std::move(_loop->posted.front());
        _loop->posted.pop_front();
        work();
        ++ran;
    }
    return ran;
}

namespace {
// Runs one time-out taken out of the table; a time-out whose command is gone does nothing.
void Fire(OruCommand* command, bool withCommand, void* data, const OruTimeOutFunction& function) {
    if (withCommand && (!command || command->IsDestroyed()))
        return;
    OruBaseUnknown_var keep(command);
    function(command, data);
}
} // namespace

void OruApplication::AdvanceClock(int milliseconds) {
    double target = _loop->virtualNow + (milliseconds > 0 ? milliseconds : 0);
    RunPending();
    while (!_loop->timeOuts.empty()) {
        auto first = _loop->timeOuts.begin();
        if (first->first.first > target)
            break;
        // The clock steps to each deadline in turn. Advancing 50 from 100 fires a time-out due at
        // 120 with the clock at 120; if that adds one of 20, it fires at 140 in the same call.
        _loop->virtualNow = first->first.first;
        Loop::TimeOut t = std::move(first->second);
        // Both tables forget the time-out before it fires, so its function can add or remove
        // time-outs freely.
        _loop->deadlineOf.erase(first->first.second);
        _loop->timeOuts.erase(first);
        Fire(t.command.As<OruCommand>(), t.withCommand, t.data, t.function);
        RunPending();
    }
    _loop->virtualNow = target;
    RunPending();
}

void OruApplication::FireDueTimeOuts() {
    // Read once, so time-outs that fall due while others run wait for the next call.
    double now = Now();
    while (!_loop->timeOuts.empty()) {
        auto first = _loop->timeOuts.begin();
        if (first->first.first > now)
            break;
        Loop::TimeOut t = std::move(first->second);
        _loop->deadlineOf.erase(first->first.second);
        _loop->timeOuts.erase(first);
        Fire(t.command.As<OruCommand>(), t.withCommand, t.data, t.function);
    }
}

// Gives -1 when there is no time-out and 0 when one is already due.
double OruApplication::NextTimeOutDelay() {
    if (_loop->timeOuts.empty())
        return -1.0;
    double d = _loop->timeOuts.begin()->first.first - Now();
    return d < 0 ? 0.0 : d;
}

double OruApplication::Now() { return _loop->driver ? _loop->driver->Now() : _loop->virtualNow; }

void OruApplication::SetDriver(OruLoopDriver* driver) { _loop->driver = driver; }
OruLoopDriver* OruApplication::GetDriver() const { return _loop->driver; }
bool OruApplication::IsDeterministic() const { return _loop->driver == nullptr; }

void OruApplication::Deactivate() { DispatchCallbacks(DEACTIVATED); }

void OruApplication::Exit(int status) {
    // _Exit runs no destructors or atexit handlers and may leave buffers unwritten, so output
    // streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(status);
}
