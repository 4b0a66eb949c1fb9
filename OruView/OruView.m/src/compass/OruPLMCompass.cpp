// The compass's construction and destruction, the registry of live compasses and attachments, its
// models and its position.
#include "OruPLMCompass.h"

#include "OruAfrCompassModel.h"
#include "OruAfrPLMCompassServices.h"
#include "OruApplication.h"
#include "OruEnvironment.h"
#include "OruIPLMCompassFetcher.h"
#include "OruIPLMCompassPlayer.h"
#include "OruPLMCompassController.h"
#include "OruPLMCompassWestToolbar.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPixelImage.h"
#include "OruRecord.h"
#include "OruRep.h"
#include "OruTextOverlayView.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cstdlib>

// Builds a compass from its widgets and controller, and keeps two process-wide lists: the live
// compasses, and the objects attached to a compass. Callers reach a compass through its attached
// object, and an object that only answers OruIAfrVIDCompass gets a hidden compass that forwards to
// that interface. A compass remembers one model per position, standard and anchored; entering a
// position binds its model to the view, the text overlay and the player subscription. OnDestroy
// undoes all this once, whether it is called directly or from the destructor, and takes the
// compass out of both lists.
ORU_IMPLEMENT_CLASS(OruPLMCompass, OruDrawView, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruPLMCompassModeChangeNotification, ORUVIEW_FRAMEWORK)

bool OruPLMCompass::_ODTfree = true;
int OruPLMCompass::_scalable = 0;
bool OruPLMCompass::_isGreyed = false;

namespace {
// The vector is allocated on first use and never deleted, so compasses destroyed while the process
// exits can still take themselves out of it.
std::vector<OruPLMCompass*>& Live() {
    static auto* live = new std::vector<OruPLMCompass*>;
    return *live;
}

// The object is held weakly, so an attachment does not keep it alive. The compass is a plain
// pointer, which is why OnDestroy must erase the entries that name it.
struct Attachment {
    OruBaseUnknown_WR object;
    OruPLMCompass* compass;
};

std::vector<Attachment>& Attachments() {
    static auto* attachments = new std::vector<Attachment>;
    return *attachments;
}

// The record rule of a software key: while replaying, true only for a recorded level of 1 or
// more; while capturing, level 1 is recorded; otherwise true.
bool RecordLevelAtLeastOne(const char* key) {
    // The level starts at 0 and counts only when the call gives S_OK, so a replay whose recording
    // lacks the key answers false, just like one that recorded 0.
    OruRecord* record = OruRecord::GetMain();
    if (record->IsReplay()) {
        int level = 0;
        return record->GetSoftwareRecordLevel(key, level) == S_OK && level >= 1;
    }
    if (record->IsCapture())
        record->SetSoftwareRecordLevel(key, 1);
    return true;
}
} // namespace

bool OruPLMCompass::ComputeNewLook() { return RecordLevelAtLeastOne("NuvAfrUserInterface"); }

// The compass's own flag is set in any case; the frame's services get it only when the record rule
// allows. Replaying a recording without the key "OruPLMCompass" therefore leaves the services'
// value as it was.
void OruPLMCompass::SetCompassScalable(int scalable) {
    _scalable = scalable;
    if (RecordLevelAtLeastOne("OruPLMCompass"))
        OruAfrPLMCompassServices::_scalable = scalable;
}

// This is the list itself, not a copy: creating or destroying a compass while looping over it
// invalidates the iterators.
const std::vector<OruPLMCompass*>& OruPLMCompass::GetLiveCompasses() { return Live(); }

// Only addresses are compared and the pointer is never followed, so it may be asked about a
// compass that is already gone. A compass made with a name alone, such as the hidden ones, is not
// in the list and gives false.
bool OruPLMCompass::IsLive(const OruPLMCompass* compass) {
    return std::find(Live().begin(), Live().end(), compass) != Live().end();
}

OruNotification* OruPLMCompass::GetModeChangeNotification() {
    return OruOruPLMCompassModeChangeNotification::Shared();
}

// Construction -------------------------------------------------------------------------------

OruPLMCompass::OruPLMCompass(const OruString& name)
    : OruDrawView(&OruApplication::Get(), name.c_str()) {}

