// The host's record service: while capturing, commands save their state into the record as
// entries (command path, notification name, marshal); while replaying, commands ask for their next
// entry and restore it. Software record levels are kept in the record so that a replay behaves as
// the recording program did.
#pragma once

#include "OruHostExport.h"
#include "OruMarshal.h"
#include "OruNotification.h"
#include "OruString.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class OruCommand;

// The notification handed to RestoreState: it carries the name of the notification saved.
class ORUHOST_API OruNotificationRecord : public OruNotification {
    ORU_DECLARE_CLASS(OruNotificationRecord)
public:
    explicit OruNotificationRecord(const char* savedName) : OruNotification(savedName) {}

protected:
    ~OruNotificationRecord() override = default;
};

class ORUHOST_API OruRecord {
public:
    enum Mode { Off, Capture, Replay };

    struct Entry {
        std::string commandPath;
        std::string notification;
        OruMarshal marshal;
        // The command (a manipulator) whose notification was being dispatched when the entry was
        // saved; at replay it sends its context notification again, and its receiver restores the
        // entry. Empty: the entry is restored on its command directly.
        std::string trigger;
    };

    static OruRecord* GetMain();

    Mode GetMode() const { return _mode; }
    bool IsCapture() const { return _mode == Capture; }
    bool IsReplay() const { return _mode == Replay; }
    // Counts the captures and replays started, so that users of the record can tell a new one.
    unsigned GetSession() const { return _session; }

    // Capture starts empty; replay starts at the first of the given entries.
    void StartCapture();
    void StartReplay(std::vector<Entry> entries, std::map<std::string, int> levels);
    // Ends a capture or a replay and closes the record file; E_FAIL when a write to that file or
    // its closing failed (the record on disk is then incomplete).
    HRESULT Stop();

    // Capture into a file: each entry and level is written as it comes, so a crash keeps what was
    // recorded. E_FAIL when the file cannot be opened or its first line cannot be written.
    HRESULT StartCaptureToFile(const char* path);
    // Replay from a file. Malformed entries are reported on standard error and left out; E_FAIL
    // when the file cannot be read or is no record at all.
    HRESULT StartReplayFromFile(const char* path);

    // S_OK with the level when the record holds one for name, E_FAIL otherwise.
    HRESULT GetSoftwareRecordLevel(const char* name, int& level) const;
    void SetSoftwareRecordLevel(const char* name, int level);
    const std::map<std::string, int>& GetSoftwareRecordLevels() const { return _levels; }

    // The names of the command and its fathers from the root, joined by "/"; empty for null.
    OruString GetPathFromCmd(OruCommand* command) const;
    // The command at path from the application (first child of each name); null when none.
    OruCommand* GetCmdFromPath(const char* path) const;

    // Capture: asks command to write its state for notification and keeps it as an entry.
    HRESULT SaveState(OruCommand* command, OruNotification* notification);
    // Replay: hands command the next entry saved for it under notification's name; E_FAIL when
    // there is none. The command's own result is returned through result.
    HRESULT RestoreState(OruCommand* command, OruNotification* notification, int* result = nullptr);

    // Replay: the next entry not yet restored is replayed, through its trigger when it has one;
    // false when none is left. An entry that nobody restores is reported and passed over.
    bool ReplayNext();
    // Entries not yet restored.
    size_t CountPending() const;

    // The manipulator (or other command) dispatching a user event now; entries saved meanwhile
    // name it as their trigger. Set by the host around each dispatch (OruRecordTriggerScope).
    void SetCurrentTrigger(OruCommand* command) { _trigger = command; }
    OruCommand* GetCurrentTrigger() const { return _trigger; }

    const std::vector<Entry>& GetEntries() const { return _entries; }
    size_t GetReplayCursor() const { return _cursor; }

private:
    Mode _mode = Off;
    std::vector<Entry> _entries;
    std::vector<bool> _used;
    size_t _cursor = 0;
    std::map<std::string, int> _levels;
    // Writes text to the capture file and flushes it; a failure is kept for Stop.
    void WriteToFile(const std::string& text);

    std::FILE* _file = nullptr;
    bool _fileFailed = false;
    OruCommand* _trigger = nullptr;
    unsigned _session = 0;
};

// Names command as the trigger of what is saved while the scope lasts.
class OruRecordTriggerScope {
public:
    explicit OruRecordTriggerScope(OruCommand* command)
        : _previous(OruRecord::GetMain()->GetCurrentTrigger()) {
        OruRecord::GetMain()->SetCurrentTrigger(command);
    }
    ~OruRecordTriggerScope() { OruRecord::GetMain()->SetCurrentTrigger(_previous); }
    OruRecordTriggerScope(const OruRecordTriggerScope&) = delete;
    OruRecordTriggerScope& operator=(const OruRecordTriggerScope&) = delete;

private:
    OruCommand* _previous;
};
