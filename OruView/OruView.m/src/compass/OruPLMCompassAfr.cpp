// The frame's driving of a compass: the player operations it reaches, and OruIAfrPLMCompass
// answered by a delegate that forwards each slot to the compass.
#include "OruPLMCompass.h"

#include "OruDictionary.h"
#include "OruIAfrPLMCompass.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"

namespace {
// A null widget is skipped, so the player operations below can pass a button or quadrant that was
// not created without testing it first.
void Show(OruPLMCompassWidget* widget, bool shown) {
    if (widget)
        widget->SetVisibility(shown ? 1 : 0);
}

// Each slot goes to the compass in one of two ways. Where the compass returns a result, the caller
// gets that result. Where the slot answers a plain S_OK after the call, the HRESULT says nothing
// about whether the compass changed. Booleans leave as 1 or 0, because the interface has int
// there.
class OruPLMCompassAfrDelegate : public OruDelegate<OruIAfrPLMCompass, OruPLMCompass> {
public:
    explicit OruPLMCompassAfrDelegate(OruPLMCompass* impl) : OruDelegate(impl) {}

    HRESULT CreateVIDCompass(OruBaseUnknown* father) override {
        return _impl->CreateVIDCompass(father);
    }
    HRESULT RequestDelayedDestruction() override {
        _impl->RequestDelayedDestruction();
        return S_OK;
    }
    HRESULT Reparent(OruCommand* father) override {
        _impl->Reparent(father);
        return S_OK;
    }
    HRESULT SetMode(const OruPLMCompassMode& mode) override {
        _impl->SetMode(mode);
        return S_OK;
    }
    OruPLMCompassMode GetMode() override { return _impl->GetMode(); }
    HRESULT SetModeDesign(const OruPLMCompassMode& mode) override {
        _impl->SetModeDesign(mode);
        return S_OK;
    }
    OruVizViewer* GetViewer() override { return _impl->GetViewer(); }
    HRESULT SetPlayerOnlyDesign() override { return _impl->SetPlayerOnlyDesign(); }
    int GetPlayerOnlyDesign() override { return _impl->GetPlayerOnlyDesign() ? 1 : 0; }
    HRESULT SetPlayer(float position, int showPlay) override {
        return _impl->SetPlayer(position, showPlay);
    }
    HRESULT GetPlayer(float& position, int& showPlay) override {
        return _impl->GetPlayer(position, showPlay);
    }
    HRESULT SetCompassVisibility(const int& visibility) override {
        _impl->SetCompassVisibility(visibility);
        return S_OK;
    }
    int GetCompassVisibility() override { return _impl->GetCompassVisibility(); }
    HRESULT SetToolbarVisibility(int visibility) override {
        _impl->SetToolbarVisibility(visibility);
        return S_OK;
    }
    int GetToolbarVisibility() override { return _impl->GetToolbarVisibility(); }
    HRESULT MakeToolbarVisible() override {
        _impl->MakeToolbarVisible();
        return S_OK;
    }
    // A drawn compass has no toolkit widget.
    HRESULT SetCompassWidget(OruBaseUnknown*) override { return S_OK; }
    // Null is consistent with SetCompassWidget, which accepts a widget but keeps nothing of it.
    OruBaseUnknown* GetCompassWidget() override { return nullptr; }
    HRESULT SetAnchor(const OruRepPath& path, const OruMathPointf& point) override {
        return _impl->SetAnchor(path, point);
    }
    HRESULT UnsetAnchor() override { return _impl->UnsetAnchor(); }
    HRESULT SetCompassGrey(bool grey) override {
        // A static call on the class, not on _impl: the grey set here is not tied to the compass
        // behind this delegate. SetThisCompassGrey is the slot that concerns this one alone.
        OruPLMCompass::SetCompassGrey(grey);
        return S_OK;
    }
    HRESULT SetThisCompassGrey(bool grey) override {
        _impl->SetThisCompassGrey(grey);
        return S_OK;
    }
    int IsCompassGrey() override { return _impl->IsCompassGrey() ? 1 : 0; }
    HRESULT SetPlayerState(int state, bool changeMode) override {
        return _impl->SetPlayerState(state, changeMode);
    }
    HRESULT Attach(OruBaseUnknown* object) override { return _impl->Attach(object); }
    HRESULT Detach(OruBaseUnknown* object) override { return _impl->Detach(object); }
    // The id returned is the one RemoveModeChangeNotificationCB needs, so a caller that wants to
    // unsubscribe has to keep it. The method is moved on, not copied.
    int AddModeChangeNotificationCB(OruAnalyseMethod method, void* data) override {
        return _impl->AddModeChangeNotificationCB(std::move(method), data);
    }
    HRESULT RemoveModeChangeNotificationCB(int id) override {
        _impl->RemoveModeChangeNotificationCB(id);
        return S_OK;
    }
    // The frame's older model interface is not taken.
    HRESULT SetModel(OruIAfrPLMCompassModel*) override { return E_FAIL; }
    HRESULT SetCompassModel(OruAfrCompassModel* model) override {
        return _impl->SetCompassModel(model);
    }
    HRESULT SetCompassModelAnchored(OruAfrCompassModel* model) override {
        return _impl->SetCompassModelAnchored(model);
    }
    HRESULT SetModelAnchored(OruIAfrPLMCompassModel*) override { return E_FAIL; }
    HRESULT GetCompassModel(OruIAfrPLMCompassModel*& model) override {
        // The out pointer is cleared before failing, so a caller that overlooks the result finds
        // null and not whatever the variable held.
        model = nullptr;
        return E_FAIL;
    }
    HRESULT SetPosition(int position) override {
        _impl->SetPosition(position);
        return S_OK;
    }
    // A drawn compass has no extended player.
    HRESULT SetExtendedPlayer(int) override { return S_OK; }
    HRESULT SetModeBis(const OruPLMCompassMode& mode) override {
        _impl->SetModeBis(mode);
        return S_OK;
    }
    HRESULT SetPlayerVisibility(int visibility) override {
        _impl->SetPlayerVisibility(visibility);
        return S_OK;
    }
    int GetPlayerVisibility() override { return _impl->GetPlayerVisibility(); }
    // Constant, because SetExtendedPlayer accepts a request without storing it.
    int IsExtendedPlayer() override { return 0; }
};
} // namespace

