// A dialog viewer of 2D views only: its viewer is a plain OruVizViewer.
#pragma once

#include "OruViewer.h"

class ORUHOST_API Oru2DViewer : public OruViewer {
    ORU_DECLARE_CLASS(Oru2DViewer)
public:
    Oru2DViewer(OruCommand* father, const char* name, int style = 0, int width = 640,
                int height = 480);

protected:
    ~Oru2DViewer() override = default;
};
