// A viewer of 200 × 100 pixels with one 2D viewpoint framed as a drawn view filling it frames its
// own: model (0, 0) at the bottom-left pixel corner, one unit per pixel, y upwards. So model
// (x, y) is pixel (x, 100 - y).
#pragma once

#include "Oru2DViewpoint.h"
#include "OruVizViewer.h"

struct OruTestScene {
    static constexpr int Width = 200;
    static constexpr int Height = 100;

    OruTestScene()
        : viewer(OruAdopt(new OruVizViewer(nullptr, "TestViewer", Width, Height))),
          viewpoint(OruAdopt(new Oru2DViewpoint)) {
        viewpoint->SetFrame(0, Height, 1, 1);
        viewer->AddViewpoint(viewpoint);
    }

    OruVizViewer_var viewer;
    Oru2DViewpoint_var viewpoint;
};
