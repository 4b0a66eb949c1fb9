// The recording render: what a primitive asks in model units and where it lands in pixels, with
// the clip, the attributes and the pass state that each representation starts from.
#include "Oru2DViewport.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruTestPrimitive.h"
#include "OruTestScene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Shared set-up for tests that draw through a callback and then read back the recorded primitives.
// The recorder lists them in drawing order, which is why the tests address them by index.
class RenderTest : public ::testing::Test {
protected:
    // Adds a representation drawn by draw and runs a recording pass.
    void DrawWith(OruTestPrimitive::DrawFunction draw) {
        auto rep = OruAdopt(OruTestPrimitive::MakeRep(std::move(draw)));
        scene.viewpoint->AddRep(rep);
        scene.viewer->Draw(render);
    }

    OruTestScene scene;
    OruRecordingRender render;
};

TEST_F(RenderTest, KeepsPolylineInModelUnitsAndPixelsWithYFlipped) {
    DrawWith([](OruRender& r) {
        const float points[] = {10, 20, 50, 60, 70, 20};
        EXPECT_EQ(S_OK, r.DrawPolyline(points, 3, 1));
    });
    ASSERT_EQ(1, render.GetCount());
    const OruRenderPrimitive& p = *render.Get(0);
    EXPECT_EQ(OruRenderPrimitive::Polyline, p.kind);
    EXPECT_TRUE(p.closed);
    EXPECT_EQ((std::vector<float>{10, 20, 50, 60, 70, 20}), p.model);
    // The x values carry over unchanged and y becomes 100 - y: 20 turns into 80 and 60 into 40.
    EXPECT_EQ((std::vector<float>{10, 80, 50, 40, 70, 80}), p.pixels);
}

TEST_F(RenderTest, TextBoxFollowsTheFontAndTheAnchor) {
    // Height 12 model units is 12 pixels; the fixed font makes "Hello" 5 × 0.6 × 12 = 36 wide.
    DrawWith([](OruRender& r) {
        // The anchor (10, 60) is pixel (10, 40) and is the upper left corner, so the box grows
        // right by 36 to 46 and down by 12 to 52.
        r.DrawText(10, 60, "Hello", OruAnchor::UpperLeft, 12);
        r.DrawText(100, 50, "Hi", OruAnchor::Center, 12);
    });
    const OruRenderPrimitive* hello = render.FindText("Hello");
    ASSERT_NE(nullptr, hello);
    EXPECT_FLOAT_EQ(12, hello->pixelHeight);
    EXPECT_EQ(OruAnchor::UpperLeft, hello->anchor);
    EXPECT_FLOAT_EQ(10, hello->box[0]);
    EXPECT_FLOAT_EQ(40, hello->box[1]);
    EXPECT_FLOAT_EQ(46, hello->box[2]);
    EXPECT_FLOAT_EQ(52, hello->box[3]);
    const OruRenderPrimitive* hi = render.FindText("Hi");
    ASSERT_NE(nullptr, hi); // 14.4 wide, centred on pixel (100, 50)
    // Two characters × 0.6 × 12 is 14.4, so the left edge is half of that, 7.2, before the anchor.
    // The top is half the height above it: 50 - 6 = 44.
    EXPECT_FLOAT_EQ(100 - 7.2f, hi->box[0]);
    EXPECT_FLOAT_EQ(44, hi->box[1]);
}