OruPLMCompass::OruPLMCompass(OruVizViewer* viewer, const OruString& name, int style)
    : OruDrawView(viewer, name.c_str(), style), _viewer(viewer) {
    // The rule is evaluated again for each compass built with a viewer and stored for the whole
    // class, while _newLook belongs to this compass. A later change of the rule thus leaves the
    // look of existing compasses alone.
    _ODTfree = ComputeNewLook();
    _newLook = _ODTfree && !HasStyle(StyleOldLook);
    _progressivePaint = -AnimationSmallStep();
    Live().push_back(this);
    _controllerImpl = new OruPLMCompassController(this);
    SetController(OruIViewController_var(_controllerImpl));
    _controllerImpl->Release(); // the view holds it
    BuildWidgets();
    if (_newLook) {
        _westToolbar = new OruPLMCompassWestToolbar(this);
        _westToolbar->UpdateToolbar();
    }
    ConnectWidgets();
    SetPlayerVisibility(0);
    _legendVisibility = 0;
    SetLegend(_legend);
    Invalidate();
    SetToolbarVisibility(0);
    if (_position != Standard)
        EnterPosition(Standard);
}

// Widget names must differ, since the registry is keyed by name and a second widget of the same
// name would take the first one's entry. ModeWestDesign is made only for the new look, so code
// using _modeWestDesign has to consider the old look too.
void OruPLMCompass::BuildWidgets() {
    auto mode = [this](const char* name, int number, bool simulation) {
        return new OruPLMCompassWidgetMode(this, name, OruPLMCompassMode(number, simulation));
    };
    _modeSimulation = mode("ModeSimulation", 0, true);
    _modeEast = mode("ModeEast", OruPLMCompassMode::East, false);
    _modeSouth = mode("ModeSouth", OruPLMCompassMode::South, false);
    _modeWest = mode("ModeWest", OruPLMCompassMode::West, false);
    _modeNorth = mode("ModeNorth", OruPLMCompassMode::North, false);
    if (_newLook) {
        _modeWestDesign = mode("ModeWestDesign", OruPLMCompassMode::WestDesign, false);
        // Shown only with a west toolbar of tools.
        _modeWestDesign->SetVisibility(0);
    }
    auto button = [this](const char* name) { return new OruPLMCompassWidgetButton(this, name); };
    _playerBack = button("PlayerBack");
    _playerPlay = button("PlayerPlay");
    _playerPause = button("PlayerPause");
    _playerNext = button("PlayerNext");
    _playerFirst = button("PlayerFirst");
    _playerLast = button("PlayerLast");
    _playerSlider = new OruPLMCompassWidgetSlider(this, "PlayerSlider", 0.5f);
    _playerBeta = button("PlayerBeta");
    _playerBeta->SetVisibility(0);
    _playerLegend = new OruPLMCompassWidgetLegend(this, "PlayerLegend", OruBaseUnknown_var());
    _playerLegend->SetText(_sliderParameters);
    _ghost = new OruPLMCompassWidgetGhost(this, "Ghost", 0);
    _legendCombo = new OruPLMCompassWidgetCombo(this, "LegendCombo");
    _arrowLeft = button("ArrowLeft");
    _arrowRight = button("ArrowRight");
}

// Destruction --------------------------------------------------------------------------------

void OruPLMCompass::OnDestroy() {
    // The destructor calls this method again, so a second run has to stop here. The flag is set
    // before any other step, which also stops a call arriving in the middle of the teardown.
    if (_destroyed)
        return;
    _destroyed = true;
    // Undoes the AttachCompassTo that GetCompass made for a hidden compass, on the same
    // implementation object.
    if (_vidCompass)
        OruAfrPLMCompassServices::DetachCompassTo(OruGetImpl(_vidCompass.Get(), 0));
    Live().erase(std::remove(Live().begin(), Live().end(), this), Live().end());
    // The subscribed callback captures this compass, so it has to be cancelled before the compass
    // goes, and while _player and _fetcher still tell who issued the cookie.
    CancelPlayerSubscription();
    RemoveWestBarTimer();
    if (_westBarSprites) // the bar stops here: its end will not come
        WestBarSprites(GetViewer(), false);
    if (_repaintTimer)
        OruApplication::Get().RemoveTimeOut(_repaintTimer);
    _repaintTimer = 0;
    if (_controllerImpl)
        _controllerImpl->Detach();
    // Widgets are children: they go with the compass. They leave the dictionary now.
    for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance())
        static_cast<OruPLMCompassWidget*>(_widgets[it])->RequestDelayedDestruction();
    _widgets.RemoveAll();
    _model = nullptr;
    // An overlay taken off its viewer with the compass belongs to the compass alone.
    if (_textOverlay && !_textOverlay->GetFather())
        _textOverlay->RequestDelayedDestruction();
    _textOverlay = nullptr;
    _standardModel = nullptr;
    _anchoredModel = nullptr;
    _modeSimulation = _modeNorth = _modeSouth = _modeEast = _modeWest = _modeWestDesign = nullptr;
    _playerBack = _playerPlay = _playerPause = _playerNext = _playerFirst = _playerLast = nullptr;
    _arrowLeft = _arrowRight = _playerBeta = nullptr;
    _playerSlider = nullptr;
    _playerLegend = nullptr;
    _ghost = nullptr;
    _legendCombo = nullptr;
    _legendWidgets.clear();
    ReleaseImages();
    auto& attachments = Attachments();
    // Without this, GetAttachedCompass could return a pointer to a destroyed compass for an object
    // that outlives it.
    attachments.erase(std::remove_if(attachments.begin(), attachments.end(),
                                     [this](const Attachment& a) { return a.compass == this; }),
                      attachments.end());
    // Its tools went with the widgets.
    if (_westToolbar)
        _westToolbar->Release();
    _westToolbar = nullptr;
    OruDrawView::OnDestroy();
}

