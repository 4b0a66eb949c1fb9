/*
 * Records what commands do on notifications and plays it back. In capture, SaveState turns a
 * command's state into an entry, kept in memory and appended to the file if one is open. In
 * replay, ReplayNext takes the next unused entry and either fires its trigger, whose receiver is
 * to call RestoreState, or calls RestoreState itself. Commands are stored as paths of names, made
 * by GetPathFromCmd and resolved again by GetCmdFromPath.
 */
#include "OruRecord.h"
#include "OruApplication.h"
#include "OruCommand.h"
#include "OruRecordFile.h"
#include "OruVar.h"

#include <cstring>
#include <iostream>
#include <sstream>

#include <vector>

ORU_IMPLEMENT_CLASS(OruNotificationRecord, OruNotification, "OruHost");

OruRecord* OruRecord::GetMain() {
    static auto* main = new OruRecord;
    return main;
}

void OruRecord::StartCapture() {
    ++_session;
    _mode = Capture;
    _entries.clear();
    _used.clear();
    _cursor = 0;
    _levels.clear();
}

// _used runs parallel to _entries, one flag each, and the entries before _cursor are all used. The
// other methods rely on both.
void OruRecord::StartReplay(std::vector<Entry> entries, std::map<std::string, int> levels) {
    ++_session;
    _mode = Replay;
    _entries = std::move(entries);
    _used.assign(_entries.size(), false);
    _cursor = 0;
    _levels = std::move(levels);
}

// Entries and levels stay in memory after the stop. The result also tells of write errors that
// happened earlier during the capture.
HRESULT OruRecord::Stop() {
    _mode = Off;
    bool failed = _fileFailed;
    _fileFailed = false;
    if (_file) {
        // fclose stands first in the expression, so the file is closed even when a write has
        // already failed.
        failed = std::fclose(_file) != 0 || failed;
        _file = nullptr;
    }
    return failed ? E_FAIL : S_OK;
}

void OruRecord::WriteToFile(const std::string& text) {
    if (!_file || _fileFailed)
        return;
    // Flushing each piece hands it to the system at once, so entries already written outlast a
    // crash of the process. After one failure nothing more is written, and Stop reports it.
    if (std::fwrite(text.data(), 1, text.size(), _file) != text.size() || std::fflush(_file) != 0)
        _fileFailed = true;
}

HRESULT OruRecord::StartCaptureToFile(const char* path) {
    Stop();
    std::FILE* file = path ? std::fopen(path, "wb") : nullptr;
    if (!file)
        return E_FAIL;
    StartCapture();
    // Set after StartCapture and before the header, since WriteToFile does nothing without a file.
    _file = file;
    WriteToFile(OruRecordFile::FormatHeader());
    if (_fileFailed) {
        Stop();
        return E_FAIL;
    }
    return S_OK;
}

HRESULT OruRecord::StartReplayFromFile(const char* path) {
    Stop();
    std::vector<Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    int problems = OruRecordFile::Read(path, entries, levels, errors);
    if (problems)
        std::cerr << errors.str() << std::flush;
    // Problems alone do not prevent a replay: whatever could be read is played, and only a record
    // that yielded nothing fails.
    if (problems && entries.empty() && levels.empty())
        return E_FAIL;
    StartReplay(std::move(entries), std::move(levels));
    return S_OK;
}

HRESULT OruRecord::GetSoftwareRecordLevel(const char* name, int& level) const {
    auto it = _levels.find(name ? name : "");
    if (it == _levels.end())
        return E_FAIL;
    level = it->second;
    return S_OK;
}

void OruRecord::SetSoftwareRecordLevel(const char* name, int level) {
    _levels[name ? name : ""] = level;
    if (IsCapture())
        WriteToFile(OruRecordFile::FormatLevel(name ? name : "", level));
}

OruString OruRecord::GetPathFromCmd(OruCommand* command) const {
    if (!command)
        return OruString();
    std::vector<const OruCommand*> chain;
    chain.reserve(16);
    size_t length = 0;
    // Climbs from the command to the root, so the names are joined in reverse below: Open, Menu,
    // App gives "App/Menu/Open".
    for (const OruCommand* c = command; c; c = c->GetFather()) {
        chain.push_back(c);
        length += c->GetName().Std().size() + 1;
    }
    std::string path;
    path.reserve(length);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty())
            path += '/';
        path += (*it)->GetName().Std();
    }
    return OruString(path);
}