TEST_F(RenderTest, ImageSitsOnItsLowerLeftCornerOnePixelPerPixel) {
    auto image = OruAdopt(new OruPixelImage(8, 4, OruPixelImage::RGBA));
    DrawWith([&](OruRender& r) { r.DrawImage(10, 20, image, OruAnchor::LowerLeft); });
    ASSERT_EQ(1, render.CountOf(OruRenderPrimitive::Image));
    const OruRenderPrimitive& p = *render.Get(0);
    EXPECT_EQ(8, p.imageWidth);
    EXPECT_EQ(4, p.imageHeight);
    // The recorded primitive refers to the very image object that was drawn, so the comparison is
    // by pointer and not by content.
    EXPECT_EQ(image.Get(), p.image.Get());
    EXPECT_FLOAT_EQ(10, p.box[0]);
    // The anchor's model y 20 is pixel row 80, the bottom of the box. The image is 4 rows high and
    // extends upwards, so its top is 76; its 8 columns run from 10 to 18.
    EXPECT_FLOAT_EQ(76, p.box[1]);
    EXPECT_FLOAT_EQ(18, p.box[2]);
    EXPECT_FLOAT_EQ(80, p.box[3]);
}

TEST_F(RenderTest, ClippedViewportBecomesAPixelRectangle) {
    DrawWith([&](OruRender& r) {
        // The corners are given with the larger one first on purpose: the resulting clip must
        // still be ordered as left, top, right, bottom.
        auto viewport = OruAdopt(scene.viewpoint->CreateClippedViewport({30, 50}, {0, 0}, 1));
        r.SetViewport(viewport);
        const float quad[] = {0, 0, 100, 0, 100, 100};
        r.FillPolygon(quad, 3);
        // The same rectangle with the last argument 0. Setting it must also remove the clip that
        // the previous viewport left in force.
        auto open = OruAdopt(scene.viewpoint->CreateClippedViewport({0, 0}, {30, 50}, 0));
        r.SetViewport(open);
        r.FillPolygon(quad, 3);
    });
    ASSERT_EQ(2, render.GetCount());
    const OruRenderPrimitive& clipped = *render.Get(0);
    EXPECT_TRUE(clipped.clipped);
    EXPECT_FLOAT_EQ(0, clipped.clip[0]);
    // Flipping y swaps the roles of the corners: model y 50 gives the top, 50, and model y 0 gives
    // the bottom, 100.
    EXPECT_FLOAT_EQ(50, clipped.clip[1]);
    EXPECT_FLOAT_EQ(30, clipped.clip[2]);
    EXPECT_FLOAT_EQ(100, clipped.clip[3]);
    EXPECT_FALSE(render.Get(1)->clipped) << "a viewport with clip 0 does not clip";
}

