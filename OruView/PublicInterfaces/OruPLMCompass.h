// The compass: a drawn view at the bottom or in a corner of a 3D viewer, a round navigation and
// mode widget with four quadrant modes around a central simulation button, a player strip, a
// legend and a ghost marker; under the new look also a west design quadrant and a west toolbar.
// Its parts are widgets (command children found by name); it lays them out, paints a translucent
// background with bands towards the player, the legend and the toolbar, and binds the compass
// model of its position (standard or anchored to an object).
//
// Coordinates are view-local pixels (y down). The new look ("_ODTfree") sits at the bottom centre,
// the old look at the bottom right.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"
#include "OruDynHashDico.h"
#include "OruIAfrVIDCompass.h"
#include "OruIPLMCompassFetcher.h"
#include "OruIPLMCompassPlayer.h"
#include "OruMathPointf.h"
#include "OruPLMCompassMode.h"
#include "OruPLMCompassModel.h"
#include "OruRepPath.h"
#include "OruViewExport.h"

#include <vector>

class OruAfrCompassModel;
class OruPixelImage;
class OruTextOverlayView;
class OruPLMCompassWidget;
class OruPLMCompassController;
class OruPLMCompassWidgetButton;
class OruPLMCompassWidgetCombo;
class OruPLMCompassWidgetGhost;
class OruPLMCompassWidgetLegend;
class OruPLMCompassWidgetMode;
class OruPLMCompassWidgetSlider;
class OruPLMCompassWestToolbar;
class OruVizViewer;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruPLMCompassModeChangeNotification)

class ORUVIEW_API OruPLMCompass : public OruDrawView {
    ORU_DECLARE_CLASS(OruPLMCompass)
public:
    enum WidgetSize { UnsetSize = 0, Small = 1, NormalSize = 2 };
    enum Position { Unset = 0, Anchored = 1, Standard = 2 };
    // Style bit: this compass takes the old look whatever the record's look (an application that
    // shows both looks side by side).
    static constexpr int StyleOldLook = 0x1000000;

    // The new look and behaviour; recomputed at each full construction (ComputeNewLook).
    static bool _ODTfree;
    // The application's scalable switch (SetCompassScalable).
    static int _scalable;
    // The process-wide grey look.
    static bool _isGreyed;

    // The light compass: no viewer, no widget; complete only as a forwarder to a delegate.
    explicit OruPLMCompass(const OruString& name);
    OruPLMCompass(OruVizViewer* viewer, const OruString& name, int style = 0);

    // The look from the record service ("NuvAfrUserInterface"): while replaying, new only when
    // the recorded level is 1 or more; while capturing, level 1 is recorded; otherwise new.
    static bool ComputeNewLook();
    bool IsNewLook() const { return _newLook; }
    static void SetCompassScalable(int scalable);
    // The live full compasses, in construction order.
    static const std::vector<OruPLMCompass*>& GetLiveCompasses();
    static bool IsLive(const OruPLMCompass* compass);

    // The compass an object uses (the frame's, or the one attached to a toolkit delegate, made
    // hidden on first need); null when none applies. Not counted.
    static OruPLMCompass* GetCompass(OruBaseUnknown* object);
    HRESULT Attach(OruBaseUnknown* object);
    HRESULT Detach(OruBaseUnknown* object);
    // The compass attached to an object without a delegate (not counted), or null.
    static OruPLMCompass* GetAttachedCompass(OruBaseUnknown* object);
    void SetVIDCompass(const OruIAfrVIDCompass_var& delegate) { _vidCompass = delegate; }
    const OruIAfrVIDCompass_var& GetVIDCompass() const { return _vidCompass; }
    HRESULT CreateVIDCompass(OruBaseUnknown* father);

    // Models: each is kept and bound only in its position.
    void SetModel(OruPLMCompassModel* model);
    void SetModelAnchored(OruPLMCompassModel* model);
    HRESULT SetCompassModel(OruAfrCompassModel* model);
    HRESULT SetCompassModelAnchored(OruAfrCompassModel* model);
    OruPLMCompassModel* GetBoundModel() const { return _model.Get(); }
    OruPLMCompassModel* GetStandardModel() const { return _standardModel.Get(); }
    OruPLMCompassModel* GetAnchoredModel() const { return _anchoredModel.Get(); }

    // Position: 1 anchored (the ghost shows the standard place), 2 standard; other values and
    // the current one do nothing.
    void SetPosition(int position);
    using OruDrawView::SetPosition;
    int GetCompassPosition() const { return _position; }
    HRESULT SetAnchor(const OruRepPath& path, const OruMathPointf& point);
    HRESULT UnsetAnchor();