OruPLMCompass::~OruPLMCompass() {
    OnDestroy();
    ReleaseImages();
}

// Each pointer is cleared after its release, so the method can run repeatedly: OnDestroy calls it,
// and the destructor calls it once more for images made since.
void OruPLMCompass::ReleaseImages() {
    for (OruPixelImage** image : {&_face, &_background, &_ring, &_composed}) {
        if (*image)
            (*image)->Release();
        *image = nullptr;
    }
    std::fill(std::begin(_bandCache), std::end(_bandCache), -1.0f);
}

// Registry -----------------------------------------------------------------------------------

void OruPLMCompass::RegisterWidget(OruPLMCompassWidget* widget) {
    // A widget registered under a name already in use replaces the earlier entry; the earlier
    // widget itself is not destroyed here.
    _widgets.Remove(OruUnicodeString(widget->GetName()));
    _widgets.Insert(OruUnicodeString(widget->GetName()), widget);
}

// The entry goes only if it still points to this widget. If A and then B register as "Ghost",
// unregistering A leaves B in place.
void OruPLMCompass::UnregisterWidget(OruPLMCompassWidget* widget) {
    OruUnicodeString name(widget->GetName());
    if (_widgets.Locate(name) == widget)
        _widgets.Remove(name);
}

OruPLMCompassWidget* OruPLMCompass::FindWidget(const char* name) const {
    return static_cast<OruPLMCompassWidget*>(_widgets.Locate(OruUnicodeString(name)));
}

// Objects are compared by identity, so asking through another interface or an extension finds the
// same entry. An entry whose object is gone reads null and matches nothing.
OruPLMCompass* OruPLMCompass::GetAttachedCompass(OruBaseUnknown* object) {
    if (!object)
        return nullptr;
    OruBaseUnknown* identity = object->GetIdentity();
    for (const Attachment& a : Attachments())
        if (a.object.Get() == identity)
            return a.compass;
    return nullptr;
}

// Tries three sources in order: the compass the frame's services know, a compass already attached
// to the object's OruIAfrVIDCompass implementation, and last a new hidden compass. Null comes back
// for a null object, for one that does not answer the interface, or when a compass of a listed
// kind is not an OruPLMCompass in C++.
OruPLMCompass* OruPLMCompass::GetCompass(OruBaseUnknown* object) {
    if (!object)
        return nullptr;
    OruBaseUnknown* compass = OruAfrPLMCompassServices::GetCompass(object);
    if (compass) {
        for (const char* name : {"OruPLMCompass", "OruKestrelCompass", "OruHeronCompass",
                                 "OruPLMCompassOnList", "PloverCompass"})
            if (compass->IsAKindOf(name))
                return dynamic_cast<OruPLMCompass*>(compass);
    }
    OruIAfrVIDCompass_var delegate(object);
    if (!delegate)
        return nullptr;
    OruBaseUnknown* impl = OruGetImpl(delegate.Get(), 0);
    // Finds the hidden compass an earlier call made, so that repeated calls do not create one each
    // time.
    if (OruPLMCompass* attached = GetAttachedCompass(impl))
        return attached;
    // This constructor takes no viewer and builds no widgets or controller, so the hidden compass
    // serves only to forward calls to the delegate.
    auto* hidden = new OruPLMCompass(OruString("HiddenCompass"));
    hidden->SetVIDCompass(delegate);
    hidden->SetVisibility(0);
    OruAfrPLMCompassServices::AttachCompassTo(hidden, impl);
    Attachments().push_back({impl, hidden});
    return hidden;
}