TEST_F(RenderTest, KeptClipAndColoursFollowTheFrameTheViewportAndTheTheme) {
    // The render keeps the clip in pixels and the resolved colours from primitive to primitive;
    // each must follow a reframe, a new viewport and a new theme in the middle of a pass.
    OruGraphicAttributeSet own, text, selection;
    // One set brings its own colour; the other two have no colour set here and take theirs from
    // the theme by attribute byte.
    own.SetColor(10, 20, 30);
    own.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
    text.SetAttributeByte(OruGraphicAttributeSet::Text);
    selection.SetAttributeByte(OruGraphicAttributeSet::Selection);
    const float line[] = {0, 0, 10, 0};
    DrawWith([&](OruRender& r) {
        auto viewport = OruAdopt(scene.viewpoint->CreateClippedViewport({10, 20}, {50, 60}, 1));
        r.SetViewport(viewport);
        // The first two sets come back after the third, so a colour kept from the preceding
        // primitive by mistake would show up in the fourth or fifth record.
        for (const OruGraphicAttributeSet* set : {&own, &text, &selection, &own, &text}) {
            r.SetCurrentAttributes(*set);
            r.DrawPolyline(line, 2, 0);
        }
        // The frame changes while the viewport stays set. The clip was given in model units, so
        // its pixel rectangle has to be worked out again before the next line is drawn.
        scene.viewpoint->SetFrame(5, 80, 2, 1);
        r.DrawPolyline(line, 2, 0);
        r.SetViewport(OruAdopt(scene.viewpoint->CreateClippedViewport({0, 0}, {4, 8}, 1)));
        r.DrawPolyline(line, 2, 0);
        // The attributes are not set again after the theme change. The last set of the loop, text,
        // is still current, and its colour must be looked up anew in the dark theme.
        r.SetTheme(OruGraphicTheme::Get(OruGraphicTheme::Dark));
        r.DrawPolyline(line, 2, 0);
    });
    // Five lines from the loop, then one each after the reframe, the new viewport and the new
    // theme.
    ASSERT_EQ(8, render.GetCount());
    const auto rgb = [](const OruRenderPrimitive* p) {
        return std::vector<int>{p->r, p->g, p->b, p->a};
    };
    // Expected colours are read from the theme itself, so a change to the theme's colours does not
    // break this test. Alpha is 255 because none of these sets asks for transparency.
    const auto themed = [](OruGraphicTheme::Kind kind, uint8_t byte) {
        OruGraphicTheme::Rgb c{0, 0, 0};
        OruGraphicTheme::Get(kind).GetAttributeColor(byte, c);
        return std::vector<int>{c.r, c.g, c.b, 255};
    };
    const auto light = OruGraphicTheme::Light;
    const std::vector<int> expected[] = {{10, 20, 30, 255},
                                         themed(light, OruGraphicAttributeSet::Text),
                                         themed(light, OruGraphicAttributeSet::Selection),
                                         {10, 20, 30, 255},
                                         themed(light, OruGraphicAttributeSet::Text)};
    // The light theme is expected although the test sets none before the pass, so this relies on
    // it being the one the scene starts with.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], rgb(render.Get(i))) << "primitive " << i;
    // Model corners (10, 20) and (50, 60) in the first frame: y 60 gives the top, 100 - 60 = 40,
    // and y 20 the bottom, 80.
    EXPECT_EQ((std::vector<float>{10, 40, 50, 80}),
              std::vector<float>(render.Get(0)->clip, render.Get(0)->clip + 4));
    // The left edge is (10 - 5) / 2 = 2.5 and the right (50 - 5) / 2 = 22.5; the top is 80 - 60 =
    // 20 and the bottom 80 - 20 = 60.
    EXPECT_EQ((std::vector<float>{2.5f, 20, 22.5f, 60}),
              std::vector<float>(render.Get(5)->clip, render.Get(5)->clip + 4))
        << "reframed: x = (x - 5) / 2, y = 80 - y";
    // Worked out in the changed frame: x 0 gives -2.5, x 4 gives -0.5 and y 8 gives 72. Negative
    // values are kept, as the clip is not cut to the window.
    EXPECT_EQ((std::vector<float>{-2.5f, 72, -0.5f, 80}),
              std::vector<float>(render.Get(6)->clip, render.Get(6)->clip + 4))
        << "a new viewport";
    EXPECT_EQ(themed(OruGraphicTheme::Dark, OruGraphicAttributeSet::Text), rgb(render.Get(7)));
}

TEST_F(RenderTest, RefusesMalformedPrimitivesAndDrawsNothing) {
    DrawWith([](OruRender& r) {
        // Two points in all: enough for a polyline but one too few for a polygon. Each call below
        // has a single bad argument, so each return code tells of one check.
        const float points[] = {1, 2, 3, 4};
        EXPECT_EQ(E_INVALIDARG, r.DrawPolyline(points, 1, 0));
        EXPECT_EQ(E_INVALIDARG, r.DrawPolyline(nullptr, 2, 0));
        EXPECT_EQ(E_INVALIDARG, r.FillPolygon(points, 2));
        EXPECT_EQ(E_INVALIDARG, r.DrawText(0, 0, "", OruAnchor::LowerLeft, 12));
        EXPECT_EQ(E_INVALIDARG, r.DrawText(0, 0, "x", OruAnchor::LowerLeft, 0));
        // The anchor is passed as a plain number, so a value that is no anchor can arrive and must
        // be refused.
        EXPECT_EQ(E_INVALIDARG, r.DrawText(0, 0, "x", 9, 12));
        EXPECT_EQ(E_INVALIDARG, r.DrawImage(0, 0, nullptr, OruAnchor::LowerLeft));
    });
    EXPECT_EQ(0, render.GetCount());
}

