/*
 * A message dialog whose Run writes a journal entry and returns the backend's answer, or 1 when no
 * backend is installed. Notify creates, runs and disposes of such a dialog in one call.
 */
#include "OruDlgNotify.h"

ORU_IMPLEMENT_CLASS(OruDlgNotify, OruDialog, "OruHost");

OruDlgNotify::OruDlgNotify(OruCommand* father, const char* name, Kind kind)
    : OruDialog(father, name), _kind(kind) {}

int OruDlgNotify::Run() {
    OruBaseUnknown_var keep(this);
    WriteJournal("notify");
    OruDialogBackend* backend = OruDialogBackend::Get();
    return backend ? backend->RunNotification(this) : 1;
}

int OruDlgNotify::Notify(OruCommand* father, const char* name, const OruUnicodeString& title,
                         const OruUnicodeString& message, Kind kind) {
    auto* dialog = new OruDlgNotify(father, name, kind);
    dialog->SetTitle(title);
    dialog->SetMessage(message);
    int button = dialog->Run();
    // Without a father, the creation reference is still this function's own, so it is released
    // directly.
    if (father)
        dialog->RequestDelayedDestruction(); // the tree holds the creation reference
    else
        dialog->Release();
    return button;
}

void OruDlgNotify::DescribeForJournal(OruDialogJournal::Entry& entry) const {
    entry.text = _message;
}
