// A dynamic primitive that runs a function: tests draw whatever they need with it.
#pragma once

#include "Oru2DCustomRep.h"
#include "OruDynamicGP.h"

#include <functional>

class OruTestPrimitive : public OruDynamicGP {
public:
    using DrawFunction = std::function<void(OruRender&)>;
    explicit OruTestPrimitive(DrawFunction draw) : _draw(std::move(draw)) {}
    void Draw(OruRender& render) override {
        if (_draw)
            _draw(render);
    }

    // A custom representation (one reference for the caller) drawn by draw.
    static Oru2DCustomRep* MakeRep(DrawFunction draw) {
        auto primitive = OruAdopt(new OruTestPrimitive(std::move(draw)));
        return Oru2DCustomRep::CreateRep(primitive);
    }

private:
    DrawFunction _draw;
};
