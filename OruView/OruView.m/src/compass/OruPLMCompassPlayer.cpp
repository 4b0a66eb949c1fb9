// The compass's player strip: its buttons drive the application's player (or its fetcher of
// steps), the player's changes come back to the slider and its legend, and a drag of the slider
// enlarges it while it lasts, with the pointer kept on its knob.
#include "OruPLMCompass.h"

#include "OruPLMCompassWidgetLegend.h"
#include "OruPLMCompassWidgetSlider.h"
#include "OruPLMCompassWidgetTool.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cmath>

void OruPLMCompass::OnPlayerButton(OruPLMCompassWidget* widget) {
    // The strip acts only once a model was bound (its labels exist).
    if (!_textOverlay || !widget)
        return;
    const std::string& name = widget->GetName().Std();
    if (_player) {
        if (name == "PlayerBack")
            _player->Back();
        else if (name == "PlayerPlay")
            _player->Play();
        else if (name == "PlayerPause")
            _player->Pause();
        else if (name == "PlayerNext")
            _player->Next();
    } else if (_fetcher) {
        if (name == "PlayerBack")
            _fetcher->Back();
        else if (name == "PlayerNext")
            _fetcher->Next();
        else if (name == "PlayerFirst")
            _fetcher->First();
        else if (name == "PlayerLast")
            _fetcher->Last();
        UpdateState();
    }
}

void OruPLMCompass::OnPlayer() {
    if (_player) {
        if (_playerSlider)
            _playerSlider->SetValue(_player->GetPosition());
        if (_playerLegend)
            SetSliderParameters(_player->GetSliderParameters());
        _miniPlayerStyle = _player->GetMiniPlayerStyle();
    } else if (_playerSlider) {
        FollowPlayerSource();
    }
    Invalidate();
}

void OruPLMCompass::ApplySliderValue(float value) {
    if (!_playerSlider)
        return;
    _playerSlider->SetValue(value);
    if (_player) {
        _player->SetPosition(value);
    } else if (_fetcher) {
        // Indexes run from 1 to the count: 0 is the first step, 1 the last.
        const int count = _fetcher->GetCount();
        if (count > 0)
            _fetcher->SetIndex(static_cast<int>((count - 1) * value) + 1);
    }
}

// Slider drag -------------------------------------------------------------------------------

void OruPLMCompass::OnDrag(float x, float y, float dx, float, int phase) {
    if (!_playerSlider || !_playerLegend)
        return;
    if (phase == 1) {
        StartSliderDrag(x, y);
    } else if (phase == 0 && _bigPlayer) {
        float sx = 0, sy = 0, w = 0, h = 0;
        _playerSlider->GetPosition(sx, sy, w, h);
        if (w <= 0)
            return;
        ApplySliderValue(std::clamp((x + dx - sx) / w, 0.0f, 1.0f));
        Invalidate();
    } else if (phase == -1 && _bigPlayer) {
        EndSliderDrag();
    }
}

void OruPLMCompass::StartSliderDrag(float x, float y) {
    OruBaseUnknown_var object;
    if (AnalysePosition(x, y, object) != S_OK || object.Get() != _playerSlider)
        return;
    _bigPlayer = 1;
    _dragStartValue = _playerSlider->GetValue();
    // The layout gives the enlarged slider: 165 × 20 on the same centre line.
    Layout();
    float px = 0, py = 0;
    GetMousePosition(px, py);
    WarpToKnob(px);
    Invalidate();
}

void OruPLMCompass::EndSliderDrag() {
    _bigPlayer = 0;
    Layout();
    float px = 0, py = 0;
    GetMousePosition(px, py);
    WarpToKnob(px);
    if (_newLook) {
        for (OruHashCodeIter it(_widgets.GetHashDico()); _widgets[it]; it.Advance()) {
            auto* tool = dynamic_cast<OruPLMCompassWidgetTool*>(
                static_cast<OruPLMCompassWidget*>(_widgets[it]));
            if (tool && tool->GetState() == OruPLMCompassWidget::Highlighted) {
                tool->SetState(OruPLMCompassWidget::Normal, false);
                UpdateHightlight(tool);
            }
        }
    }
    // The drag's outcome is recorded as the value the slider was left at.
    _recordingSliderValue = true;
    Record("OnSliderDrag", OruBaseUnknown_var(_playerSlider));
    _recordingSliderValue = false;
    Invalidate();
}

void OruPLMCompass::WarpToKnob(float viewX) {
    OruVizViewer* viewer = GetViewer();
    int px = 0, py = 0;
    if (!viewer || !_playerSlider || viewer->GetMousePosition(px, py) != S_OK)
        return;
    float sx = 0, sy = 0, w = 0, h = 0;
    _playerSlider->GetPosition(sx, sy, w, h);
    // The view's left edge in viewer pixels is the pointer's pixel less its view-local x.
    const float knob = sx + _playerSlider->GetValue() * w;
    viewer->SetMousePosition(static_cast<int>(std::lround(px - viewX + knob)), py);
}