ORU_DECLARE_DELEGATION(OruPLMCompass, OruIAfrPLMCompass, OruPLMCompassAfrDelegate);

// Player -------------------------------------------------------------------------------------

HRESULT OruPLMCompass::SetPlayer(float position, int showPlay) {
    // When _vidCompass is set it takes the whole call, and the slider and buttons of this object
    // stay as they were. GetPlayer makes the same choice, so a value is read back from the side
    // that received it.
    if (_vidCompass)
        return _vidCompass->SetPlayer(position, showPlay);
    if (_playerSlider)
        _playerSlider->SetValue(position);
    // Exactly one of the two buttons is asked to show: a non-zero showPlay shows play and hides
    // pause, zero does the reverse.
    Show(_playerPlay, showPlay != 0);
    Show(_playerPause, showPlay == 0);
    Invalidate();
    return S_OK;
}

HRESULT OruPLMCompass::GetPlayer(float& position, int& showPlay) {
    if (_vidCompass)
        return _vidCompass->GetPlayer(position, showPlay);
    // Without a slider the position reads as 0, and without a play button showPlay reads as 0. The
    // pause button is not consulted, so a 0 does not prove that pause is visible.
    position = _playerSlider ? _playerSlider->GetValue() : 0.0f;
    showPlay = _playerPlay && _playerPlay->GetVisibility() ? 1 : 0;
    return S_OK;
}

// Works in two ways. With changeMode the state becomes a real mode change through SetMode and the
// rest is skipped. Without it only the look of the buttons and of the simulation quadrant changes,
// and the mode stays as it is.
HRESULT OruPLMCompass::SetPlayerState(int state, bool changeMode) {
    // With no player the state is dropped, even with changeMode set, and the caller still gets
    // S_OK.
    if (!_player)
        return S_OK;
    if (changeMode) {
        // The current quadrant is kept and only the simulation flag is replaced: state 1 turns it
        // on, any other value turns it off.
        SetMode(OruPLMCompassMode(GetMode().GetMode(), state == 1));
        return S_OK;
    }
    // Buttons that are both hidden stay hidden. The test has to come before the swap below, since
    // the swap makes one of them visible.
    bool shown = (_playerPlay && _playerPlay->GetVisibility()) ||
                 (_playerPause && _playerPause->GetVisibility());
    if (shown) {
        // State 2 offers play, and any other state, 1 included, offers pause. This is only a swap
        // between the two buttons.
        Show(_playerPlay, state == 2);
        Show(_playerPause, state != 2);
    }
    // Only states 1 and 2 touch the simulation quadrant; another value leaves its look alone.
    if (_modeSimulation && state == 1)
        _modeSimulation->SetState(OruPLMCompassWidget::Active, false);
    else if (_modeSimulation && state == 2)
        _modeSimulation->SetState(OruPLMCompassWidget::Normal, false);
    Invalidate();
    return S_OK;
}

HRESULT OruPLMCompass::SetPlayerOnlyDesign() {
    if (_vidCompass)
        return _vidCompass->SetPlayerOnlyDesign();
    for (OruPLMCompassWidget* quadrant :
         {_modeSimulation, _modeNorth, _modeSouth, _modeEast, _modeWest})
        Show(quadrant, false);
    // Set before SetWidgetSize is called below, so that the flag is already in force when the
    // images are chosen.
    _playerOnlyDesign = true;
    // The images of the current size again, now the player-only ones.
    WidgetSize size = _widgetSize;
    // With the stored size at UnsetSize, the size passed next differs from it even when the
    // compass keeps its size. A compass that had no size yet gets NormalSize.
    _widgetSize = UnsetSize;
    SetWidgetSize(size == UnsetSize ? NormalSize : size);
    Invalidate();
    Update();
    return S_OK;
}