    // Geometry and parts ------------------------------------------------------------------------
    void GetGeometry(float& cx, float& cy, float& outerRadius) const;
    float GetInnerRadius() const { return _innerRadius; }
    float GetDesignRadius() const { return _designRadius; }
    float GetMargin() const { return _margin; }
    WidgetSize GetWidgetSize() const { return _widgetSize; }
    OruPLMCompassWidget* FindWidget(const char* name) const;
    OruPLMCompassWidgetMode* GetModeWestDesign() const { return _modeWestDesign; }
    float GetLegendAreaWidth() const { return _legendAreaWidth; }
    float GetLegendAreaHeight() const { return _legendAreaHeight; }
    // The label view of the compass's models (not counted), made on demand.
    OruTextOverlayView* GetTextOverlay();
    // The widgets' entry into and out of the dictionary (their constructor and destruction).
    void RegisterWidget(OruPLMCompassWidget* widget);
    void UnregisterWidget(OruPLMCompassWidget* widget);
    int CountWidgets() const { return _widgets.Size(); }

    // Sizing and layout: SetWidgetSize loads the images of a new size; Layout places every widget.
    void SetWidgetSize(WidgetSize size);
    void Layout();
    void LayoutLegend();
    // The distance of the compass from the viewer's edges: f · 28 mm − outerRadius, at least 0,
    // with f = min(width / 800, height / 600) but at least 0.5 when scaled, else 1.
    static float ComputeMargin(float width, float height, bool scaled, float pixelsPerMM,
                               float outerRadius, float* factor);

    // State the application and the layout read -----------------------------------------------
    void SetMode(const OruPLMCompassMode& mode);
    virtual void SetModeBis(const OruPLMCompassMode& mode) { SetMode(mode); }
    OruPLMCompassMode GetMode();
    void SetLegend(int open);
    int GetLegend() const { return _legend; }
    void SetLegendVisibility(int visibility);
    int GetLegendVisibility() const { return _legendVisibility; }
    void SetPlayerVisibility(int visibility);
    int GetPlayerVisibility() const { return _playerVisibility; }
    void SetMiniPlayerStyle(unsigned style) { _miniPlayerStyle = style; }
    unsigned GetMiniPlayerStyle() const { return _miniPlayerStyle; }
    void SetSliderParameters(const OruUnicodeString& text);
    const OruUnicodeString& GetSliderParameters() const { return _sliderParameters; }
    bool GetPlayerOnlyDesign() const { return _playerOnlyDesign; }
    int GetProgressivePaint() const { return _progressivePaint; }
    void SetProgressivePaint(int progress) { _progressivePaint = progress; }
    // Grey: the process-wide flag (a change repaints every live compass) or this compass's own.
    static void SetCompassGrey(bool grey);
    void SetThisCompassGrey(bool grey);
    bool IsCompassGrey() const { return _isGreyed || _thisGrey; }
    void SetCompassVisibility(const int& visibility) { SetVisibility(visibility); }
    int GetCompassVisibility() const { return GetVisibility(); }
    static OruNotification* GetModeChangeNotification();

    // The frame's driving of the compass (also reached through OruIAfrPLMCompass) --------------
    // The slider at position, play shown (showPlay non-zero) or pause; forwarded to a delegate.
    HRESULT SetPlayer(float position, int showPlay);
    // The slider's value (0 without slider) and whether play is shown.
    HRESULT GetPlayer(float& position, int& showPlay);
    // With a player: state 1 plays, 2 pauses. changeMode turns the simulation on (1) or off
    // through SetMode; otherwise play and pause swap and the simulation widget follows.
    HRESULT SetPlayerState(int state, bool changeMode);
    // The player alone: the quadrants hidden, the player-only images.
    HRESULT SetPlayerOnlyDesign();

    // Attributes of the widgets' texts (the view's text and selection sets).
    const OruGraphicAttributeSet& GetTextAttributes() { return TextGas(); }
    const OruGraphicAttributeSet& GetSelectionAttributes() { return SelectionGas(); }
    // The current images, not counted (null when none).
    OruPixelImage* GetFaceImage() const { return _face; }
    OruPixelImage* GetBackgroundImage() const { return _background; }
    OruPixelImage* GetComposedBackground() const { return _composed; }

