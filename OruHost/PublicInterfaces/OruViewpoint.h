// A viewpoint: a set of representations drawn with one transform from model units to the viewer's
// pixels (origin at the top-left of the graphic area, y down). The viewer draws its viewpoints by
// priority (lower first, so higher ones lie on top); each viewpoint draws its representations in
// the order added, then its on-top representations.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruRep.h"
#include "OruVar.h"

#include <vector>

class OruVizViewer;

class ORUHOST_API OruViewpoint : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruViewpoint)
public:
    static constexpr int DefaultPriority = 10;

    void SetPriority(int priority) { _priority = priority; }
    int GetPriority() const { return _priority; }
    void SetVisibility(int visible) { _visible = visible != 0; }
    int GetVisibility() const { return _visible ? 1 : 0; }

    // The viewpoint holds one reference on each representation. Adding one already there, or a
    // null one, gives E_INVALIDARG; removing one that is not there E_FAIL.
    HRESULT AddRep(OruRep* rep);
    HRESULT RemoveRep(OruRep* rep);
    HRESULT AddOnTopRep(OruRep* rep);
    HRESULT RemoveOnTopRep(OruRep* rep);
    bool HasRep(OruRep* rep) const;
    // Representations in drawing order: the ordinary ones, then the on-top ones.
    std::vector<OruRep_var> GetDrawOrder() const;

    // The viewer showing this viewpoint (not counted), or null.
    OruVizViewer* GetViewer() const { return _viewer; }

    // Model point to viewer pixel and back; false when the point has no image (behind a camera).
    virtual bool ModelToPixel(float x, float y, float& px, float& py) const = 0;
    virtual bool PixelToModel(float px, float py, float& x, float& y) const = 0;
    // count (x, y) pairs at once, into pixels (which may be points); false as soon as one point
    // has no image. The render converts every primitive's points through it.
    virtual bool ModelToPixels(const float* points, int count, float* pixels) const;
    // Model units per pixel along y: a height of h pixels is h × this in model units.
    virtual float GetModelPerPixel() const = 0;

protected:
    OruViewpoint() = default;
    ~OruViewpoint() override = default;

private:
    friend class OruVizViewer;
    std::vector<OruRep_var> _reps, _onTop;
    OruVizViewer* _viewer = nullptr;
    int _priority = DefaultPriority;
    bool _visible = true;
};

using OruViewpoint_var = OruVar<OruViewpoint>;
