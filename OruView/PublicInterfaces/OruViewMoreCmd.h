// The column chooser of a list: a resizable toolkit window in the list's viewer, in which the
// user shows or hides the list's columns with check boxes and moves selected columns up or down.
// Every change reaches the column model at once and refreshes the list; there is no cancel. The
// window's one button, its close box and Escape hide it; SetListView shows it again, with no row
// selected. Texts come from the message catalog "OruViewMoreCmd".
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruCallbackManager.h"
#include "OruCommand.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruListView;
class OruNotification;
class OruVidFraWindow;
class OruViewMoveAttFrame;
class OruViewSelectorListFrame;

class ORUVIEW_API OruViewMoreCmd : public OruCommand {
    ORU_DECLARE_CLASS(OruViewMoreCmd)
public:
    // A command without a father; it builds nothing yet.
    explicit OruViewMoreCmd(const OruString& name);

    // Stores the list, builds the window when needed, fills it from the list and shows it over
    // the list's viewer. S_OK always.
    HRESULT SetListView(OruListView* list);
    // E_FAIL without a list; S_OK otherwise (nothing when the window exists).
    HRESULT BuildView();
    // S_OK while the window exists and is shown, E_FAIL otherwise.
    HRESULT IsActive();
    // Hides the window, has it destroyed and forgets the list and the frames.
    HRESULT Clean();

    // A button or the close box of the window: the selection is cleared and the window hidden.
    int OnPanelOKCloseCancel(OruCommand* command, OruNotification* notification, void* data);
    // The toolkit destroys the window.
    void CBCmdDeletedExtract(const OruCallbackInfo& info);

    OruVidFraWindow* GetWindow() const;
    OruViewSelectorListFrame* GetSelectorFrame() const;
    OruViewMoveAttFrame* GetMoveFrame() const;

    static constexpr const char* kCatalog = "OruViewMoreCmd";

protected:
    ~OruViewMoreCmd() override;
    void OnDestroy() override;

private:
    void Forget();

    OruBaseUnknown_WR _listView;
    OruBaseUnknown_WR _selectorFrame, _moveFrame, _window;
};

using OruViewMoreCmd_var = OruVar<OruViewMoreCmd>;