// The services must accept the object first; otherwise nothing is recorded. With a VID compass the
// call is then forwarded and no entry is added here. An object that already has an entry keeps it,
// even if that entry names another compass.
HRESULT OruPLMCompass::Attach(OruBaseUnknown* object) {
    if (OruAfrPLMCompassServices::AttachCompassTo(this, object) != S_OK)
        return E_FAIL;
    if (_vidCompass)
        return _vidCompass->Attach(object);
    if (!GetAttachedCompass(object))
        Attachments().push_back({object->GetIdentity(), this});
    return S_OK;
}

// Mirrors Attach: services first, then either the VID compass or the local list. The entry is
// matched by object alone, whichever compass it names.
HRESULT OruPLMCompass::Detach(OruBaseUnknown* object) {
    if (OruAfrPLMCompassServices::DetachCompassTo(object) != S_OK)
        return E_FAIL;
    if (_vidCompass)
        return _vidCompass->Detach(object);
    OruBaseUnknown* identity = object->GetIdentity();
    auto& attachments = Attachments();
    attachments.erase(
        std::remove_if(attachments.begin(), attachments.end(),
                       [identity](const Attachment& a) { return a.object.Get() == identity; }),
        attachments.end());
    return S_OK;
}

HRESULT OruPLMCompass::CreateVIDCompass(OruBaseUnknown* father) {
    return _vidCompass ? _vidCompass->CreateVIDCompass(father) : E_FAIL;
}

// Models -------------------------------------------------------------------------------------

void OruPLMCompass::SetModel(OruPLMCompassModel* model) {
    // The model is remembered even when the compass is in the other position; EnterPosition binds
    // it later.
    _standardModel = model;
    if (_position == Standard)
        BindModel(model);
}

void OruPLMCompass::SetModelAnchored(OruPLMCompassModel* model) {
    _anchoredModel = model;
    if (_position == Anchored)
        BindModel(model);
}

namespace {
// The compass model the frame's record service makes of a frame model; null when none.
OruPLMCompassModel_var RecordModelOf(OruAfrCompassModel* model) {
    if (!model)
        return OruPLMCompassModel_var();
    // The cast gives null when the service returns nothing or an object of another kind. Both
    // callers answer that with E_FAIL and keep the model they had.
    OruBaseUnknown_var made = OruAdopt(OruAfrPLMCompassServices::GetRecordPLMCompassModel(
        model->GetSelectionSet(), model->GetObject()));
    return OruPLMCompassModel_var(dynamic_cast<OruPLMCompassModel*>(made.Get()));
}
} // namespace

HRESULT OruPLMCompass::SetCompassModel(OruAfrCompassModel* model) {
    OruPLMCompassModel_var made = RecordModelOf(model);
    if (!made)
        return E_FAIL;
    SetModel(made.Get());
    return S_OK;
}

HRESULT OruPLMCompass::SetCompassModelAnchored(OruAfrCompassModel* model) {
    OruPLMCompassModel_var made = RecordModelOf(model);
    if (!made)
        return E_FAIL;
    SetModelAnchored(made.Get());
    return S_OK;
}

// The cookie belongs to whichever source BindModel subscribed to, so the choice here must follow
// the same order: player first, fetcher only without one. A cookie of 0 means no subscription.
void OruPLMCompass::CancelPlayerSubscription() {
    if (!_playerCookie)
        return;
    if (_player)
        _player->Unsubscribe(this, _playerCookie);
    else if (_fetcher)
        _fetcher->Unsubscribe(this, _playerCookie);
    _playerCookie = 0;
}

// Binds one model, or null to unbind, to everything that follows it. The text overlay is created
// only with the first non-null model, and only if there is a viewer to hold it.
void OruPLMCompass::BindModel(OruPLMCompassModel* model) {
    _model = model;
    if (model && !_textOverlay) {
        GetTextOverlay();
        if (_textOverlay)
            _textOverlay->SetDefaultCrop(640.0f);
    }
    if (_textOverlay)
        _textOverlay->SetModel(OruIViewModel_var(model));
    // The compass reads the model's legend: it refreshes with the model.
    OruViewBase::SetModel(OruIViewModel_var(model));
    // Has to come before _player and _fetcher are replaced, since the old cookie would otherwise
    // be handed to the new source.
    CancelPlayerSubscription();
    OruBaseUnknown* source = model ? model->GetFilter().Get() : nullptr;
    _player = OruIPLMCompassPlayer_var(source);
    _fetcher = OruIPLMCompassFetcher_var(source);
    auto onPlayer = [this](const OruCallbackInfo&) { OnPlayer(); };
    // A filter that answers both interfaces is followed through the player alone, so a change does
    // not reach OnPlayer twice.
    if (_player)
        _playerCookie = _player->Subscribe(this, onPlayer, nullptr);
    else if (_fetcher)
        _playerCookie = _fetcher->Subscribe(this, onPlayer, nullptr);
    Invalidate();
}