    // West toolbar and west bar ------------------------------------------------------------------
    // The west design mode (new look): 5 brings the west bar in, any other mode takes it away.
    void SetModeDesign(const OruPLMCompassMode& mode);
    void SetToolbarVisibility(int visibility);
    int GetToolbarVisibility() const { return _toolbarVisibility; }
    // The west design mode with the bar sliding in, the player hidden.
    void MakeToolbarVisible();
    // The west quadrant's icon and the west design widget follow the toolbar's tools.
    void UpdateModeWest();
    // The west toolbar (new look; null under the old look), owned by the compass.
    OruPLMCompassWestToolbar* GetToolbar() const { return _westToolbar; }
    // The west bar animation's resources, read once per compass: the timer period in ms, the big
    // and the small step in percent.
    int AnimationSpeed();
    int AnimationBigStep();
    int AnimationSmallStep();
    // The step of a west bar tick from the value at the tick: small near both ends, big between.
    static int WestBarStep(int value, int bigStep, int smallStep);
    // A tick of the west bar animation; nothing for a compass that is no longer live.
    void OnWestBarTimer();
    bool IsWestBarMoving() const { return _westBarTimer != 0; }
    // Interaction: tooltips, mode changes, pointer and player ----------------------------------
    // The mode change notification ("OruOruPLMCompassModeChangeNotification", sent by the compass
    // to itself) calls method; the id is for RemoveModeChangeNotificationCB.
    int AddModeChangeNotificationCB(OruAnalyseMethod method, void* data = nullptr);
    void RemoveModeChangeNotificationCB(int id);
    OruUnicodeString GetTooltip() override;
    OruString GetTooltipIconName() override;
    OruUnicodeString GetTooltipLink(OruCommand* widget) override;
    OruCommand* GetCurrentWidget(OruNotification*& notification) override;
    void OnMoveOver(float x, float y) override;
    // The player slider's drag: enlarged while it lasts, the pointer kept on the knob.
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    HRESULT Replay(const char* event, const OruBaseUnknown_var& object) override;
    int GetBigPlayer() const { return _bigPlayer; }
    // The delayed repaint that hides the closed-legend arrow is armed.
    bool IsDelayedRepaintArmed() const;
    // The west toolbar's rectangle as its tools are told it; empty without a toolbar.
    void GetWestToolbarGeometry(float& x, float& y, float& width, float& height) const;

    // Overrides -----------------------------------------------------------------------------------
    void UpdateState() override;
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;
    void Paint() override;
    void PaintForPick() override;
    void PaintForHighlight() override;
    // A reparented compass draws in its new viewer, and its labels go with it.
    void SetViewer(OruVizViewer* viewer) override;

protected:
    ~OruPLMCompass() override;
    void OnDestroy() override;
    // The label view of the compass's models: a text overlay under parent.
    virtual OruTextOverlayView* CreateTextOverlay(OruCommand* parent, const OruString& name);

private:
    friend class OruPLMCompassPainter;
    void BuildWidgets();
    // Interaction (OruPLMCompassInteraction.cpp) ---------------------------------------------
    // The widgets' notifications to the compass's reactions below.
    void ConnectWidgets();
    void Follow(OruPLMCompassWidget* widget, OruNotification* notification,
                void (OruPLMCompass::*reaction)(OruPLMCompassWidget*));
    void OnMode(OruPLMCompassWidget* widget);
    void OnModeEdit(OruPLMCompassWidget* widget);
    void OnToolTipLink(OruPLMCompassWidget* widget);
    void OnGhost(OruPLMCompassWidget* widget);
    void OnLegendArrow(OruPLMCompassWidget* widget);
    void OnLegendCombo(OruPLMCompassWidget* widget);
    // The closed-legend arrow: shown by a move, hidden by the delayed repaint 2000 ms later.
    OruPLMCompassWidget* ClosedLegendArrow() const;
    void ArmDelayedRepaint();
    void DelayedRepaint();
    void FillLegendCombo();
    // Player (OruPLMCompassPlayer.cpp) --------------------------------------------------------
    void OnPlayerButton(OruPLMCompassWidget* widget);
    void StartSliderDrag(float x, float y);
    void EndSliderDrag();
    // Moves the player or the fetcher to a slider value (0..1).
    void ApplySliderValue(float value);
    // Warps the pointer horizontally to the knob of the slider as it is now.
    void WarpToKnob(float viewX);
    void BindModel(OruPLMCompassModel* model);
    // Takes the position: binds its model, shows the ghost only when anchored, and resets the
    // modes.
    void EnterPosition(Position position);
    void ReleaseImages();
    void CancelPlayerSubscription();
    void OnPlayer();
    // The slider follows the player's position or the fetcher's index.
    void FollowPlayerSource();
    void RebuildLegend();
    // The legend widgets, the combo and the arrows by the legend rules, without repaint.
    void ApplyLegendVisibility();
    void LayoutPlayer(float cx, float cy);
    void PaintBackground(float westDepth, float westHeight, float southDepth, float southWidth,
                         float northDepth, float northWidth, float eastDepth, float eastHeight);
    void ColorizeBackground();
    void PaintWidget(OruPLMCompassWidget* widget, int highlightPass);
    void ComputeBands(float bands[8]);
    bool AnchorCenter(float& cx, float& cy) const;
    // West bar: the toolbar's layout, and the animation's start and re-arming.
    void LayoutToolbar();
    void MoveWestBar(bool appearing);
    void ArmWestBar();
    void RemoveWestBarTimer();
    // The moving bar keeps viewer in sprites mode 2 and gives it 0 back at its end.
    void WestBarSprites(OruVizViewer* viewer, bool on);
    int ReadAnimationResource(const char* key, int& cache, int defaultValue);

