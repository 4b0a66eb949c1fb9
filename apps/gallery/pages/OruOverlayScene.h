// The 3D scene of the overlay page: a few boxes drawn in perspective through the viewer's main 3D
// camera, which orbits the boxes' centre. A horizontal drag turns the scene, a vertical one zooms;
// a caption at the top tells what to try and what the labels' last command did.
#pragma once

#include "OruDrawView.h"
#include "OruMathPointf.h"

#include <string>
#include <vector>

class OruOverlayScene : public OruDrawView {
public:
    struct Box {
        std::string name;
        OruMathPointf centre, size;
        int colour; // index into the palette
    };
    static constexpr int kPaletteSize = 5;

    OruOverlayScene(OruCommand* father, const char* name);

    // The point a box's label hangs on: the middle of its top face.
    static OruMathPointf Anchor(const Box& box);
    std::vector<Box>& Boxes() { return _boxes; }
    Box* Find(const std::string& name);

    // Orbit: yaw in radians around the vertical axis, distance from the centre in model units.
    void SetOrbit(float yaw, float distance);
    float GetYaw() const { return _yaw; }
    float GetDistance() const { return _distance; }
    void SetStatus(const std::string& status);

    void Paint() override;
    // The whole scene takes the pointer (the labels above take it first).
    void PaintForPick() override;
    void OnDrag(float x, float y, float dx, float dy, int phase) override;

protected:
    ~OruOverlayScene() override = default;

private:
    void ApplyCamera();

    std::vector<Box> _boxes;
    float _yaw = 0.6f, _distance = 24;
    float _dragYaw = 0, _dragDistance = 0;
    std::string _status;
};
