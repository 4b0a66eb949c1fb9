// What the dialog and widget toolkits showed, in order: dialogs shown, popped up and hidden (with
// the items of menus), tooltips shown and hidden, notification dialogs run, toolkit windows shown
// and hidden. Kept whether a backend is installed or not; tests clear it and assert on it. A long
// session (a tooltip is shown on every move) never grows it for ever: its room for MaxEntries is
// taken at the first entry, and past MaxEntries the oldest half goes.
#pragma once

#include "OruHostExport.h"
#include "OruString.h"
#include "OruUnicodeString.h"

#include <vector>

class ORUHOST_API OruDialogJournal {
public:
    struct Item {
        OruString name;
        OruUnicodeString title;
        bool sensitive = true;
        int depth = 0; // 0 for entries of the menu itself, 1 inside a submenu, ...
        bool subMenu = false;
    };
    struct Entry {
        Entry() = default;
        Entry(const char* entryAction, const char* entryClass, const char* entryName,
              const OruUnicodeString& entryTitle = OruUnicodeString())
            : action(entryAction), className(entryClass), name(entryName), title(entryTitle) {}
        // "show", "popup", "hide", "tooltip-show", "tooltip-hide", "notify"
        OruString action;
        OruString className;
        OruString name;
        OruUnicodeString title;
        OruUnicodeString text;
        std::vector<Item> items;
        unsigned id = 0; // tooltips
    };

    static constexpr int MaxEntries = 20000;

    static OruDialogJournal& Get();

    void Add(Entry entry);
    int GetCount() const { return static_cast<int>(_entries.size()); }
    // 0-based; null out of range.
    const Entry* GetEntry(int index) const;
    // The last entry with this action (and this dialog name when given), or null.
    const Entry* FindLast(const char* action, const char* name = nullptr) const;
    int Count(const char* action) const;
    void Clear() { _entries.clear(); }

private:
    OruDialogJournal() = default;
    std::vector<Entry> _entries;
};