TEST_F(RenderTest, EachRepresentationStartsWithDefaultAttributesAndNoClip) {
    // This callback leaves its selection attribute and its clip set on purpose. The render has to
    // reset both before the next representation is drawn.
    DrawWith([&](OruRender& r) {
        OruGraphicAttributeSet selection;
        selection.SetAttributeByte(OruGraphicAttributeSet::Selection);
        r.SetCurrentAttributes(selection);
        r.SetViewport(OruAdopt(scene.viewpoint->CreateClippedViewport({0, 0}, {5, 5}, 1)));
        const float line[] = {0, 0, 1, 1};
        r.DrawPolyline(line, 2, 0);
    });
    // Sets nothing, so whatever its line is recorded with is the state a representation starts
    // from.
    DrawWith([](OruRender& r) {
        const float line[] = {0, 0, 1, 1};
        r.DrawPolyline(line, 2, 0);
    });
    // The second pass draws both representations; the last primitive is the second one's.
    const OruRenderPrimitive& last = *render.Get(render.GetCount() - 1);
    EXPECT_EQ(OruGraphicAttributeSet::DefaultAttributeWord, last.attributes.GetAttributeWord());
    EXPECT_FALSE(last.clipped);
    // Confirms that the first representation really had changed the state; without this the checks
    // on the second one would prove nothing.
    EXPECT_EQ(OruGraphicAttributeSet::Selection, render.Get(0)->attributes.GetAttributeByte());
    EXPECT_TRUE(render.Get(0)->clipped);
}

TEST_F(RenderTest, DimensionAsPixelIsCarriedByEveryPrimitive) {
    DrawWith([](OruRender& r) {
        const float line[] = {0, 0, 1, 1};
        // The flag belongs to the render and holds until it is changed, while each primitive
        // records the value it was drawn with. Hence the two identical lines differ in the
        // records.
        r.AsDrawRender()->SetDimensionAsPixel(1);
        r.DrawPolyline(line, 2, 0);
        r.AsDrawRender()->SetDimensionAsPixel(0);
        r.DrawPolyline(line, 2, 0);
        // A recording pass counts as drawing, so there is no pick render to be had.
        EXPECT_EQ(nullptr, r.AsPickRender());
    });
    ASSERT_EQ(2, render.GetCount());
    EXPECT_TRUE(render.Get(0)->dimensionAsPixel);
    EXPECT_FALSE(render.Get(1)->dimensionAsPixel);
}

// The colour a primitive is drawn in, by attribute byte, transparency flag and theme.
struct ColorCase {
    const char* what;
    uint8_t byte;
    bool transparent;
    OruGraphicTheme::Kind theme;
    int r, g, b, a;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColorCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.what; }

class RenderColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(RenderColorTest, ResolvesThroughTheViewerTheme) {
    const ColorCase& c = GetParam();
    OruTestScene scene;
    // The theme is given to the viewer before the pass starts, and the render has to pick it up
    // from there.
    scene.viewer->SetTheme(c.theme);
    OruRecordingRender render;
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([&](OruRender& r) {
        OruGraphicAttributeSet set;
        // Every case carries this colour and alpha 128, including those that take a theme colour.
        // A themed case that came out as 10, 20, 30 would show that the byte had been ignored.
        set.SetColor(10, 20, 30, 128);
        set.SetAttributeByte(c.byte);
        // The flag decides whether the alpha counts: with it the own colour is recorded with 128,
        // without it with 255.
        set.SetTransparencyFlag(c.transparent);
        r.SetCurrentAttributes(set);
        const float line[] = {0, 0, 1, 1};
        r.DrawPolyline(line, 2, 0);
    }));
    scene.viewpoint->AddRep(rep);
    scene.viewer->Draw(render);
    ASSERT_EQ(1, render.GetCount());
    const OruRenderPrimitive& p = *render.Get(0);
    EXPECT_EQ(c.r, p.r) << c.what;
    EXPECT_EQ(c.g, p.g) << c.what;
    EXPECT_EQ(c.b, p.b) << c.what;
    EXPECT_EQ(c.a, p.a) << c.what;
}

