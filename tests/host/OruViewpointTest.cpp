// Model and pixel conversions of the 2D viewpoint (y flip, x scale, reframing) and the 3D camera.
#include "Oru2DRep.h"
#include "Oru3DViewpoint.h"
#include "OruGraphicWindow.h"
#include "OruTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct PixelCase {
    float px, py, x, y;
};

TEST(Oru2DViewpointTest, ComputeModelFromPixelFlipsYAndScalesX) {
    // A view at pixel (20, 10) of a 200 × 100 viewer with support scale 2: its frame puts model
    // (-40, 90) at pixel (0, 0), 2 units per pixel along x and 1 along y.
    auto viewpoint = OruAdopt(new Oru2DViewpoint);
    ASSERT_EQ(S_OK, viewpoint->SetFrame(-40, 90, 2, 1));
    const PixelCase cases[] = {
        {20, 10, 0, 80}, {0, 0, -40, 90}, {120, 100, 200, -10}, {21, 11, 2, 79}};
    for (const PixelCase& c : cases) {
        float x, y, px, py;
        viewpoint->ComputeModelFromPixel(c.px, c.py, x, y, 200, 100, 3.78f, 2);
        EXPECT_FLOAT_EQ(c.x, x) << c.px << "," << c.py;
        EXPECT_FLOAT_EQ(c.y, y) << c.px << "," << c.py;
        ASSERT_TRUE(viewpoint->ModelToPixel(c.x, c.y, px, py));
        EXPECT_FLOAT_EQ(c.px, px);
        EXPECT_FLOAT_EQ(c.py, py);
    }
    EXPECT_FLOAT_EQ(1, viewpoint->GetModelPerPixel());
    EXPECT_EQ(E_INVALIDARG, viewpoint->SetFrame(0, 0, 0, 1));
}

TEST(Oru2DViewpointTest, UnframedViewpointUsesTheGivenSizeAndScale) {
    auto viewpoint = OruAdopt(new Oru2DViewpoint);
    float x, y;
    viewpoint->ComputeModelFromPixel(10, 30, x, y, 200, 100, 3.78f, 1.5f);
    EXPECT_FLOAT_EQ(15, x);
    EXPECT_FLOAT_EQ(70, y);
}

TEST(Oru2DViewpointTest, ReframesOneModelUnitPerScaledPixelOnTheBoxes) {
    OruTestScene scene;
    scene.viewer->GetSupport()->SetScaleFactor(2);
    auto viewpoint = OruAdopt(new Oru2DViewpoint);
    scene.viewer->AddViewpoint(viewpoint);
    EXPECT_EQ(E_FAIL, viewpoint->Reframe()) << "no box to frame";
    // The boxes a drawn view at pixel (20, 10) sets: x from -20·2 to (200 - 20)·2, y 0 to 100.
    auto rep = OruAdopt(new Oru2DRep);
    rep->SetBoundingElement(Oru2DBoundingBox(-40, 360, 0, 100));
    viewpoint->AddRep(rep);
    ASSERT_EQ(S_OK, viewpoint->Reframe());
    float left, top, ux, uy;
    viewpoint->GetFrame(left, top, ux, uy);
    EXPECT_FLOAT_EQ(-40, left);
    EXPECT_FLOAT_EQ(100, top);
    EXPECT_FLOAT_EQ(2, ux);
    EXPECT_FLOAT_EQ(1, uy);
    // The view's own top-left corner, model (0, 100 - 10), is pixel (20, 10).
    float px, py;
    viewpoint->ModelToPixel(0, 90, px, py);
    EXPECT_FLOAT_EQ(20, px);
    EXPECT_FLOAT_EQ(10, py);
}

