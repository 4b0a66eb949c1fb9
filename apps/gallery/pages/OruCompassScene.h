// The compass page's scene: three boxes of a 3D scene seen through the viewer's main 3D camera,
// a floor grid, and the captions of the page's demos.
#pragma once

#include "OruCompassSampleFilter.h"
#include "OruDrawView.h"

#include <string>
#include <vector>

class OruCompassScene : public OruDrawView {
    ORU_DECLARE_CLASS(OruCompassScene)
public:
    OruCompassScene(OruCommand* father, const char* name, OruCompassSampleFilter::Boxes boxes,
                    std::vector<std::string> captions);
    void Paint() override;
    // A line at the bottom left: what the page's compasses did last (empty: none).
    void SetStatus(const std::string& status);

protected:
    ~OruCompassScene() override = default;

private:
    bool Project(const OruMathPointf& p, float& x, float& y) const;
    void PaintBox(const OruCompassSampleObject& box);

    OruCompassSampleFilter::Boxes _boxes;
    std::vector<std::string> _captions;
    std::string _status;
};
