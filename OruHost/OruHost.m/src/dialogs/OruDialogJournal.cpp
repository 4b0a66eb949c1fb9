#include "OruDialogJournal.h"

#include <algorithm>

OruDialogJournal& OruDialogJournal::Get() {
    static auto* journal = new OruDialogJournal;
    return *journal;
}

void OruDialogJournal::Add(Entry entry) {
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
