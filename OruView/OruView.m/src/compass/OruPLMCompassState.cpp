// The compass's state: modes, the legend, the player strip and the toolbar as the layout and the
// painting read them; the rebuild before each paint; finding the widget under a point.
#include "OruPLMCompass.h"

#include "OruAfrPLMCompassServices.h"
#include "OruEnvironment.h"
#include "OruIPLMCompassFetcher.h"
#include "OruIPLMCompassPlayer.h"
#include "OruPLMCompassWidgetButton.h"
#include "OruPLMCompassWidgetCombo.h"
#include "OruPLMCompassWidgetGhost.h"
#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruVizViewer.h"

#include <cstring>

namespace {
// Re-entrance guard: a mode change made while one runs skips the widget refresh.
bool settingMode = false;

// Strip buttons, arrows and the like may not exist in a given look, so a null widget is skipped
// here rather than tested at each call.
void Show(OruPLMCompassWidget* widget, int visibility) {
    if (widget)
        widget->SetVisibility(visibility);
}
} // namespace

// While _vidCompass is set it owns the mode: SetMode forwards to it without writing _mode, so
// _mode must not be read as the current mode then.
OruPLMCompassMode OruPLMCompass::GetMode() { return _vidCompass ? _vidCompass->GetMode() : _mode; }

void OruPLMCompass::SetMode(const OruPLMCompassMode& m) {
    if (_vidCompass) {
        _vidCompass->SetMode(m);
        return;
    }
    // Mode and simulation flag are stored before the notification goes out, so a receiver that
    // calls GetMode already gets the new pair.
    _mode.SetMode(m.GetMode());
    _mode.SetSimulationMode(m.GetSimulationMode());
    if (_model)
        _model->SetMode(_mode);
    // A receiver of the notification may call SetMode again. That nested call stores its mode and
    // sets the visibilities but skips this block; the ShowActive calls below read _mode, not the
    // argument, and so show the mode stored last.
    if (!settingMode) {
        settingMode = true;
        SendNotification(this, GetModeChangeNotification());
        OruPLMCompassWidget::ShowActive(_modeSimulation, _mode.GetSimulationMode());
        OruPLMCompassWidget::ShowActive(_modeNorth, _mode.GetMode() == OruPLMCompassMode::North);
        OruPLMCompassWidget::ShowActive(_modeSouth, _mode.GetMode() == OruPLMCompassMode::South);
        OruPLMCompassWidget::ShowActive(_modeWest, _mode.GetMode() == OruPLMCompassMode::West);
        OruPLMCompassWidget::ShowActive(_modeEast, _mode.GetMode() == OruPLMCompassMode::East);
        Invalidate();
        Update();
        settingMode = false;
    }
    SetPlayerVisibility(m.GetSimulationMode() ? 1 : 0);
    // The legend is wanted for a non-zero mode or for simulation; mode 0 without simulation is the
    // one case that gives 0.
    SetLegendVisibility(m.GetMode() != 0 ? 1 : (m.GetSimulationMode() ? 1 : 0));
}

// _legend is the open or closed choice, while _legendVisibility says whether a legend may show at
// all. Both are kept apart so that a legend hidden by a mode change comes back open or closed as
// it was left.
void OruPLMCompass::SetLegend(int open) {
    _legend = open;
    ApplyLegendVisibility();
    // A shown closed-legend arrow goes again after a while.
    if (OruPLMCompassWidget* arrow = ClosedLegendArrow(); arrow && arrow->GetVisibility())
        ArmDelayedRepaint();
    Invalidate();
}

