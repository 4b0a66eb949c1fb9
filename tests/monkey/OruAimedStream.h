// The base of the random streams aimed at one kind of view of a gallery page: a seeded draw, the
// stage's viewer, and the gestures a user makes there (viewer pixels), each ending where it began
// so that the next gesture starts clean.
#pragma once

#include "OruGalleryStage.h"

#include "OruApplication.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruVizViewer.h"

#include <random>

class OruAimedStream {
public:
    OruAimedStream(unsigned seed, OruGalleryStage& stage) : _random(seed), _stage(stage) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    OruVizViewer* Viewer() { return _stage.GetViewer(); }

protected:
    void Click(int x, int y, int modifiers = 0) {
        Viewer()->InjectMouseMove(x, y, modifiers);
        Viewer()->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
        Viewer()->InjectMouseRelease(x, y, OruMouseButton::Left, modifiers);
    }
    // A left drag by (dx, dy) in three moves, the clock running between them.
    void Drag(int x, int y, int dx, int dy, int modifiers = 0) {
        Viewer()->InjectMouseMove(x, y, modifiers);
        Viewer()->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
        for (int i = 1; i <= 3; ++i) {
            Viewer()->InjectMouseMove(x + dx * i / 3, y + dy * i / 3, modifiers);
            OruApplication::Get().AdvanceClock(Int(0, 120));
        }
        Viewer()->InjectMouseRelease(x + dx, y + dy, OruMouseButton::Left, modifiers);
    }
    void Redraw() {
        _render.Clear();
        Viewer()->Draw(_render);
    }

    std::mt19937 _random;
    OruGalleryStage& _stage;
    OruRecordingRender _render;
};
