/*
 * Records the events of views and plays them back. Record notes the view's command path, the event
 * and the object id in members, then asks the main record to save state; SaveState writes those
 * members to the marshal. At replay RestoreState reads the same strings in the same order, finds
 * the view from its path and hands it the event. The record level, refreshed when the session
 * changes, decides which strings an entry holds and how ids are encoded, so both directions must
 * agree on it. Ids can carry tokens in place of environment values, which lets a record replay
 * where those values differ.
 */
#include "OruViewRecorder.h"
#include "OruDrawView.h"
#include "OruIViewRecordID.h"
#include "OruViewBase.h"

#include "OruApplication.h"
#include "OruCheck.h"
#include "OruDlgNotify.h"
#include "OruEnvironment.h"
#include "OruMarshal.h"
#include "OruRecord.h"
#include "OruVizViewer.h"

#include <cstdio>
#include <string>

ORU_IMPLEMENT_CLASS(OruViewRecorder, OruCommand, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruViewRecorderRecordNotification, ORUVIEW_FRAMEWORK);

namespace {
constexpr const char* kLevelName = "OruViewRecordLevel";
// Generous bounds on what one entry may hold; a longer item is refused, never read past.
constexpr int kPathMax = 64 * 1024;
constexpr int kEventMax = 1024;
constexpr int kIdMax = 64 * 1024;
// A replay on another viewer than the recorded one cannot be faithful: the run stops with this.
constexpr int kViewerMismatchStatus = 117;

// The command path of a drawn view's viewer; empty for other views and without a viewer.
OruString ViewerPath(const OruRecord& record, OruViewBase* view) {
    auto* drawn = dynamic_cast<OruDrawView*>(view);
    OruVizViewer* viewer = drawn ? drawn->GetViewer() : nullptr;
    return viewer ? record.GetPathFromCmd(viewer) : OruString();
}
} // namespace

OruViewRecorder* OruViewRecorder::Get() {
    static OruViewRecorder* recorder = new OruViewRecorder; // lives until the process ends
    return recorder;
}

OruViewRecorder::OruViewRecorder() : OruCommand(&OruApplication::Get(), "OruViewRecorder") {
    // The tree keeps the creation reference; one more so an application teardown never frees it.
    AddRef();
    FollowRecordSession();
    for (const char* name :
         {"Wek_INIT_UUID", "Wek_ODT_UUID", "Wek_ODT_IN", "Wek_ODT_OUT", "Wek_ODT_TMP"}) {
        // An unset variable adds neither token nor value, which keeps the two lists parallel:
        // entry i of one belongs to entry i of the other. Values are read once, so a later change
        // of the environment is not seen.
        const char* value = OruGetEnv(name);
        if (!value)
            continue;
        _tokens.Append(OruUnicodeString(("$[" + std::string(name) + "$[").c_str()));
        _values.Append(OruUnicodeString(value));
    }
}

// The level is worked out once per session. A replay takes the level stored in the record, or 0
// when there is none, so that entries are read in the layout they were written in. Otherwise this
// code's own level applies, and a capture stores it for the later replay.
void OruViewRecorder::FollowRecordSession() const {
    OruRecord* record = OruRecord::GetMain();
    if (record->GetSession() == _session)
        return;
    _session = record->GetSession();
    if (record->IsReplay()) {
        int level = 0;
        _recordLevel = record->GetSoftwareRecordLevel(kLevelName, level) == S_OK ? level : 0;
    } else {
        _recordLevel = kLevel;
        if (record->IsCapture())
            record->SetSoftwareRecordLevel(kLevelName, kLevel);
    }
}

// With Wek_ODT_IN set to /tmp/in, the id /tmp/in/part1 becomes $[Wek_ODT_IN$[/part1. Replacement
// runs in list order, so when one value contains another, the earlier entry is replaced first.
OruUnicodeString OruViewRecorder::ToTokens(const OruUnicodeString& id) const {
    OruUnicodeString out = id;
    if (GetRecordLevel() < 3)
        return out;
    // An empty value is passed over, as there is no text to look for.
    for (int i = 1; i <= _tokens.Size(); ++i)
        if (!_values[i].IsEmpty())
            out.ReplaceAll(_values[i], _tokens[i]);
    return out;
}

// The reverse step, with the values of the replaying process: where Wek_ODT_IN is /home/in,
// $[Wek_ODT_IN$[/part1 becomes /home/in/part1. It tests the same level as ToTokens, so an id
// recorded without tokens comes back untouched.
OruUnicodeString OruViewRecorder::FromTokens(const OruUnicodeString& id) const {
    OruUnicodeString out = id;
    if (GetRecordLevel() < 3)
        return out;
    for (int i = 1; i <= _tokens.Size(); ++i)
        out.ReplaceAll(_tokens[i], _values[i]);
    return out;
}

// An object that answers OruIViewRecordID names itself; a null object, one without that interface,
// or a level below 2 keeps the caller's default id.
OruUnicodeString OruViewRecorder::GetObjectRecordId(OruBaseUnknown* object,
                                                    const OruUnicodeString& defaultId) const {
    if (GetRecordLevel() < 2 || !object)
        return defaultId;
    OruIViewRecordID_var own(object);
    return own ? own->GetRecordID() : defaultId;
}