// Derives the visibility of entries, combo and arrows from _legend, _legendVisibility and the
// current entries, so it must run again after one of them changes.
void OruPLMCompass::ApplyLegendVisibility() {
    int open = _legend;
    int shown = open && _legendVisibility > 0 ? 1 : 0;
    for (OruPLMCompassWidgetLegend* widget : _legendWidgets)
        widget->SetVisibility(shown);
    if (_legendCombo) {
        // A combo without items stays hidden even in an open legend. Its list is closed in either
        // case, so that no dropped list outlives the legend around it.
        _legendCombo->SetVisibility(shown && !_legendCombo->GetItems().IsEmpty() ? 1 : 0);
        _legendCombo->CloseList();
    }
    // Without entries, or with the legend not allowed, neither arrow shows; otherwise exactly one
    // is asked to show, chosen by the open flag.
    bool entries = !_legendWidgets.empty() && _legendVisibility > 0;
    // The arrow that opens a closed legend sits on the legend's side.
    OruPLMCompassWidget* closeArrow = _newLook ? _arrowLeft : _arrowRight;
    OruPLMCompassWidget* openArrow = _newLook ? _arrowRight : _arrowLeft;
    Show(closeArrow, open && entries ? 1 : 0);
    Show(openArrow, !open && entries ? 1 : 0);
}

// Goes through SetLegend with the flag unchanged, so the arrows are worked out again and the
// delayed repaint is armed if the opening arrow appears.
void OruPLMCompass::SetLegendVisibility(int visibility) {
    _legendVisibility = visibility;
    SetLegend(_legend);
}

// Hides the strip's widgets first and then shows those that fit the source and the style bits, so
// nothing is left over from a former source. The environment variable or style bit 1 overrides the
// request with 0.
void OruPLMCompass::SetPlayerVisibility(int v) {
    if (OruGetEnv("OruPLMCompassNoPlayer") || (_miniPlayerStyle & 1u))
        v = 0;
    for (OruPLMCompassWidget* widget : {static_cast<OruPLMCompassWidget*>(_playerBack),
                                        static_cast<OruPLMCompassWidget*>(_playerPlay),
                                        static_cast<OruPLMCompassWidget*>(_playerPause),
                                        static_cast<OruPLMCompassWidget*>(_playerNext),
                                        static_cast<OruPLMCompassWidget*>(_playerFirst),
                                        static_cast<OruPLMCompassWidget*>(_playerLast),
                                        static_cast<OruPLMCompassWidget*>(_playerSlider),
                                        static_cast<OruPLMCompassWidget*>(_playerLegend)})
        Show(widget, 0);
    // The beta button belongs to one workbench's beta, in its selected viewer only.
    Show(_playerBeta, _viewer && _viewer == OruVizViewer::GetSelectedViewer() &&
                              std::strcmp(OruAfrPLMCompassServices::GetBetaMarker(),
                                          "BETAREMOVED_OruWrenWorkbench") == 0
                          ? 1
                          : 0);
    bool changed = v != _playerVisibility;
    _playerVisibility = v;
    if (!_player && !changed)
        return;
    // Style bits hide single widgets. With a player, style 18 (16 + 2) hides the back button and
    // the slider, while next, pause and legend follow v.
    auto bits = [this](unsigned bit) { return (_miniPlayerStyle & bit) != 0; };
    Show(_playerBack, bits(16) ? 0 : v);
    Show(_playerNext, bits(32) ? 0 : v);
    // With neither a player nor a fetcher the player's set of widgets is used. The fetcher's set
    // has first and last instead of pause, and its slider and legend ignore bits 2 and 8.
    if (_player || !_fetcher) {
        Show(_playerPause, v);
        Show(_playerSlider, bits(2) ? 0 : v);
        Show(_playerLegend, bits(8) ? 0 : v);
    } else {
        Show(_playerFirst, v);
        Show(_playerLast, v);
        Show(_playerSlider, v);
        Show(_playerLegend, v);
    }
    Invalidate();
}

// The text is kept even when no legend widget exists to show it.
void OruPLMCompass::SetSliderParameters(const OruUnicodeString& text) {
    _sliderParameters = text;
    if (_playerLegend)
        _playerLegend->SetText(text);
    Invalidate();
}

// This flag concerns the live compasses together, so each of them is repainted; an unchanged value
// returns early and costs no repaint.
void OruPLMCompass::SetCompassGrey(bool grey) {
    if (grey == _isGreyed)
        return;
    _isGreyed = grey;
    for (OruPLMCompass* compass : GetLiveCompasses())
        compass->Invalidate();
}

