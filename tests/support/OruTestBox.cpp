/*
 * Puts one four-cornered shape into a 2D viewpoint and ties a manipulator and its log to it. The
 * shape counts its own draws, and the destructor takes the representation out of the viewpoint
 * again.
 */
#include "OruTestBox.h"
#include "OruRender.h"

class OruTestBox::Primitive : public OruDynamicGP {
public:
    Primitive(float xmin, float ymin, float xmax, float ymax, Shape shape)
        : _points{xmin, ymin, xmax, ymin, xmax, ymax, xmin, ymax}, _shape(shape) {}
    void Draw(OruRender& render) override {
        ++draws;
        if (_shape == Filled)
            render.FillPolygon(_points, 4);
        else
            render.DrawPolyline(_points, 4, 1);
    }
    int draws = 0;

private:
    float _points[8];
    Shape _shape;
};

OruTestBox::OruTestBox(OruCommand* father, const char* name, Oru2DViewpoint* viewpoint, float xmin,
                       float ymin, float xmax, float ymax, Shape shape)
    : _primitive(OruAdopt(new Primitive(xmin, ymin, xmax, ymax, shape))),
      _rep(OruAdopt(Oru2DCustomRep::CreateRep(_primitive))), _viewpoint(viewpoint) {
    // The bounding box takes both x values first and then both y values, unlike this constructor's
    // corner order.
    _rep->SetBoundingElement(Oru2DBoundingBox(xmin, xmax, ymin, ymax));
    _viewpoint->AddRep(_rep);
    // The tree holds the creation reference; this handle holds another.
    _manipulator = new Oru2DManipulator(father, name, _rep, 0, 0);
    _log = std::make_unique<OruManipulatorLog>(_manipulator);
}

OruTestBox::~OruTestBox() {
    // The log unregisters its callbacks before the representation leaves the viewpoint.
    _log.reset();
    _viewpoint->RemoveRep(_rep);
}

int OruTestBox::GetDrawCount() const { return _primitive->draws; }
