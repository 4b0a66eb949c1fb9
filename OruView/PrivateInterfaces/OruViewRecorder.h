// The view recorder: one command per process, under the application, that adds each view event to
// the host's record (view path, event, object id) and replays it onto the same view.
#pragma once

#include "OruCommand.h"
#include "OruListVal.h"
#include "OruNotification.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

class OruViewBase;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruViewRecorderRecordNotification)

class ORUVIEW_API OruViewRecorder : public OruCommand {
    ORU_DECLARE_CLASS(OruViewRecorder)
public:
    // The level this library writes.
    static constexpr int kLevel = 4;

    // The recorder, made on first request.
    static OruViewRecorder* Get();

    void Record(OruViewBase* view, const char* event, const OruUnicodeString& id);
    int SaveState(OruNotification* notification, OruMarshal& marshal) override;
    int RestoreState(OruNotification* notification, OruMarshal& marshal) override;

    int GetRecordLevel() const {
        FollowRecordSession();
        return _recordLevel;
    }
    // The object's own record id when the level allows it, else defaultId.
    OruUnicodeString GetObjectRecordId(OruBaseUnknown* object,
                                       const OruUnicodeString& defaultId) const;

    // id with every substituted environment value replaced by its token, and back.
    OruUnicodeString ToTokens(const OruUnicodeString& id) const;
    OruUnicodeString FromTokens(const OruUnicodeString& id) const;

private:
    OruViewRecorder();
    ~OruViewRecorder() override = default;
    // Reads the level of the record in progress (replay) or writes ours (capture) when the main
    // record started a new session since the last look.
    void FollowRecordSession() const;

    OruListValOruUnicodeString _tokens;
    OruListValOruUnicodeString _values;
    OruString _lastPath;
    OruString _lastEvent;
    OruUnicodeString _lastId;
    OruString _lastViewerPath;
    mutable int _recordLevel = kLevel;
    bool _pending = false;
    mutable unsigned _session = ~0u;
};