// Touches this compass alone, unlike SetCompassGrey, and repaints without comparing the old value.
void OruPLMCompass::SetThisCompassGrey(bool grey) {
    _thisGrey = grey;
    Invalidate();
}

// Rebuild before each paint ------------------------------------------------------------------

void OruPLMCompass::UpdateState() {
    // Only these two positions dictate a widget size; in others the size set before stays.
    if (_position == Anchored || _position == Standard)
        SetWidgetSize(_position == Anchored ? Small : NormalSize);
    FollowPlayerSource();
    // The full layout runs only when the view's size differs from the one last laid out. The size
    // is stored before Layout.
    if (_lastWidth != static_cast<float>(GetWidth()) ||
        _lastHeight != static_cast<float>(GetHeight())) {
        _lastWidth = static_cast<float>(GetWidth());
        _lastHeight = static_cast<float>(GetHeight());
        Layout();
    }
    if (_model)
        RebuildLegend();
    // Laid out on each rebuild, not just on a resize, because the west bar's animation changes
    // _progressivePaint between paints.
    LayoutToolbar();
}

// Replaces the legend widgets with one per entry of the model's legend. The caller must have
// checked _model, which is used here without a test.
void OruPLMCompass::RebuildLegend() {
    FillLegendCombo();
    // The old widgets are destroyed later but leave the compass's registry now, so the new ones
    // can take the names Legend1, Legend2 and so on. The vector is cleared at once, as its
    // pointers will not stay valid.
    for (OruPLMCompassWidgetLegend* widget : _legendWidgets)
        widget->RequestDelayedDestruction();
    _legendWidgets.clear();
    const OruListValOruBaseUnknown_var& legend = _model->GetLegend();
    int shown = _legend && _legendVisibility > 0 ? 1 : 0;
    // The list counts from 1, and so do the widget names.
    for (int i = 1; i <= legend.Size(); ++i) {
        auto* widget =
            new OruPLMCompassWidgetLegend(this, OruString::Format("Legend%d", i), legend[i]);
        widget->SetVisibility(shown);
        _legendWidgets.push_back(widget);
    }
    // Must follow the refill: whether an arrow shows depends on _legendWidgets being empty or not.
    ApplyLegendVisibility();
    // Runs after ApplyLegendVisibility to override it: a combo that has items is still hidden when
    // the model's legend is empty.
    if (legend.IsEmpty() && _legendCombo)
        _legendCombo->SetVisibility(0);
    LayoutLegend();
}

// Brings the slider to the source's position without writing back to the source; ApplySliderValue
// is the other direction.
void OruPLMCompass::FollowPlayerSource() {
    if (!_playerSlider)
        return;
    if (_player) {
        _playerSlider->SetValue(_player->GetPosition());
    } else if (_fetcher) {
        // Index 1 .. count on 0 .. 1; a single step (or a value outside) is 0.
        int count = _fetcher->GetCount();
        // Index 3 of 5 gives (3 - 1) / 4 = 0.5, which ApplySliderValue turns back into int(4 ×
        // 0.5) + 1 = 3. The test of count also keeps the division away from zero.
        float value = count > 1 ? static_cast<float>(_fetcher->GetIndex() - 1) / (count - 1) : 0;
        // With 5 steps, index 0 gives -0.25 and index 7 gives 1.5; both put the slider at 0, so an
        // index past the end does not go to the right end.
        _playerSlider->SetValue(value >= 0 && value <= 1 ? value : 0);
    }
}

// Widgets under a point ----------------------------------------------------------------------

HRESULT OruPLMCompass::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    // Cleared first, so a miss returns E_FAIL together with a null object.
    object = nullptr;
    // The first visible widget that is hit wins. Where widgets overlap, the order of the
    // dictionary decides, not the order of painting.
    for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance()) {
        auto* widget = static_cast<OruPLMCompassWidget*>(_widgets[it]);
        if (widget->GetVisibility() && widget->HitTest(x, y)) {
            object = widget;
            return S_OK;
        }
    }
    return E_FAIL;
}
