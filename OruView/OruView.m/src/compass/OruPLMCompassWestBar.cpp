// The compass's west bar (new look): the west design mode, the toolbar's visibility and layout,
// the west quadrant's icon, and the animation that slides the bar in and out.
//
// progressivePaint runs from -SmallStep (hidden) to 100 (fully shown). Each start and each tick
// that goes on re-arms the timer and moves one small step at once; a tick moves by the small step
// near both ends and by the big step between.
#include "OruPLMCompass.h"

#include "OruApplication.h"
#include "OruEnvironment.h"
#include "OruPLMCompassWestToolbar.h"
#include "OruPLMCompassWidgetMode.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruViz3DViewer.h"

#include <cstdlib>

namespace {
// Re-entrance guard of the design mode: a change made while one runs skips the widget refresh.
bool settingModeDesign = false;

void Sprites(OruVizViewer* viewer, int mode) {
    if (auto* viewer3D = dynamic_cast<OruViz3DViewer*>(viewer))
        viewer3D->ActivateSprites(mode);
}
} // namespace

// Resources ------------------------------------------------------------------------------------

int OruPLMCompass::ReadAnimationResource(const char* key, int& cache, int defaultValue) {
    if (cache < 0) {
        OruString text = OruMsgCatalog::BuildMessage("OruPLMCompass", key).ConvertToUTF8();
        char* end = nullptr;
        long value = text.IsEmpty() ? -1 : std::strtol(text.c_str(), &end, 10);
        bool read = end && end != text.c_str() && *end == '\0' && value >= 0 && value < 100000;
        cache = read ? static_cast<int>(value) : defaultValue;
    }
    return cache;
}

int OruPLMCompass::AnimationSpeed() {
    return ReadAnimationResource("WestBar.Animation.Speed", _animationSpeed, 60);
}

int OruPLMCompass::AnimationBigStep() {
    return ReadAnimationResource("WestBar.Animation.BigStep", _animationBigStep, 20);
}

int OruPLMCompass::AnimationSmallStep() {
    return ReadAnimationResource("WestBar.Animation.SmallStep", _animationSmallStep, 4);
}

int OruPLMCompass::WestBarStep(int value, int bigStep, int smallStep) {
    return value < bigStep || value >= 100 - bigStep ? smallStep : bigStep;
}

// Design mode and visibility -------------------------------------------------------------------

void OruPLMCompass::SetModeDesign(const OruPLMCompassMode& m) {
    if (_vidCompass) {
        _vidCompass->SetModeDesign(m);
        return;
    }
    if (!_newLook)
        return;
    // The design mode carries the simulation flag it was given: the simulation widget shows it.
    _mode.SetSimulationMode(m.GetSimulationMode());
    _designMode.SetMode(m.GetMode());
    _designMode.SetSimulationMode(m.GetSimulationMode());
    if (!settingModeDesign) {
        settingModeDesign = true;
        OruPLMCompassWidget::ShowActive(_modeSimulation, _designMode.GetSimulationMode());
        OruPLMCompassWidget::ShowActive(_modeWestDesign,
                                        _designMode.GetMode() == OruPLMCompassMode::WestDesign);
        Invalidate();
        Update();
        settingModeDesign = false;
    }
    SetPlayerVisibility(m.GetSimulationMode() ? 1 : 0);
    if (_designMode.GetMode() == OruPLMCompassMode::WestDesign) {
        SetToolbarVisibility(m.GetMode() != 0 ? 1 : (m.GetSimulationMode() ? 1 : 0));
        MoveWestBar(true);
    } else {
        MoveWestBar(false);
    }
}

void OruPLMCompass::SetToolbarVisibility(int visibility) {
    if (_vidCompass) {
        _vidCompass->SetToolbarVisibility(visibility);
        return;
    }
    _toolbarVisibility = visibility;
    Invalidate();
}

void OruPLMCompass::MakeToolbarVisible() {
    if (_vidCompass) {
        _vidCompass->MakeToolbarVisible();
        return;
    }
    if (!_newLook)
        return;
    _mode.SetSimulationMode(false);
    _designMode.SetMode(OruPLMCompassMode::WestDesign);
    _designMode.SetSimulationMode(false);
    OruPLMCompassWidget::ShowActive(_modeSimulation, false);
    OruPLMCompassWidget::ShowActive(_modeWestDesign, true);
    SetPlayerVisibility(0);
    SetToolbarVisibility(1);
    Invalidate();
    Update();
    MoveWestBar(true);
}