void OruViewRecorder::Record(OruViewBase* view, const char* event, const OruUnicodeString& id) {
    OruRecord* record = OruRecord::GetMain();
    if (!view || !record)
        return;
    // Must come before the level is used below, or the first event of a new session would be
    // written with the previous session's level.
    FollowRecordSession();
    _lastViewerPath = _recordLevel > 3 ? ViewerPath(*record, view) : OruString();
    OruString path = record->GetPathFromCmd(view);
    if (path.IsEmpty()) {
        // Writing the previous entry's path would replay this event on another view.
        std::printf(
            "## OruView Record WARNING : no command path for a %s view, event [%s] not recorded\n",
            view->IsA(), event ? event : "");
        return;
    }
    const std::string eventName = event ? event : "";
    // The path has to lead back to this very view. If it does not, the event is dropped with an
    // error dialog and a failed check, except OnMoveOver, which gets an information dialog and
    // carries on.
    if (record->GetCmdFromPath(path.c_str()) != view) {
        // Another command answers this path: a replay would act on it instead of this view.
        const std::string message = "Problem with " + path.Std() +
                                    " command path.\nUnable to retrieve Command from its path.\n" +
                                    "Please check that your command path is unique.\n" +
                                    "Problem occured on " + view->IsA() + " class for " +
                                    eventName + " event and for " + id.ToUTF8() + " object.\n";
        // The dialogs need a father: the selected viewer, else the application.
        OruCommand* father = OruVizViewer::GetSelectedViewer();
        if (!father)
            father = &OruApplication::Get();
        if (eventName != "OnMoveOver") {
            OruDlgNotify::Notify(father, "OruViewRecordError",
                                 OruUnicodeString("OruView Record Error"),
                                 OruUnicodeString(message.c_str()), OruDlgNotify::Error);
            OruReportFailedCheck("OruView/OruView.m/src/OruViewRecorder", 187,
                                 "command path not unique");
            return;
        }
        std::printf("%s", message.c_str());
        OruDlgNotify::Notify(
            father, "OruViewRecordInfo", OruUnicodeString("OruView Record Information"),
            OruUnicodeString(
                (message + "Warning, no action can be recorded on this object.\n").c_str()),
            OruDlgNotify::Information);
    }
    _lastPath = path;
    _lastEvent = eventName;
    _lastId = ToTokens(id);
    // The flag is up only during this call, so SaveState refuses to write the members again when
    // it is called at another moment.
    _pending = true;
    record->SaveState(this, OruOruViewRecorderRecordNotification::Shared());
    _pending = false;
}

// Returns 1 once an entry is written, and 2 with the marshal untouched when the notification is
// another one or no event is pending.
int OruViewRecorder::SaveState(OruNotification* notification, OruMarshal& marshal) {
    if (notification != OruOruViewRecorderRecordNotification::Shared() || !_pending)
        return 2;
    // The entry count, which RestoreState reads first and loops on. The strings after it must keep
    // their order, and the viewer path is present only above level 3.
    marshal.PutInt(1);
    marshal.PutString(_lastPath.c_str());
    marshal.PutString(_lastEvent.c_str());
    marshal.PutString(_lastId.ToUTF8().c_str());
    if (_recordLevel > 3)
        marshal.PutString(_lastViewerPath.c_str());
    return 1;
}

// Returns 4 for a foreign notification or malformed data, and 3 when the entries have been gone
// through, even if some views were not found. Entries replayed before a malformed one are not
// undone.
int OruViewRecorder::RestoreState(OruNotification* notification, OruMarshal& marshal) {
    auto* saved = dynamic_cast<OruNotificationRecord*>(notification);
    if (!saved ||
        std::string(saved->GetName()) != OruOruViewRecorderRecordNotification::ClassName())
        return 4;
    // The level must be known before the strings are read: it tells whether a viewer path follows
    // the id, and a wrong answer would shift the reading of what comes next.
    FollowRecordSession();
    int count = 0;
    if (marshal.GetInt(count) != S_OK)
        return 4;
    OruRecord* record = OruRecord::GetMain();
    for (int i = 0; i < count; ++i) {
        std::string path, event, id, viewerPath;
        if (marshal.GetString(path, kPathMax) != S_OK ||
            marshal.GetString(event, kEventMax) != S_OK || marshal.GetString(id, kIdMax) != S_OK) {
            std::printf("## OruView Record ERROR : malformed view record entry\n");
            return 4;
        }
        if (_recordLevel > 3 && marshal.GetString(viewerPath, kPathMax) != S_OK) {
            std::printf("## OruView Record ERROR : malformed view record entry\n");
            return 4;
        }
        OruCommand* command = record->GetCmdFromPath(path.c_str());
        auto* view = dynamic_cast<OruViewBase*>(command);
        // The entry has been read in full by now, so skipping it leaves the marshal at the start
        // of the next one.
        if (!view) {
            std::printf("## OruView Record ERROR : Command [%s] not found\n", path.c_str());
            continue;
        }
        // Only a drawn view with a recorded viewer is compared; an empty recorded path means there
        // was no viewer to match.
        if (_recordLevel > 3 && dynamic_cast<OruDrawView*>(view) && !viewerPath.empty()) {
            OruString current = ViewerPath(*record, view);
            if (current != viewerPath.c_str()) {
                std::printf(
                    "\n ## OruView Record ERROR : Viewer is different at record :\n [%s] \n "
                    "and replay : [%s] \n\n",
                    viewerPath.c_str(), current.c_str());
                OruApplication::Get().Exit(kViewerMismatchStatus);
            }
        }
        // Decoded from UTF-8 first, since the tokens are replaced in the Unicode string.
        OruUnicodeString decoded =
            FromTokens(OruUnicodeString::BuildFromUTF8(id.c_str(), static_cast<int>(id.size())));
        view->ReplayEvent(OruString(event), decoded);
    }
    return 3;
}