    bool _newLook = true;
    WidgetSize _widgetSize = UnsetSize;
    // The bound model's filter as a player and as a fetcher (each null when it does not answer),
    // asked once at binding.
    OruIPLMCompassPlayer_var _player;
    OruIPLMCompassFetcher_var _fetcher;
    int _playerCookie = 0;
    float _lastWidth = 0, _lastHeight = 0, _centerX = 0, _centerY = 0;
    float _outerRadius = 54.5f, _innerRadius = 19.5f, _designRadius = 50.0f, _ringWidth = 7.5f;
    float _margin = 55.0f;
    OruPLMCompassWidgetMode *_modeSimulation = nullptr, *_modeNorth = nullptr,
                            *_modeSouth = nullptr, *_modeEast = nullptr, *_modeWest = nullptr,
                            *_modeWestDesign = nullptr;
    int _position = Unset;
    OruPLMCompassModel_var _model, _standardModel, _anchoredModel;
    // The label view lives in the viewer's tree; the compass keeps a reference to it.
    OruVar<OruTextOverlayView> _textOverlay;
    OruPLMCompassMode _mode, _designMode;
    const OruPLMCompassMode _noMode;
    OruPixelImage *_face = nullptr, *_background = nullptr, *_ring = nullptr;
    // The background with the band caps merged in, remade when a band or the colour changes.
    OruPixelImage* _composed = nullptr;
    float _backgroundColor[3] = {-1, -1, -1};
    // Band cache: the breadth of the cap merged on each side (west, south, north, east; 0 for a
    // band not drawn) and the colour (r, g, b).
    float _bandCache[7] = {-1, -1, -1, -1, -1, -1, -1};
    OruPLMCompassWidgetButton *_arrowLeft = nullptr, *_arrowRight = nullptr;
    OruPLMCompassWidgetCombo* _legendCombo = nullptr;
    std::vector<OruPLMCompassWidgetLegend*> _legendWidgets;
    float _legendAreaHeight = 0, _legendAreaWidth = 0;
    int _legendVisibility = -1;
    int _legend = 1;
    int _toolbarVisibility = -1;
    int _progressivePaint = -4;
    int _animationSpeed = -1, _animationBigStep = -1, _animationSmallStep = -1;
    OruPLMCompassWidgetButton *_playerBack = nullptr, *_playerPlay = nullptr,
                              *_playerPause = nullptr, *_playerNext = nullptr,
                              *_playerFirst = nullptr, *_playerLast = nullptr;
    OruPLMCompassWidgetSlider* _playerSlider = nullptr;
    OruPLMCompassWidgetLegend* _playerLegend = nullptr;
    OruUnicodeString _sliderParameters;
    unsigned _miniPlayerStyle = 0;
    OruPLMCompassWidgetGhost* _ghost = nullptr;
    int _playerVisibility = -1;
    int _bigPlayer = 0;
    float _playerAreaWidth = 40.0f, _playerAreaHeight = 73.0f;
    OruDynHashDico _widgets;
    std::vector<OruBaseUnknown_WR> _anchorPath;
    OruMathPointf _anchorPoint;
    bool _thisGrey = false;
    bool _playerOnlyDesign = false;
    OruPLMCompassWidgetButton* _playerBeta = nullptr;
    OruVizViewer* _viewer = nullptr;
    OruIAfrVIDCompass_var _vidCompass;
    bool _destroyed = false;
    // West bar: the toolbar, the animation's timer (0 when none) and its direction.
    OruPLMCompassWestToolbar* _westToolbar = nullptr;
    int _westBarTimer = 0;
    bool _westBarAppearing = false;
    bool _westBarSprites = false; // _viewer is in sprites mode 2 for the moving bar
    // Interaction state.
    OruPLMCompassController* _controllerImpl = nullptr; // held by the view as its controller
    int _repaintTimer = 0;
    float _dragStartValue = 0;
    // A slider drag being recorded or replayed carries its end value in the record id.
    bool _recordingSliderValue = false;
    float _replaySliderValue = -1;
};

using OruPLMCompass_var = OruVar<OruPLMCompass>;
