/*
 * Keeps the shown tooltips in a process-wide map by id, at most one for a dialog. Show first hides
 * the dialog's previous tooltip, then journals the new one and passes it to the backend; Hide
 * undoes this. A tooltip whose dialog is gone stays in the map until a query such as IsShown
 * notices and hides it, so queries can change the map.
 */
#include "OruDlgTooltip.h"
#include "OruBaseUnknown_WR.h"
#include "OruDialog.h"
#include "OruDialogBackend.h"
#include "OruDialogJournal.h"

#include <map>

namespace {
struct Shown {
    OruBaseUnknown_WR dialog;
    const void* key; // the dialog's identity, to find its tooltip after it is gone
    OruString name;
    OruUnicodeString text;
};

std::map<unsigned, Shown>& Tooltips() {
    static auto* tooltips = new std::map<unsigned, Shown>;
    return *tooltips;
}

void Journal(const char* action, unsigned id, const Shown& shown) {
    OruDialogJournal::Entry entry(action, "OruDlgTooltip", shown.name);
    entry.text = shown.text;
    entry.id = id;
    OruDialogJournal::Get().Add(std::move(entry));
}

void HideOver(const void* key) {
    for (auto& t : Tooltips())
        if (t.second.key == key) {
            // Hide erases the entry the loop stands on, so the loop must end here.
            OruDlgTooltip::Hide(t.first);
            return;
        }
}
} // namespace

unsigned OruDlgTooltip::Show(OruBaseUnknown* object, const OruUnicodeString& text) {
    static unsigned lastId = 0;
    auto* dialog = object ? dynamic_cast<OruDialog*>(object->GetIdentity()) : nullptr;
    if (!dialog)
        return 0;
    HideOver(dialog);
    // An empty text thus only removes the present tooltip; 0 is never a real id, as counting
    // starts at 1.
    if (text.IsEmpty())
        return 0;
    unsigned id = ++lastId;
    Shown& shown = Tooltips()[id];
    shown = Shown{OruBaseUnknown_WR(dialog), dialog, dialog->GetName(), text};
    Journal("tooltip-show", id, shown);
    if (OruDialogBackend* backend = OruDialogBackend::Get())
        backend->ShowTooltip(id, dialog, text);
    return id;
}

void OruDlgTooltip::Hide(unsigned id) {
    auto it = Tooltips().find(id);
    if (it == Tooltips().end())
        return;
    // Copied because erasing destroys the entry, while the journal still needs its name and text.
    Shown shown = it->second;
    Tooltips().erase(it);
    Journal("tooltip-hide", id, shown);
    if (OruDialogBackend* backend = OruDialogBackend::Get())
        backend->HideTooltip(id);
}

bool OruDlgTooltip::IsShown(unsigned id) {
    auto it = Tooltips().find(id);
    if (it == Tooltips().end())
        return false;
    if (!it->second.dialog.Get()) { // its dialog is gone, and the tooltip with it
        Hide(id);
        return false;
    }
    return true;
}

OruUnicodeString OruDlgTooltip::GetText(unsigned id) {
    return IsShown(id) ? Tooltips()[id].text : OruUnicodeString();
}

int OruDlgTooltip::GetShownCount() {
    int count = 0;
    std::vector<unsigned> ids;
    // The ids are gathered first, since IsShown may erase entries and would break a loop over the
    // map itself.
    for (auto& t : Tooltips())
        ids.push_back(t.first);
    for (unsigned id : ids)
        count += IsShown(id) ? 1 : 0;
    return count;
}