void OruPLMCompass::SetViewer(OruVizViewer* viewer) {
    // Reads empty while the old viewer is being destroyed: that viewer takes its overlay along.
    OruVizViewer* old = GetViewer();
    // The old viewer is read before this call, which replaces it. Once the compass is destroyed,
    // only this base part still runs.
    OruDrawView::SetViewer(viewer);
    if (_destroyed || viewer == _viewer)
        return;
    // A bar moving meanwhile leaves the old viewer as its end would and goes on in the new one.
    const bool sprites = _westBarSprites;
    // The local copy decides both calls, so switching sprites off in the old viewer cannot keep
    // them from being switched on in the new one.
    if (sprites)
        WestBarSprites(old, false);
    _viewer = viewer;
    if (sprites)
        WestBarSprites(_viewer, true);
    // Moving from viewer A to B gives the overlay B as father; moving from A to null leaves it
    // without one, and OnDestroy then destroys it. With neither viewer there it is not touched.
    if (_textOverlay && (viewer || old) && _textOverlay->GetFather() != viewer)
        _textOverlay->Reparent(viewer);
    Invalidate();
}

OruTextOverlayView* OruPLMCompass::CreateTextOverlay(OruCommand* parent, const OruString& name) {
    return new OruTextOverlayView(parent, name.c_str());
}

// Created on first request and kept. Without a viewer the result is null, so callers have to check
// it.
OruTextOverlayView* OruPLMCompass::GetTextOverlay() {
    if (!_textOverlay && _viewer) {
        // The viewer's tree owns the view; the compass holds one reference of its own.
        _textOverlay = CreateTextOverlay(_viewer, "TextOverlay");
        if (_textOverlay)
            _textOverlay->SetProperties(OruListValOruString());
    }
    return _textOverlay.Get();
}

// Position -----------------------------------------------------------------------------------

void OruPLMCompass::EnterPosition(Position position) {
    // Does the full switch without comparing positions: it binds the position's model, shows the
    // ghost only when anchored, and resets the modes. Callers wanting no reset on an unchanged
    // position go through SetPosition.
    _position = position;
    BindModel(position == Anchored ? _anchoredModel.Get() : _standardModel.Get());
    if (_ghost)
        _ghost->SetVisibility(position == Anchored ? 1 : 0);
    SetMode(OruPLMCompassMode(0, false));
    if (_newLook)
        SetModeDesign(OruPLMCompassMode(0, false));
    Invalidate();
}

// Values other than the two positions are ignored, and asking for the current one does nothing, so
// the mode in use survives.
void OruPLMCompass::SetPosition(int position) {
    if ((position == Anchored || position == Standard) && position != _position)
        EnterPosition(static_cast<Position>(position));
}

// Stores the anchor without moving the compass to it; that takes SetPosition(Anchored). The
// representations are held weakly, skipping nulls and repeats: a path of A, null, B, A is kept as
// A, B.
HRESULT OruPLMCompass::SetAnchor(const OruRepPath& path, const OruMathPointf& point) {
    if (_vidCompass)
        return _vidCompass->SetAnchor(path, point);
    _anchorPoint = point;
    _anchorPath.clear();
    for (int i = 0; i < path.GetSize(); ++i) {
        OruRep* rep = path.GetItem(i);
        if (!rep)
            continue;
        bool seen = false;
        for (const OruBaseUnknown_WR& r : _anchorPath)
            seen = seen || r.Get() == rep->GetIdentity();
        if (!seen)
            _anchorPath.emplace_back(rep);
    }
    if (_position == Anchored)
        Invalidate();
    return S_OK;
}

HRESULT OruPLMCompass::UnsetAnchor() {
    if (_vidCompass)
        return _vidCompass->UnsetAnchor();
    _anchorPath.clear();
    _anchorPoint = OruMathPointf(0, 0, 0);
    // An anchored compass has lost its anchor, so it falls back to the standard position and
    // model; a compass already in the standard position keeps its mode.
    if (_position == Anchored)
        EnterPosition(Standard);
    return S_OK;
}
