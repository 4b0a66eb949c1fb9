// The frame's command headers, their registry, the compass toolbar's list and the data that tools
// hand over before starting a header.
#include "OruCommandHeader.h"

#include "OruApplication.h"

#include <map>
#include <string>

ORU_IMPLEMENT_CLASS(OruCommandHeader, OruCallbackManager, "OruHost");

namespace {
// The map holds a reference to each header, which keeps it alive until it is forgotten or its name
// is declared again.
std::map<std::string, OruCommandHeader_var>& Headers() {
    static auto* headers = new std::map<std::string, OruCommandHeader_var>;
    return *headers;
}

// The flag tells a toolbar list that was set but is empty from one that was never set or was
// cleared.
struct ToolbarList {
    bool set = false;
    OruListValOruUnicodeString headers;
};

ToolbarList& Toolbar() {
    static auto* toolbar = new ToolbarList;
    return *toolbar;
}

OruListValFloat& CommandData() {
    static auto* data = new OruListValFloat;
    return *data;
}
} // namespace

OruCommandHeader::OruCommandHeader(const OruString& name, const OruString& icon,
                                   const OruUnicodeString& shortHelp, Action action)
    : _name(name), _shortHelp(shortHelp), _action(std::move(action)) {
    // Only the normal icon is known here; the other two stay empty until SetIcons.
    _icons[0] = icon;
}

// Declaring a name again replaces the header in the registry. The registry keeps the reference, so
// a caller who needs the header for longer must hold its own.
OruCommandHeader* OruCommandHeader::Declare(const OruString& name, const OruString& icon,
                                            const OruUnicodeString& shortHelp, Action action) {
    OruCommandHeader_var header = OruAdopt(new OruCommandHeader(name, icon, shortHelp, action));
    Headers()[name.Std()] = header;
    return header.Get();
}

OruCommandHeader* OruCommandHeader::Find(const OruString& name) {
    auto it = Headers().find(name.Std());
    return it == Headers().end() ? nullptr : it->second.Get();
}

void OruCommandHeader::Forget(const OruString& name) { Headers().erase(name.Std()); }

void OruCommandHeader::ForgetAll() { Headers().clear(); }

void OruCommandHeader::SetCompassToolbar(const OruListValOruUnicodeString& headers) {
    Toolbar().set = true;
    Toolbar().headers = headers;
}

void OruCommandHeader::ClearCompassToolbar() {
    Toolbar().set = false;
    Toolbar().headers = OruListValOruUnicodeString();
}

bool OruCommandHeader::HasCompassToolbar() { return Toolbar().set; }

const OruListValOruUnicodeString& OruCommandHeader::GetCompassToolbar() {
    return Toolbar().headers;
}

void OruCommandHeader::SetCommandData(const OruListValFloat& data) { CommandData() = data; }

const OruListValFloat& OruCommandHeader::GetCommandData() { return CommandData(); }

void OruCommandHeader::SetIcons(const OruString& normal, const OruString& highlighted,
                                const OruString& pressed) {
    _icons[0] = normal, _icons[1] = highlighted, _icons[2] = pressed;
}

void OruCommandHeader::GetIcons(OruString& normal, OruString& highlighted,
                                OruString& pressed) const {
    normal = _icons[0], highlighted = _icons[1], pressed = _icons[2];
}

void OruCommandHeader::SetAvailable(bool available) {
    if (available == _available)
        return;
    _available = available;
    // A subscriber may forget this header while it is being told, so a reference is held until the
    // dispatch is over.
    OruCommandHeader_var keep(this);
    DispatchCallbacks(available ? BecomeAvailableEvt : BecomeUnavailableEvt);
}

// Starts a run, first cancelling one still under way. The start action returns true if the command
// goes on running, and false, like a missing action, if it is done at once. An unavailable header
// fails before anything changes.
HRESULT OruCommandHeader::Start(OruCallbackManager* command, bool repeat) {
    if (!_available)
        return E_FAIL;
    OruCommandHeader_var keep(this);
    if (_running)
        End(true);
    ++_starts;
    bool runs = _action.start ? _action.start(repeat) : false;
    _running = true;
    _command = command;
    DispatchCallbacks(StartedEvt);
    if (!runs) {
        // Done at once: it ends from the loop, once whoever started it has subscribed to its end.
        int run = _starts;
        // The run number guards against a restart before the loop gets here: if run 1 posts this
        // and run 2 then begins, _starts is 2, and the late call leaves run 2 alone. If the run
        // was already ended, End just returns S_FALSE.
        OruApplication::Get().Post([keep, run] {
            if (keep->_starts == run)
                keep->End(false);
        });
    }
    return S_OK;
}

// Ends the current run, telling the header's subscribers first and then those of the command that
// started it. Without a run it returns S_FALSE and tells nobody.
HRESULT OruCommandHeader::End(bool cancelled) {
    if (!_running)
        return S_FALSE;
    OruCommandHeader_var keep(this);
    // The state is cleared before the stop action and the callbacks, so a nested End does nothing
    // and a nested Start begins a clean run. The local variable keeps the command for its own
    // event.
    _running = false;
    OruVar<OruCallbackManager> command = _command;
    _command = nullptr;
    if (_action.stop)
        _action.stop();
    DispatchCallbacks(cancelled ? CancelEvt : DeleteEvt);
    if (command)
        command->DispatchCallbacks(cancelled ? "OruAfrCommandCancelledEvt"
                                             : "OruAfrCommandDeletedEvt");
    return S_OK;
}
