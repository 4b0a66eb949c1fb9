#include "OruDialogJournal.h"

#include <algorithm>

OruDialogJournal& OruDialogJournal::Get() {
    static auto* journal = new OruDialogJournal;
    return *journal;
}

void OruDialogJournal::Add(Entry entry) {
    // The room of every entry it may keep is taken once: the journal's footprint does not
    // depend on how long the process has run (no storage doubling late in a session).
    if (_entries.capacity() < static_cast<size_t>(MaxEntries))
        _entries.reserve(MaxEntries);
    if (_entries.size() >= static_cast<size_t>(MaxEntries))
        _entries.erase(_entries.begin(), _entries.begin() + MaxEntries / 2);
    _entries.push_back(std::move(entry));
}

const OruDialogJournal::Entry* OruDialogJournal::GetEntry(int index) const {
    if (index < 0 || index >= GetCount())
        return nullptr;
    return &_entries[static_cast<size_t>(index)];
}

const OruDialogJournal::Entry* OruDialogJournal::FindLast(const char* action,
                                                          const char* name) const {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if (it->action == action && (!name || it->name == name))
            return &*it;
    return nullptr;
}

int OruDialogJournal::Count(const char* action) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(),
                                          [&](const Entry& e) { return e.action == action; }));
}
