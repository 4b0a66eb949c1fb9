// A blocking notification dialog: a title, a message and one OK button. Run() shows it and returns
// when the user closed it, through the backend; without one it returns 1 (OK) at once. Every run
// is written in the journal ("notify", with the title and the message as text).
#pragma once

#include "OruDialog.h"

class ORUHOST_API OruDlgNotify : public OruDialog {
    ORU_DECLARE_CLASS(OruDlgNotify)
public:
    enum Kind { Information, Warning, Error };

    OruDlgNotify(OruCommand* father, const char* name, Kind kind = Information);

    void SetMessage(const OruUnicodeString& message) { _message = message; }
    const OruUnicodeString& GetMessage() const { return _message; }
    Kind GetKind() const { return _kind; }

    // The button pressed: 1 for OK.
    int Run();
    // Makes, runs and destroys (delayed) a dialog under father; returns Run()'s result.
    static int Notify(OruCommand* father, const char* name, const OruUnicodeString& title,
                      const OruUnicodeString& message, Kind kind = Information);

protected:
    ~OruDlgNotify() override = default;
    void DescribeForJournal(OruDialogJournal::Entry& entry) const override;

private:
    OruUnicodeString _message;
    Kind _kind;
};