TEST(Oru3DViewpointTest, CameraProjectsAnchorsToViewerPixels) {
    OruTestScene scene; // 200 × 100
    Oru3DViewpoint* camera = scene.viewer->GetMain3DViewpoint();
    float px, py;
    ASSERT_EQ(S_OK, camera->Point3DToPixel({0, 0, 0}, px, py));
    EXPECT_FLOAT_EQ(100, px);
    EXPECT_FLOAT_EQ(50, py);
    // 45 degrees over 100 pixels: focal 50 / tan(22.5°); a point 1 unit right at depth 10.
    const float focal = 50 / std::tan(22.5f * 3.14159265f / 180);
    ASSERT_EQ(S_OK, camera->Point3DToPixel({1, 2, 0}, px, py));
    EXPECT_NEAR(100 + focal / 10, px, 1e-3);
    EXPECT_NEAR(50 - 2 * focal / 10, py, 1e-3);
    EXPECT_EQ(E_FAIL, camera->Point3DToPixel({0, 0, 12}, px, py)) << "behind the eye";
    float x, y;
    ASSERT_TRUE(camera->PixelToModel(100 + focal / 10, 50, x, y));
    EXPECT_NEAR(1, x, 1e-4);
    EXPECT_NEAR(0, y, 1e-4);
}

// Orthographic: depth changes nothing, the scale is the perspective one at the target's distance,
// and points behind the eye still project; a turned camera moves the images of points.
TEST(Oru3DViewpointTest, OrthographicCameraProjectsInParallel) {
    OruTestScene scene; // 200 × 100
    Oru3DViewpoint* camera = scene.viewer->GetMain3DViewpoint();
    camera->SetProjection(Oru3DViewpoint::Orthographic);
    const float focal = 50 / std::tan(22.5f * 3.14159265f / 180);
    float px, py, farX, farY;
    ASSERT_EQ(S_OK, camera->Point3DToPixel({1, 2, 0}, px, py));
    ASSERT_EQ(S_OK, camera->Point3DToPixel({1, 2, -30}, farX, farY));
    EXPECT_NEAR(100 + focal / 10, px, 1e-3);
    EXPECT_NEAR(50 - 2 * focal / 10, py, 1e-3);
    EXPECT_FLOAT_EQ(px, farX);
    EXPECT_FLOAT_EQ(py, farY);
    EXPECT_EQ(S_OK, camera->Point3DToPixel({0, 0, 12}, px, py)) << "behind the eye";
    float x, y;
    ASSERT_TRUE(camera->PixelToModel(100 + focal / 10, 50 - focal / 10, x, y));
    EXPECT_NEAR(1, x, 1e-4);
    EXPECT_NEAR(1, y, 1e-4);
    // Seen from +x, the point (0, 0, 1) lies to the left of the centre.
    ASSERT_EQ(S_OK, camera->SetCamera({10, 0, 0}, {0, 0, 0}, {0, 1, 0}, 45));
    ASSERT_EQ(S_OK, camera->Point3DToPixel({0, 0, 1}, px, py));
    EXPECT_NEAR(100 - focal / 10, px, 1e-3);
    EXPECT_NEAR(50, py, 1e-3);
}

TEST(Oru3DViewpointTest, RefusesDegenerateCameras) {
    auto camera = OruAdopt(new Oru3DViewpoint);
    EXPECT_EQ(E_INVALIDARG, camera->SetCamera({1, 1, 1}, {1, 1, 1}, {0, 1, 0}, 45));
    EXPECT_EQ(E_INVALIDARG, camera->SetCamera({0, 0, 10}, {0, 0, 0}, {0, 0, 1}, 45));
    EXPECT_EQ(E_INVALIDARG, camera->SetCamera({0, 0, 10}, {0, 0, 0}, {0, 1, 0}, 0));
    float px, py;
    EXPECT_EQ(E_FAIL, camera->Point3DToPixel({0, 0, 0}, px, py)) << "no viewer";
    EXPECT_EQ(S_OK, camera->ComputePixelFromModel({0, 0, 0}, px, py, 40, 20, 3.78f, 1));
    EXPECT_FLOAT_EQ(20, px);
    EXPECT_FLOAT_EQ(10, py);
}

} // namespace
