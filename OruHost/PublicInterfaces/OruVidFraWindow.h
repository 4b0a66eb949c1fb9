// A toolkit window: a titled frame with one content widget and standard buttons, inserted in a
// viewer. Show and Hide are written in the journal. User actions (the backend, or a test):
// PressButton sends the button notification from the window to itself (GetLastButton tells
// which); CloseBox sends the close notification; RequestDestruction dispatches
// DESTRUCTION_REQUESTED, then requests the delayed destruction.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidWidget.h"

class ORUHOST_API OruVidFraWindow : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidFraWindow)
public:
    static constexpr int CloseButton = 0x20;
    static constexpr const char* DESTRUCTION_REQUESTED = "OruVidFraWindowDestructionRequestedEvt";

    OruVidFraWindow(OruCommand* father, const char* name);

    static OruNotification* GetButtonNotification();
    static OruNotification* GetCloseNotification();

    void SetTitle(const OruUnicodeString& title);
    const OruUnicodeString& GetTitle() const { return _title; }
    void SetContent(OruVidWidget* content);
    OruVidWidget* GetContent() const;
    // Standard buttons: a mask of button codes; the default and the escape button are codes too.
    void SetButtons(int buttons, int defaultButton, int escapeButton);
    int GetButtons() const { return _buttons; }
    int GetDefaultButton() const { return _default; }
    int GetEscapeButton() const { return _escape; }
    void SetCompact(int on) { _compact = on != 0; }
    int GetCompact() const { return _compact ? 1 : 0; }
    void SetResizable(int on) { _resizable = on != 0; }
    int GetResizable() const { return _resizable ? 1 : 0; }

    void SetViewer(OruVizViewer* viewer);
    OruVizViewer* GetViewer() const override;

    void Show();
    void Hide();
    bool IsShown() const { return _shown; }

    // E_INVALIDARG for a code that is not one of the window's buttons.
    HRESULT PressButton(int code);
    int GetLastButton() const { return _lastButton; }
    void CloseBox();
    void RequestDestruction();

protected:
    ~OruVidFraWindow() override = default;
    bool IsRootConnected() const override { return _shown; }

private:
    void Journal(const char* action);

    OruUnicodeString _title;
    OruBaseUnknown_WR _content, _viewer;
    int _buttons = 0, _default = 0, _escape = 0, _lastButton = 0;
    bool _compact = false, _resizable = false, _shown = false;
};