void OruPLMCompass::UpdateModeWest() {
    if (!_newLook)
        return;
    bool tools = _westToolbar && !_westToolbar->GetToolbar().empty();
    auto size = _widgetSize == Small ? OruPLMCompassWidgetButton::SmallSize
                                     : OruPLMCompassWidgetButton::NormalSize;
    if (_modeWest)
        _modeWest->SetIcon(OruUnicodeString(tools ? "I_WestInfo" : "I_West"), size);
    if (_modeWestDesign)
        _modeWestDesign->SetVisibility(tools ? 1 : 0);
    Invalidate();
}

// Layout ---------------------------------------------------------------------------------------

void OruPLMCompass::LayoutToolbar() {
    if (!_newLook || !_westToolbar || _westToolbar->GetToolbar().empty())
        return;
    _westToolbar->ComputeToolbarSizeAndPosition(
        static_cast<int>(_centerX), static_cast<int>(_centerY), static_cast<int>(_outerRadius));
    int hidden = -AnimationSmallStep();
    if (_progressivePaint != hidden && _toolbarVisibility > 0) {
        _westToolbar->UpdateToolsVisibility(_progressivePaint);
    } else {
        _progressivePaint = hidden;
        // A hidden bar shows no tool.
        _westToolbar->UpdateToolsVisibility(hidden);
    }
}

void OruPLMCompass::GetWestToolbarGeometry(float& x, float& y, float& width, float& height) const {
    x = y = width = height = 0;
    if (_westToolbar)
        _westToolbar->GetGeometry(x, y, width, height);
}

// Animation ------------------------------------------------------------------------------------

void OruPLMCompass::RemoveWestBarTimer() {
    if (_westBarTimer)
        OruApplication::Get().RemoveTimeOut(_westBarTimer);
    _westBarTimer = 0;
}

void OruPLMCompass::WestBarSprites(OruVizViewer* viewer, bool on) {
    Sprites(viewer, on ? 2 : 0);
    _westBarSprites = on && viewer;
}

void OruPLMCompass::MoveWestBar(bool appearing) {
    RemoveWestBarTimer();
    _westBarAppearing = appearing;
    ArmWestBar();
}

// Re-arms the timer while the bar still has way to go, one small step at once.
void OruPLMCompass::ArmWestBar() {
    int small = AnimationSmallStep();
    if (_westBarAppearing ? _progressivePaint > 100 : _progressivePaint < -small)
        return;
    _westBarTimer = OruApplication::Get().AddTimeOut(
        AnimationSpeed(), this, nullptr,
        [](OruCommand* command, void*) { static_cast<OruPLMCompass*>(command)->OnWestBarTimer(); });
    if (_westBarAppearing) {
        _progressivePaint += small;
        return;
    }
    _progressivePaint -= small;
    // The bar is gone: the tools still pressed stop their commands.
    if (_progressivePaint <= -4 && _westToolbar) {
        std::vector<OruPLMCompassWidgetTool*> tools = _westToolbar->GetToolbar();
        for (OruPLMCompassWidgetTool* tool : tools)
            if (tool->GetState() == OruPLMCompassWidget::Active)
                tool->SendNotification(tool, OruPLMCompassWidget::GetActionNotification());
    }
}

void OruPLMCompass::OnWestBarTimer() {
    if (!IsLive(this))
        return;
    _westBarTimer = 0;
    int small = AnimationSmallStep();
    int value = _progressivePaint;
    int step = WestBarStep(value, AnimationBigStep(), small);
    if (_westBarAppearing) {
        if (value <= 0)
            WestBarSprites(_viewer, true);
        _progressivePaint += step;
        Invalidate();
        if (_progressivePaint > 100) {
            _progressivePaint = 100;
            WestBarSprites(_viewer, false);
            return;
        }
    } else {
        if (value >= 100 - small)
            WestBarSprites(_viewer, true);
        _progressivePaint -= step;
        Invalidate();
        if (_progressivePaint < -small) {
            _progressivePaint = -small;
            WestBarSprites(_viewer, false);
            SetToolbarVisibility(0);
            return;
        }
    }
    ArmWestBar();
}