OruCommand* OruRecord::GetCmdFromPath(const char* path) const {
    if (!path || !*path)
        return nullptr;
    OruCommand* current = nullptr;
    std::string name; // one buffer for every name of the path
    for (const char* start = path;;) {
        const char* slash = std::strchr(start, '/');
        name.assign(start, slash ? static_cast<size_t>(slash - start) : std::strlen(start));
        // The first name must be that of the application itself; each later one is looked up among
        // the children of the command found so far.
        if (!current) {
            OruCommand& app = OruApplication::Get();
            if (app.GetName().Std() != name)
                return nullptr;
            current = &app;
        } else {
            current = current->FindChild(name.c_str());
            if (!current)
                return nullptr;
        }
        if (!slash)
            break;
        start = slash + 1;
    }
    return current;
}

HRESULT OruRecord::SaveState(OruCommand* command, OruNotification* notification) {
    if (!IsCapture() || !command || !notification)
        return E_FAIL;
    Entry entry;
    entry.commandPath = GetPathFromCmd(command).Std();
    entry.notification = notification->GetName();
    // A trigger is stored only when it is another command than the one saved; ReplayNext calls
    // RestoreState directly for an entry without one.
    if (_trigger && _trigger != command)
        entry.trigger = GetPathFromCmd(_trigger).Std();
    // A result of 0 means there is nothing to record, and the entry is dropped.
    if (command->SaveState(notification, entry.marshal) == 0)
        return E_FAIL;
    WriteToFile(OruRecordFile::FormatEntry(entry));
    _entries.push_back(std::move(entry));
    return S_OK;
}

HRESULT OruRecord::RestoreState(OruCommand* command, OruNotification* notification, int* result) {
    if (!IsReplay() || !command || !notification)
        return E_FAIL;
    std::string path = GetPathFromCmd(command).Std();
    std::string name = notification->GetName();
    // Takes the oldest unused entry that fits both path and name, so commands may ask in another
    // order than recorded. If entry 1 is asked for before entry 0, _cursor stays at 0; once 0 is
    // used it moves to 2.
    for (size_t i = _cursor; i < _entries.size(); ++i) {
        if (_used[i] || _entries[i].commandPath != path || _entries[i].notification != name)
            continue;
        // Marked before the command runs, so a nested request cannot get the same entry again.
        _used[i] = true;
        while (_cursor < _entries.size() && _used[_cursor])
            ++_cursor;
        // Reading moves the position inside the marshal, so the command gets a rewound copy and
        // the entry stays as it was.
        OruMarshal marshal = _entries[i].marshal;
        marshal.Rewind();
        auto* record = new OruNotificationRecord(name.c_str());
        OruVar<OruNotificationRecord> hold = OruAdopt(record);
        int r = command->RestoreState(record, marshal);
        if (result)
            *result = r;
        return S_OK;
    }
    return E_FAIL;
}

size_t OruRecord::CountPending() const {
    size_t n = 0;
    for (size_t i = _cursor; i < _used.size(); ++i)
        if (!_used[i])
            ++n;
    return n;
}

bool OruRecord::ReplayNext() {
    if (!IsReplay())
        return false;
    while (_cursor < _entries.size() && _used[_cursor])
        ++_cursor;
    if (_cursor >= _entries.size())
        return false;
    const size_t index = _cursor;
    const Entry& entry = _entries[index];
    // A trigger that is no longer found falls through to the command path below, like an entry
    // without a trigger.
    OruCommand* trigger = entry.trigger.empty() ? nullptr : GetCmdFromPath(entry.trigger.c_str());
    if (trigger) {
        // The receiver of the trigger's context notification asks for the entry (RestoreState).
        OruBaseUnknown_var keep(trigger);
        trigger->PlayReplayTrigger();
    } else if (OruCommand* command = GetCmdFromPath(entry.commandPath.c_str())) {
        OruBaseUnknown_var keep(command);
        RestoreState(command, OruGetSharedNotification(entry.notification.c_str()));
    }
    // Still unused means that nobody asked for the entry. It is reported and marked, so the next
    // call goes on instead of meeting it again.
    if (index < _used.size() && !_used[index]) {
        std::fprintf(stderr,
                     "record entry %zu (%s) was not replayed: %s not found or not answering\n",
                     index + 1, entry.notification.c_str(),
                     (entry.trigger.empty() ? entry.commandPath : entry.trigger).c_str());
        _used[index] = true;
    }
    return true;
}
