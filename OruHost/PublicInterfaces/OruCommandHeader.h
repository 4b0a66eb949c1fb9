// The application frame's command headers: a named entry that starts one command, with its icons,
// its short help and whether it is available now. Subscribers (a toolbar's tools) hear its events:
// started, cancelled, deleted (the command ended), became available or unavailable.
//
// A header's command is started through the frame's command "OruAfrStartCommandHeaderCmd" (made by
// class name, its argument the header name, or "repeat:" or "stop:" followed by it). The started
// command object hears the end of its run: CommandDeleted or CommandCancelled of
// OruIAfrCommandStarter.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

#include <functional>

class ORUHOST_API OruCommandHeader : public OruCallbackManager {
    ORU_DECLARE_CLASS(OruCommandHeader)
public:
    static constexpr const char* StartedEvt = "OruCommandHeaderStartedEvt";
    static constexpr const char* CancelEvt = "OruCommandHeaderCancelEvt";
    static constexpr const char* DeleteEvt = "OruCommandHeaderDeleteEvt";
    static constexpr const char* BecomeAvailableEvt = "OruCommandHeaderBecomeAvailableEventEvt";
    static constexpr const char* BecomeUnavailableEvt = "OruCommandHeaderBecomeUnavailableEventEvt";

    // What the header's command does. start runs when the command starts (repeat: started to run
    // again after each use); it returns true when the command keeps running until it is stopped
    // or ended, false for a command done at once. stop runs when a running command ends.
    struct Action {
        std::function<bool(bool repeat)> start;
        std::function<void()> stop;
    };

    // The header of that name, made or replaced; the frame keeps it until Forget.
    static OruCommandHeader* Declare(const OruString& name, const OruString& icon,
                                     const OruUnicodeString& shortHelp, Action action);
    // Not counted; null when unknown.
    static OruCommandHeader* Find(const OruString& name);
    static void Forget(const OruString& name);
    static void ForgetAll();

    // The headers that the compass's west toolbar shows, in order. The frame's toolbar extension
    // answers the compass only while a list is set (ClearCompassToolbar removes it).
    static void SetCompassToolbar(const OruListValOruUnicodeString& headers);
    static void ClearCompassToolbar();
    static bool HasCompassToolbar();
    static const OruListValOruUnicodeString& GetCompassToolbar();

    // The geometry that a tool handed to the frame before starting its header
    // ("OruAfrSetCommandHeaderData"): its rectangle, the toolbar's and the compass's circle.
    static void SetCommandData(const OruListValFloat& data);
    static const OruListValFloat& GetCommandData();

    const OruString& GetHeaderName() const { return _name; }
    // Empty highlighted and pressed names leave them to the tool.
    void SetIcons(const OruString& normal, const OruString& highlighted, const OruString& pressed);
    void GetIcons(OruString& normal, OruString& highlighted, OruString& pressed) const;
    const OruUnicodeString& GetShortHelp() const { return _shortHelp; }
    bool IsAvailable() const { return _available; }
    // A change dispatches BecomeAvailableEvt or BecomeUnavailableEvt.
    void SetAvailable(bool available);
    bool IsRunning() const { return _running; }
    int GetStartCount() const { return _starts; }

    // Starts the command for the command object that asked (may be null). E_FAIL when the header
    // is unavailable. A running command is ended first (cancelled).
    HRESULT Start(OruCallbackManager* command, bool repeat);
    // Ends a running command: cancelled (a user's stop) or deleted (it finished). S_FALSE when none
    // runs.
    HRESULT End(bool cancelled);

protected:
    ~OruCommandHeader() override = default;

private:
    OruCommandHeader(const OruString& name, const OruString& icon,
                     const OruUnicodeString& shortHelp, Action action);

    OruString _name;
    OruString _icons[3];
    OruUnicodeString _shortHelp;
    Action _action;
    bool _available = true;
    bool _running = false;
    int _starts = 0;
    OruVar<OruCallbackManager> _command;
};

using OruCommandHeader_var = OruVar<OruCommandHeader>;
