// A viewer of a 3D scene: a viewer whose sprites can be switched (mode 0 none, 2 while an
// animation or a scroll drag runs). The host draws no sprites; the mode is kept for the views and
// the backend.
#pragma once

#include "OruVizViewer.h"

class ORUHOST_API OruViz3DViewer : public OruVizViewer {
    ORU_DECLARE_CLASS(OruViz3DViewer)
public:
    OruViz3DViewer(OruCommand* father, const char* name, int width = 640, int height = 480);

    void ActivateSprites(int mode);
    int GetSpritesMode() const { return _sprites; }

protected:
    ~OruViz3DViewer() override = default;

private:
    int _sprites = 0;
};
