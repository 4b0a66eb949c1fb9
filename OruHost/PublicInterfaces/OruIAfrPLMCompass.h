// How the application frame drives a compass: its modes, player, toolbar, anchor, grey look,
// attachments and models. A compass of the view library answers it; operations that belong to
// other kinds of compass answer as the comments say. The slot order is the frame's and must not
// change.
#pragma once

#include "OruBaseUnknown.h"
#include "OruCommand.h"
#include "OruHostExport.h"
#include "OruMathPointf.h"
#include "OruPLMCompassMode.h"
#include "OruRepPath.h"
#include "OruVar.h"

class OruAfrCompassModel;
class OruIAfrPLMCompassModel;
class OruVizViewer;

class ORUHOST_API OruIAfrPLMCompass : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrPLMCompass)
public:
    // 1-3: life of the compass.
    virtual HRESULT CreateVIDCompass(OruBaseUnknown* father) = 0;
    virtual HRESULT RequestDelayedDestruction() = 0;
    virtual HRESULT Reparent(OruCommand* father) = 0;
    // 4-6: modes.
    virtual HRESULT SetMode(const OruPLMCompassMode& mode) = 0;
    virtual OruPLMCompassMode GetMode() = 0;
    virtual HRESULT SetModeDesign(const OruPLMCompassMode& mode) = 0;
    // 7: the viewer the compass stands in (not counted).
    virtual OruVizViewer* GetViewer() = 0;
    // 8-11: the player.
    virtual HRESULT SetPlayerOnlyDesign() = 0;
    virtual int GetPlayerOnlyDesign() = 0;
    virtual HRESULT SetPlayer(float position, int showPlay) = 0;
    virtual HRESULT GetPlayer(float& position, int& showPlay) = 0;
    // 12-16: visibility of the compass and of its toolbar.
    virtual HRESULT SetCompassVisibility(const int& visibility) = 0;
    virtual int GetCompassVisibility() = 0;
    virtual HRESULT SetToolbarVisibility(int visibility) = 0;
    virtual int GetToolbarVisibility() = 0;
    virtual HRESULT MakeToolbarVisible() = 0;
    // 17-18: the toolkit widget of a compass living in a toolkit layout; a drawn compass has none
    // (17 does nothing, 18 gives null).
    virtual HRESULT SetCompassWidget(OruBaseUnknown* widget) = 0;
    virtual OruBaseUnknown* GetCompassWidget() = 0;
    // 19-20: the anchor in the 3D scene.
    virtual HRESULT SetAnchor(const OruRepPath& path, const OruMathPointf& point) = 0;
    virtual HRESULT UnsetAnchor() = 0;
    // 21-23: the grey look, for every compass (21) or this one (22).
    virtual HRESULT SetCompassGrey(bool grey) = 0;
    virtual HRESULT SetThisCompassGrey(bool grey) = 0;
    virtual int IsCompassGrey() = 0;
    // 24: 1 playing, 2 paused; changeMode turns the simulation on or off instead.
    virtual HRESULT SetPlayerState(int state, bool changeMode) = 0;
    // 25-26: objects that use this compass.
    virtual HRESULT Attach(OruBaseUnknown* object) = 0;
    virtual HRESULT Detach(OruBaseUnknown* object) = 0;
    // 27-28: the mode change notification; 27 returns the id for 28.
    virtual int AddModeChangeNotificationCB(OruAnalyseMethod method, void* data) = 0;
    virtual HRESULT RemoveModeChangeNotificationCB(int id) = 0;
    // 29-33: models. A compass takes the frame's compass models (30, 31); the frame's older model
    // interface (29, 32) and a model read back (33) are not supported: E_FAIL.
    virtual HRESULT SetModel(OruIAfrPLMCompassModel* model) = 0;
    virtual HRESULT SetCompassModel(OruAfrCompassModel* model) = 0;
    virtual HRESULT SetCompassModelAnchored(OruAfrCompassModel* model) = 0;
    virtual HRESULT SetModelAnchored(OruIAfrPLMCompassModel* model) = 0;
    virtual HRESULT GetCompassModel(OruIAfrPLMCompassModel*& model) = 0;
    // 34: 1 anchored, 2 standard.
    virtual HRESULT SetPosition(int position) = 0;
    // 35: the extended player of another kind of compass; a drawn compass has none (does
    // nothing).
    virtual HRESULT SetExtendedPlayer(int extended) = 0;
    // 36: SetMode for callers that must reach a subclass's own mode change.
    virtual HRESULT SetModeBis(const OruPLMCompassMode& mode) = 0;
    // 37-38: the player strip.
    virtual HRESULT SetPlayerVisibility(int visibility) = 0;
    virtual int GetPlayerVisibility() = 0;
    // 39: see 35; always 0 for a drawn compass.
    virtual int IsExtendedPlayer() = 0;
};

using OruIAfrPLMCompass_var = OruVar<OruIAfrPLMCompass>;