// Starts from black, so the result is defined even if the theme were to leave the colour
// untouched.
OruGraphicTheme::Rgb ThemeColor(OruGraphicTheme::Kind kind, uint8_t byte) {
    OruGraphicTheme::Rgb c{0, 0, 0};
    OruGraphicTheme::Get(kind).GetAttributeColor(byte, c);
    return c;
}

// Builds 16 cases: two for the own colour and seven attribute bytes in each of two themes. It runs
// while GoogleTest sets up the parameters, before any scene exists, so it may depend on the themes
// but not on a fixture.
std::vector<ColorCase> ColorCases() {
    using T = OruGraphicTheme;
    std::vector<ColorCase> cases = {
        {"own colour, transparent", 0xFF, true, T::Light, 10, 20, 30, 128},
        {"own colour, opaque without the flag", 0xFF, false, T::Dark, 10, 20, 30, 255},
    };
    for (T::Kind kind : {T::Light, T::Dark})
        for (uint8_t byte : {0xFD, 0xFB, 0xFC, 0xF5, 0xF8, 0xF9, 0xFE}) {
            // The expectation comes from the theme, so these cases check that the render asks the
            // right theme for the right byte, not which colour the theme holds.
            T::Rgb c = ThemeColor(kind, byte);
            cases.push_back({"theme colour", byte, false, kind, c.r, c.g, c.b, 255});
        }
    return cases;
}

// Test names must be unique and free of spaces, which rules out the description: the themed cases
// all share one. Theme, byte and flag together differ for each case, for example Light_FF_Alpha
// and Dark_FD_Opaque.
INSTANTIATE_TEST_SUITE_P(Bytes, RenderColorTest, ::testing::ValuesIn(ColorCases()),
                         [](const ::testing::TestParamInfo<ColorCase>& info) {
                             char name[32];
                             std::snprintf(
                                 name, sizeof name, "%s_%02X_%s",
                                 info.param.theme == OruGraphicTheme::Dark ? "Dark" : "Light",
                                 info.param.byte, info.param.transparent ? "Alpha" : "Opaque");
                             return std::string(name);
                         });

TEST(GraphicThemeTest, TextStandsOutFromBackgroundAndSelectionInBothThemes) {
    // The weights add up to 1, so the result lies between 0 and 255 like the components, and the
    // limits below are on that scale.
    auto luminance = [](OruGraphicTheme::Rgb c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; };
    for (auto kind : {OruGraphicTheme::Light, OruGraphicTheme::Dark}) {
        const OruGraphicTheme& theme = OruGraphicTheme::Get(kind);
        float r, g, b;
        // An assertion rather than an expectation, because r, g and b have no value until the call
        // succeeds.
        ASSERT_TRUE(theme.GetColorMapEntry(254, r, g, b));
        // The colour map works with fractions of 1 and the theme colours with bytes. The casts
        // drop the fraction, so 0.5 becomes 127, and they are required since braces do not allow
        // narrowing.
        OruGraphicTheme::Rgb background{uint8_t(r * 255), uint8_t(g * 255), uint8_t(b * 255)};
        double text = luminance(ThemeColor(kind, 0xFD));
        EXPECT_GT(std::abs(text - luminance(background)), 150) << kind;
        EXPECT_GT(std::abs(text - luminance(ThemeColor(kind, 0xFB))), 90) << kind;
        // Keeps the themes from being swapped: the dark one must have a background in the lower
        // half of the scale and the light one must not.
        EXPECT_EQ(kind == OruGraphicTheme::Dark, luminance(background) < 128) << kind;
        // Not every index has an entry; the caller learns this from the return value.
        EXPECT_FALSE(theme.GetColorMapEntry(252, r, g, b));
    }
}

} // namespace
