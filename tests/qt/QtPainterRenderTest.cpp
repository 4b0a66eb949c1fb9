// The painter render puts the right pixels in the right place: lines on pixel centres with their
// width, fills over their pixels, texts inside their box, images pixel for pixel, all inside the
// clip and in the colours of the viewer's theme.
#include "Oru2DViewport.h"
#include "OruHostCodes.h"
#include "OruPixelImage.h"
#include "OruQtFont.h"
#include "OruQtGlyphRuns.h"
#include "OruQtOffscreen.h"
#include "OruQtPainterRender.h"
#include "OruQtTextImages.h"
#include "OruRecordingRender.h"
#include "OruTestPrimitive.h"
#include "OruTestScene.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

namespace {

OruGraphicAttributeSet Own(int r, int g, int b, uint32_t word = 0xFF040400u) {
    OruGraphicAttributeSet gas(word, 0);
    gas.SetColor(r, g, b);
    return gas;
}

class QtPainterRenderTest : public ::testing::Test {
protected:
    QtPainterRenderTest() { scene.viewer->SetFont(OruQtFont::GetShared()); }

    // Model (x, y) is pixel (x, 100 - y); see OruTestScene.
    QImage Paint(OruTestPrimitive::DrawFunction draw) {
        auto rep = OruAdopt(OruTestPrimitive::MakeRep(std::move(draw)));
        scene.viewpoint->AddRep(rep);
        scene.viewer->Draw(recording);
        return OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
    }
    QRgb Background() const {
        float r, g, b;
        scene.viewer->GetBackgroundColor(r, g, b);
        return QColor::fromRgbF(r, g, b).rgb();
    }
    // The scene drawn again over the background by a render not told that the image is fresh,
    // so that each primitive is blended on its own: what a fresh image's fast paths must equal.
    QImage PaintBlendingEach() {
        int width = 0, height = 0;
        scene.viewer->GetGraphicSize(width, height);
        QImage each(width, height, QImage::Format_ARGB32_Premultiplied);
        each.fill(QColor::fromRgb(Background()));
        {
            QPainter painter(&each);
            OruQtPainterRender render(painter);
            scene.viewer->Draw(render);
        }
        return each.convertToFormat(QImage::Format_RGB32);
    }
    int CountNot(const QImage& image, QRgb colour, QRect area) const {
        int n = 0;
        area &= image.rect();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixel(x, y) != colour;
        return n;
    }

    OruTestScene scene;
    OruRecordingRender recording;
};

const QRgb kRed = qRgb(255, 0, 0);

OruGraphicAttributeSet Translucent(int r, int g, int b, int a) {
    OruGraphicAttributeSet gas = Own(r, g, b);
    gas.SetColor(r, g, b, a);
    gas.SetTransparencyFlag(1);
    return gas;
}

TEST_F(QtPainterRenderTest, PolylinesFallOnPixelCentresWithTheirWidth) {
    QImage image = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Own(255, 0, 0));
        const float thin[] = {10.5f, 80.5f, 60.5f, 80.5f}; // pixel row 19
        r.DrawPolyline(thin, 2, 0);
        r.SetCurrentAttributes(Own(255, 0, 0, 0xFF060400u)); // thickness 6: three pixels
        const float thick[] = {10.5f, 50.5f, 60.5f, 50.5f};  // rows 48 to 50
        r.DrawPolyline(thick, 2, 0);
    });
    for (int x : {10, 35, 60}) {
        EXPECT_EQ(kRed, image.pixel(x, 19)) << x;
        EXPECT_EQ(Background(), image.pixel(x, 18)) << x;
        EXPECT_EQ(Background(), image.pixel(x, 20)) << x;
        for (int y : {48, 49, 50})
            EXPECT_EQ(kRed, image.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(Background(), image.pixel(x, 47)) << x;
        EXPECT_EQ(Background(), image.pixel(x, 51)) << x;
    }
    EXPECT_EQ(Background(), image.pixel(9, 19));
    EXPECT_EQ(Background(), image.pixel(62, 19));
}

TEST_F(QtPainterRenderTest, PolygonsFillTheirPixelsOnly) {
    QImage image = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Own(255, 0, 0));
        const float quad[] = {20, 20, 80, 20, 80, 60, 20, 60}; // pixels x 20..79, y 40..79
        r.FillPolygon(quad, 4);
        const float triangle[] = {120, 90, 180, 90, 120, 30};
        r.FillPolygon(triangle, 3);
    });
    EXPECT_EQ(0, CountNot(image, kRed, QRect(QPoint(20, 40), QPoint(79, 79))));
    EXPECT_EQ(0, CountNot(image, Background(), QRect(QPoint(19, 40), QPoint(19, 79))));
    EXPECT_EQ(0, CountNot(image, Background(), QRect(QPoint(80, 40), QPoint(80, 79))));
    EXPECT_EQ(0, CountNot(image, Background(), QRect(QPoint(20, 39), QPoint(79, 39))));
    EXPECT_EQ(0, CountNot(image, Background(), QRect(QPoint(20, 80), QPoint(79, 80))));
    EXPECT_EQ(kRed, image.pixel(125, 15));         // inside the triangle near its right angle
    EXPECT_EQ(Background(), image.pixel(175, 65)); // beyond its hypotenuse
}

TEST_F(QtPainterRenderTest, TextDrawsInsideItsBox) {
    QImage image =
        Paint([](OruRender& r) { r.DrawText(20, 80, "Hello gallery", OruAnchor::UpperLeft, 15); });
    const OruRenderPrimitive* text = recording.FindText("Hello gallery");
    ASSERT_NE(nullptr, text);
    QRect box(QPoint(int(text->box[0]), int(text->box[1])),
              QPoint(int(text->box[2]) - 1, int(text->box[3]) - 1));
    EXPECT_GT(box.width(), 60);
    EXPECT_GT(CountNot(image, Background(), box), 40);
    // Nothing beyond a pixel around the box (antialiased glyph edges may touch it).
    QRect around = box.adjusted(-2, -2, 2, 2);
    EXPECT_EQ(CountNot(image, Background(), image.rect()), CountNot(image, Background(), around));
}

// A text drawn again comes from the glyphs kept for it, pixel for pixel what drawText draws; a
// right-to-left text is never kept.
TEST_F(QtPainterRenderTest, TextsDrawnAgainKeepTheirPixels) {
    OruQtGlyphRuns& glyphs = OruQtFont::GetShared()->GetGlyphRuns();
    glyphs.Clear();
    auto draw = [](OruRender& r) {
        r.DrawText(20.25f, 80, "AVAWAY fi To. 09/08/2015", OruAnchor::UpperLeft, 15);
        r.DrawText(20, 40, OruUnicodeString(std::u32string(U"\u05E9\u05DC\u05D5\u05DD 12")),
                   OruAnchor::UpperLeft, 15);
    };
    // Drawn by the painter: kept the second time.
    Paint(draw);
    glyphs.Clear();
    const QImage first = PaintBlendingEach();
    EXPECT_EQ(glyphs.CountKept(), 0u);
    const QImage second = PaintBlendingEach();
    EXPECT_EQ(glyphs.CountKept(), 1u);
    const QImage third = PaintBlendingEach();
    EXPECT_EQ(glyphs.CountKept(), 1u);
    EXPECT_GT(CountNot(first, Background(), first.rect()), 100);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    // On a fresh image, the Latin text with a ligature is laid out at once and blended from its
    // glyphs' masks: drawText's pixels all the same.
    glyphs.Clear();
    EXPECT_EQ(first, OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(glyphs.CountKept(), 1u);
    EXPECT_EQ(first, OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32));
}

// A Latin text drawn again over one known colour is copied from the image its font kept of it:
// pixel for pixel what its glyphs draw, over the background and over a translucent fill, at a
// fractional position.
TEST_F(QtPainterRenderTest, LatinTextsDrawnAgainKeepTheirPixels) {
    OruQtTextImages& images = OruQtFont::GetShared()->GetTextImages();
    images.Clear();
    auto draw = [](OruRender& r) {
        r.SetCurrentAttributes(Translucent(20, 90, 200, 150));
        const float fill[] = {10, 90, 190, 90, 190, 60, 10, 60};
        r.FillPolygon(fill, 4);
        r.SetCurrentAttributes(Own(10, 10, 40));
        r.DrawText(20.25f, 85, "Item 05000012 \u00c5ngstr\u00f6m", OruAnchor::UpperLeft, 15);
        r.DrawText(20, 40, "AVAWAY To. 09/08/2015", OruAnchor::UpperLeft, 15);
    };
    const QImage first = Paint(draw);
    EXPECT_EQ(images.CountKept(), 0u);
    const QImage second =
        OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(images.CountKept(), 2u);
    const QImage third = OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(images.CountKept(), 2u);
    EXPECT_GT(CountNot(first, Background(), QRect(0, 50, 200, 50)), 300);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
}

TEST_F(QtPainterRenderTest, ImagesAreCopiedPixelForPixelWithTheirAlphaWhenTransparent) {
    // Three images of 2 × 2 pixels: RGB, RGBA drawn transparent, RGBA drawn opaque.
    const uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    const uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 255, 10, 20, 30, 0};
    auto plain = OruAdopt(new OruPixelImage(2, 2, OruPixelImage::RGB, rgb));
    auto see = OruAdopt(new OruPixelImage(2, 2, OruPixelImage::RGBA, rgba));
    see->SetTransparency(1);
    auto opaque = OruAdopt(new OruPixelImage(2, 2, OruPixelImage::RGBA, rgba));
    QImage image = Paint([&](OruRender& r) {
        r.DrawImage(10, 90, plain, OruAnchor::UpperLeft);  // pixels (10, 10) to (11, 11)
        r.DrawImage(20, 90, see, OruAnchor::UpperLeft);    // (20, 10) to (21, 11)
        r.DrawImage(30, 88, opaque, OruAnchor::LowerLeft); // (30, 10) to (31, 11)
    });
    const QRgb expected[][4] = {
        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)},
        {qRgb(255, 0, 0), Background(), qRgb(0, 0, 255), Background()},
        {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(10, 20, 30)},
    };
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(expected[i][k], image.pixel(10 * (i + 1) + k % 2, 10 + k / 2))
                << "image " << i << " pixel " << k;
    EXPECT_EQ(Background(), image.pixel(12, 10));
}

TEST_F(QtPainterRenderTest, DrawingStaysInsideTheClip) {
    QImage image = Paint([](OruRender& r) {
        auto clip = OruAdopt(new Oru2DViewport({30, 30}, {60, 70}, 1)); // pixels x 30..59, y 30..69
        r.SetViewport(clip);
        r.SetCurrentAttributes(Own(255, 0, 0));
        const float all[] = {0, 0, 200, 0, 200, 100, 0, 100};
        r.FillPolygon(all, 4);
    });
    EXPECT_EQ(0, CountNot(image, kRed, QRect(QPoint(30, 30), QPoint(59, 69))));
    EXPECT_EQ(30 * 40, CountNot(image, Background(), image.rect()));
}

// The painter keeps its state from one primitive to the next: a clip must end with the primitives
// that have it, and the caller's own clip and painter state must come back whole.
TEST_F(QtPainterRenderTest, AClipHoldsForItsOwnPrimitivesOnly) {
    const QRgb blue = qRgb(0, 0, 255);
    auto draw = [](OruRender& r) {
        auto clip = OruAdopt(new Oru2DViewport({30, 30}, {60, 70}, 1));
        r.SetViewport(clip);
        r.SetCurrentAttributes(Own(255, 0, 0));
        const float all[] = {0, 0, 200, 0, 200, 100, 0, 100};
        r.FillPolygon(all, 4);
        r.SetViewport(nullptr);
        r.SetCurrentAttributes(Own(0, 0, 255));
        const float strip[] = {0, 0, 200, 0, 200, 10, 0, 10}; // pixel rows 90..99
        r.FillPolygon(strip, 4);
    };
    QImage image = Paint(draw);
    EXPECT_EQ(0, CountNot(image, kRed, QRect(QPoint(30, 30), QPoint(59, 69))));
    EXPECT_EQ(0, CountNot(image, blue, QRect(QPoint(0, 90), QPoint(199, 99))));

    // Over a painter clipped by its caller to the left half, with a pen of its own.
    int width = 0, height = 0;
    scene.viewer->GetGraphicSize(width, height);
    QImage own(width, height, QImage::Format_RGB32);
    own.fill(Qt::white);
    QPainter painter(&own);
    painter.setClipRect(0, 0, width / 2, height);
    painter.setPen(QColor(0, 255, 0));
    OruQtOffscreen::Paint(painter, scene.viewer, width, height);
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(QRect(0, 0, width / 2, height), painter.clipBoundingRect().toRect());
    EXPECT_EQ(QColor(0, 255, 0), painter.pen().color());
    painter.end();
    EXPECT_EQ(0, CountNot(own, blue, QRect(QPoint(0, 90), QPoint(width / 2 - 1, 99))));
    EXPECT_EQ(0, CountNot(own, qRgb(255, 255, 255),
                          QRect(QPoint(width / 2, 0), QPoint(width - 1, height - 1))));
}

// A tall translucent fill is blended once on each of its pixels, whatever way QPainter is fed it.
TEST_F(QtPainterRenderTest, TallTranslucentFillsBlendEachPixelOnce) {
    QImage image = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Translucent(255, 0, 0, 128));
        const float bar[] = {20, 2, 30, 2, 30, 97.5f, 20, 97.5f}; // pixel rows 2..97, x 20..29
        r.FillPolygon(bar, 4);
    });
    const QRect bar(QPoint(20, 3), QPoint(29, 97));
    const QRgb blended = image.pixel(bar.topLeft());
    EXPECT_NE(Background(), blended);
    EXPECT_NE(kRed, blended);
    EXPECT_EQ(0, CountNot(image, blended, bar));
    EXPECT_EQ(bar.width() * bar.height(), CountNot(image, Background(), image.rect()));
}

// A translucent outlined rectangle (a list's cell frame) blends each pixel of its sides once,
// its corners too; filled rectangles keep their pixels.
TEST_F(QtPainterRenderTest, TranslucentOutlinesBlendEachPixelOnce) {
    QImage image = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Translucent(255, 0, 0, 128));
        const float frame[] = {10.5f, 79.5f, 40.5f, 79.5f, 40.5f, 69.5f, 10.5f, 69.5f};
        r.DrawPolyline(frame, 4, 1); // pixels x 10..40, y 20..30
        const float cell[] = {60, 80, 90, 80, 90, 70, 60, 70};
        r.FillPolygon(cell, 4); // pixels x 60..89, y 20..29
    });
    const QRect frame(QPoint(10, 20), QPoint(40, 30));
    const QRgb blended = image.pixel(frame.topLeft());
    EXPECT_NE(Background(), blended);
    EXPECT_EQ(0, CountNot(image, blended, QRect(frame.topLeft(), frame.topRight())));
    EXPECT_EQ(0, CountNot(image, blended, QRect(frame.bottomLeft(), frame.bottomRight())));
    EXPECT_EQ(0, CountNot(image, blended, QRect(frame.topLeft(), frame.bottomLeft())));
    EXPECT_EQ(0, CountNot(image, blended, QRect(frame.topRight(), frame.bottomRight())));
    EXPECT_EQ(0, CountNot(image, Background(), frame.adjusted(1, 1, -1, -1)));
    const QRect cell(QPoint(60, 20), QPoint(89, 29));
    EXPECT_EQ(0, CountNot(image, blended, cell));
    EXPECT_EQ(2 * (frame.width() + frame.height()) - 4 + cell.width() * cell.height(),
              CountNot(image, Background(), image.rect()));
}

// On a freshly cleared image, translucent fills where nothing was drawn yet are blended
// beforehand: the pixels are those of blending each, overlapping fills included.
TEST_F(QtPainterRenderTest, FillsOnAFreshImageKeepTheirPixels) {
    const QImage fresh = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Translucent(20, 90, 200, 192));
        const float first[] = {10, 90, 60, 90, 60, 60, 10, 60};
        r.FillPolygon(first, 4);
        const float over[] = {40, 80, 90, 80, 90, 40, 40, 40}; // half over the first
        r.FillPolygon(over, 4);
        r.DrawText(12, 30, "Fresh", OruAnchor::UpperLeft, 15);
        const float under[] = {10, 35, 50, 35, 50, 20, 10, 20}; // under the text
        r.FillPolygon(under, 4);
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_NE(fresh.pixel(20, 20), fresh.pixel(50, 30)); // one blend, two blends
}

// A tall translucent fill over several colours (a scroll bar's track beside a header, over a text
// and the background) on a fresh image: blended once where a band of it is over one known colour,
// by the painter elsewhere, the pixels are those of blending it at once.
TEST_F(QtPainterRenderTest, TallFillsOverSeveralColoursKeepTheirPixels) {
    const QImage fresh = Paint([](OruRender& r) {
        r.SetCurrentAttributes(Own(120, 140, 160));
        const float header[] = {0, 100, 200, 100, 200, 88, 0, 88}; // pixel rows 0..11
        r.FillPolygon(header, 4);
        r.SetCurrentAttributes(Own(10, 10, 10));
        r.DrawText(170, 64, "Tg", OruAnchor::UpperLeft, 15); // rows 36 to 51, in the track
        r.SetCurrentAttributes(Translucent(32, 33, 36, 77));
        const float track[] = {175, 100, 190, 100, 190, 2, 175, 2}; // pixel rows 0..97
        r.FillPolygon(track, 4);
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_NE(fresh.pixel(180, 5), fresh.pixel(180, 80));  // over the header, the background
    EXPECT_NE(fresh.pixel(180, 80), fresh.pixel(180, 99)); // the background, past the track
}

// Translucent fills (some in the background colour) and outlines of rectangles, and solid and
// dotted lines along an axis (opaque ones too), whose ends fall anywhere (a label box as wide as
// its text; pixel centres, whole pixels and fractions of a pixel), keep the pixels of the painter's
// own polygon fill and pen, over any background and over a fresh one.
TEST_F(QtPainterRenderTest, PrimitivesBetweenPixelsKeepThePaintersPixels) {
    enum Shape { Fill, Outline, Line, DottedLine };
    struct Primitive {
        Shape shape;
        std::vector<QPointF> points;
        QColor colour;
    };
    std::mt19937 random(13);
    const auto fraction = [&](int span) {
        // 1/64ths, pixel centres, whole pixels, 1/1024ths (finer than the painter's fixed point,
        // and exact once turned into model coordinates and back)
        const int kind = static_cast<int>(random() % 4);
        const float whole = static_cast<float>(random() % static_cast<unsigned>(span));
        if (kind == 0)
            return whole + static_cast<float>(random() % 64) / 64;
        if (kind == 1)
            return whole + 0.5f;
        if (kind == 2)
            return whole;
        return whole + static_cast<float>(random() % 1024) / 1024;
    };
    std::vector<Primitive> primitives;
    for (int i = 0; i < 4000; ++i) {
        const auto shape = static_cast<Shape>(i % 4);
        const float left = 2 + fraction(170), top = 2 + fraction(70);
        const float right = left + 2 + fraction(24), bottom = top + 2 + fraction(24);
        const QColor colour(static_cast<int>(random() % 256), static_cast<int>(random() % 256),
                            static_cast<int>(random() % 256), 1 + static_cast<int>(random() % 254));
        QColor shown = colour;
        if ((shape == Line || shape == DottedLine) && random() % 2)
            shown.setAlpha(255);
        if (shape == Fill && random() % 4 == 0) // a label box in the background colour
            shown = QColor(qRed(Background()), qGreen(Background()), qBlue(Background()),
                           colour.alpha());
        std::vector<QPointF> points;
        if (shape == Fill || shape == Outline)
            points = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        else if (random() % 2)
            points = {{left, top}, {right, top}};
        else
            points = {{left, top}, {left, bottom}};
        if (random() % 2)
            std::reverse(points.begin(), points.end());
        primitives.push_back({shape, points, shown});
    }
    // Model (x, y) is pixel (x, 100 - y).
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([&](OruRender& r) {
        for (const Primitive& p : primitives) {
            OruGraphicAttributeSet gas =
                Translucent(p.colour.red(), p.colour.green(), p.colour.blue(), p.colour.alpha());
            if (p.shape == DottedLine)
                gas.SetAttributeWord(gas.GetAttributeWord() | 0x1000u);
            r.SetCurrentAttributes(gas);
            std::vector<float> model;
            for (const QPointF& point : p.points)
                model.insert(model.end(),
                             {static_cast<float>(point.x()), 100 - static_cast<float>(point.y())});
            const int n = static_cast<int>(p.points.size());
            if (p.shape == Fill)
                r.FillPolygon(model.data(), n);
            else
                r.DrawPolyline(model.data(), n, p.shape == Outline ? 1 : 0);
        }
    }));
    scene.viewpoint->AddRep(rep);
    const auto painted = [&](QImage image, bool ours) {
        QPainter painter(&image);
        if (ours) {
            OruQtPainterRender render(painter);
            scene.viewer->Draw(render);
            return image;
        }
        for (const Primitive& p : primitives) {
            const int n = static_cast<int>(p.points.size());
            if (p.shape == Fill) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(p.colour);
                painter.drawPolygon(p.points.data(), n, Qt::WindingFill);
                continue;
            }
            QPen pen(p.colour);
            pen.setWidthF(1);
            pen.setStyle(p.shape == DottedLine ? Qt::DotLine : Qt::SolidLine);
            pen.setCapStyle(Qt::SquareCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (p.shape == Outline)
                painter.drawPolygon(p.points.data(), n);
            else
                painter.drawPolyline(p.points.data(), n);
        }
        return image;
    };
    int width = 0, height = 0;
    scene.viewer->GetGraphicSize(width, height);
    QImage noise(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            noise.setPixel(x, y, qRgb(random() % 256, random() % 256, random() % 256));
    EXPECT_EQ(painted(noise, false), painted(noise, true));

    QImage background(width, height, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor::fromRgb(Background()));
    EXPECT_EQ(painted(background, false), OruQtOffscreen::Render(scene.viewer));
}

// Texts on a fresh image, blended straight into it from their glyphs' masks where they can, keep
// the painter's pixels: inside their clip or cut by it (whole pixels or not), wholly clipped,
// over fills and the background, in opaque and translucent pens, at places between pixels.
TEST_F(QtPainterRenderTest, TextsOnAFreshImageKeepThePaintersPixels) {
    std::mt19937 random(29);
    auto rep = OruAdopt(OruTestPrimitive::MakeRep([&random](OruRender& r) {
        std::mt19937 again = random; // the same texts each time the scene is drawn
        const char* texts[] = {"Item 05000012", "AVAWAY To.", "12:41 PM", "caf\u00e9 na\u00efve",
                               "Specification"};
        for (int i = 0; i < 60; ++i) {
            const float x =
                static_cast<float>(again() % 160) + static_cast<float>(again() % 64) / 64;
            const float y = static_cast<float>(again() % 80) + (again() % 3 ? 0.0f : 0.5f);
            const int kind = static_cast<int>(again() % 4);
            if (kind == 0) {
                r.SetViewport(nullptr);
            } else {
                const float left = x + static_cast<float>(again() % 30) - 10;
                const float top = y - static_cast<float>(again() % 20);
                const float offset = kind == 3 ? 0.5f : 0.0f; // not whole pixels
                auto clip = OruAdopt(
                    new Oru2DViewport({left + offset, top}, {left + 40 + offset, top + 14}, 1));
                r.SetViewport(clip);
            }
            if (i % 7 == 0) {
                r.SetCurrentAttributes(Own(200, 220, 90));
                const float fill[] = {x - 5, y + 5, x + 60, y + 5, x + 60, y - 20, x - 5, y - 20};
                r.FillPolygon(fill, 4);
            }
            if (i % 5 == 4)
                r.SetCurrentAttributes(Translucent(20, 30, 160, 140));
            else
                r.SetCurrentAttributes(Own(static_cast<int>(again() % 120), 10, 40));
            r.DrawText(x, y, texts[i % 5], OruAnchor::UpperLeft, 15);
        }
    }));
    scene.viewpoint->AddRep(rep);
    const QImage fresh = OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(CountNot(fresh, Background(), fresh.rect()), 2000);
    EXPECT_EQ(PaintBlendingEach(), fresh);
}

// An image painted without a fill beforehand (the render fills each band of rows as the drawing
// reaches it) ends as if filled first, whatever it held: every kind of primitive, bands drawn
// over and bands left alone, anti-aliased too, over pixels of another colour.
TEST_F(QtPainterRenderTest, AnImageNotFilledFirstEndsAsIfItWas) {
    const uint8_t rgba[] = {200, 30, 30, 255, 30, 200, 30, 128, 30, 30, 200, 0, 90, 90, 90, 255};
    auto icon = OruAdopt(new OruPixelImage(2, 2, OruPixelImage::RGBA, rgba));
    icon->SetTransparency(1);
    for (int mode : {0, 1}) {
        scene.viewer->SetAntiAliasingMode(mode);
        Paint([&](OruRender& r) {
            r.SetCurrentAttributes(Translucent(20, 90, 200, 120));
            const float cell[] = {10, 95, 70, 95, 70, 77, 10, 77};
            r.FillPolygon(cell, 4);
            r.SetCurrentAttributes(Own(10, 10, 10));
            r.DrawText(12, 94, "Tg\u00c5y", OruAnchor::UpperLeft, 15);
            r.DrawText(80, 60, "\u05e9\u05dc\u05d5\u05dd \u4e2d\u6587", OruAnchor::UpperLeft, 15);
            const float slant[] = {5, 40, 190, 33.3f};
            r.DrawPolyline(slant, 2, 0);
            const float triangle[] = {150, 95, 190, 80, 160, 70};
            r.FillPolygon(triangle, 3);
            OruGraphicAttributeSet dotted = Own(0, 0, 0);
            dotted.SetAttributeWord((dotted.GetAttributeWord() & 0xFF041FFFu) | 0x41000u);
            r.SetCurrentAttributes(dotted);
            const float dots[] = {20, 12.5f, 120, 12.5f}; // alone in its rows
            r.DrawPolyline(dots, 2, 0);
            r.DrawImage(40.5f, 30.5f, icon, OruAnchor::UpperLeft);
        });
        int width = 0, height = 0;
        scene.viewer->GetGraphicSize(width, height);
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgb(1, 2, 3));
        {
            QPainter painter(&image);
            OruQtOffscreen::Paint(painter, scene.viewer, width, height);
        }
        const QImage late = image.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(PaintBlendingEach(), late) << "anti-aliasing " << mode;
        EXPECT_EQ(0, CountNot(late, Background(), QRect(0, height - 4, width, 4)));
        scene.viewpoint->RemoveRep(scene.viewpoint->GetDrawOrder().front());
    }
}

// A translucent fill in the colour under it leaves it as it is; one a level off the colour under
// it, or nearly transparent, changes it by a level, and must be drawn.
TEST_F(QtPainterRenderTest, FillsNearTheColourUnderThemKeepTheirPixels) {
    const QRgb background = Background();
    const int r = qRed(background), g = qGreen(background), b = qBlue(background);
    const auto near = [](int c) { return c > 0 ? c - 1 : 1; };
    const QImage fresh = Paint([&](OruRender& render) {
        render.SetCurrentAttributes(Translucent(r, g, b, 192));
        const float same[] = {10, 90, 60, 90, 60, 70, 10, 70}; // pixels y 10 .. 29
        render.FillPolygon(same, 4);
        render.SetCurrentAttributes(Translucent(near(r), near(g), near(b), 192));
        const float off[] = {70, 90, 120, 90, 120, 70, 70, 70};
        render.FillPolygon(off, 4);
        render.SetCurrentAttributes(Translucent(255 - r, 255 - g, 255 - b, 2));
        const float faint[] = {130, 90, 180, 90, 180, 70, 130, 70};
        render.FillPolygon(faint, 4);
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_EQ(background, fresh.pixel(20, 20));
    EXPECT_NE(background, fresh.pixel(80, 20));
    EXPECT_NE(background, fresh.pixel(140, 20));
}

// A list's rows: translucent cell fills side by side and below each other, translucent frames
// over them, texts and icons (one between pixels) inside. On a fresh image each fill and frame
// lands on pixels of one known colour and is filled opaque: the pixels are those of blending each.
// The frames come before or after what is inside, and in the last column an icon crosses the
// frame's left side, which is then not of one colour.
TEST_F(QtPainterRenderTest, CellsOnAFreshImageKeepTheirPixels) {
    const uint8_t rgba[] = {200, 30, 30, 255, 30, 200, 30, 128, 30, 30, 200, 0, 90, 90, 90, 255};
    auto icon = OruAdopt(new OruPixelImage(2, 2, OruPixelImage::RGBA, rgba));
    icon->SetTransparency(1);
    const QImage fresh = Paint([&](OruRender& r) {
        for (int row = 0; row < 3; ++row)
            for (int cell = 0; cell < 3; ++cell) {
                // Pixels x0 .. x0 + 58 and y0 .. y0 + 17, as the list fills and frames a cell.
                const float x0 = 10.0f + 60 * cell, y0 = 10.0f + 19 * row;
                const float x1 = x0 + 59, y1 = y0 + 18;
                r.SetCurrentAttributes(Translucent(20, 90, 200, row % 2 ? 150 : 90));
                const float fill[] = {x0, 100 - y0, x1, 100 - y0, x1, 100 - y1, x0, 100 - y1};
                r.FillPolygon(fill, 4);
                const auto frame = [&] {
                    r.SetCurrentAttributes(Translucent(20, 90, 200, 150));
                    const float points[] = {x0 + 0.5f, 99.5f - y0,  x1 - 0.5f, 99.5f - y0,
                                            x1 - 0.5f, 100.5f - y1, x0 + 0.5f, 100.5f - y1};
                    r.DrawPolyline(points, 4, 1);
                };
                if (cell == 0)
                    frame();
                r.DrawImage(cell == 2 ? x0 - 0.5f : x0 + 2.5f, 100 - y0 - 8, icon,
                            OruAnchor::UpperLeft);
                r.SetCurrentAttributes(Own(10, 10, 10));
                r.DrawText(x0 + 8, 100 - y0 - 2, "Tg\u00c5y", OruAnchor::UpperLeft, 15);
                if (cell != 0)
                    frame();
            }
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_NE(fresh.pixel(10, 10), fresh.pixel(11, 11)); // a frame over a fill, a fill
    EXPECT_NE(fresh.pixel(11, 11), fresh.pixel(11, 30)); // rows of two colours
}

// A tree's labels: a box in the background colour, its text, and a translucent frame whose sides
// cross the text's ink, so that they are blended over pixels of no one known colour, for alphas
// from nearly transparent to nearly opaque: the pixels are those of blending each.
TEST_F(QtPainterRenderTest, FramesOverTextsKeepTheirPixels) {
    const int alphas[] = {1, 64, 128, 200, 254};
    const QImage fresh = Paint([&](OruRender& r) {
        float r0 = 0, g0 = 0, b0 = 0;
        scene.viewer->GetBackgroundColor(r0, g0, b0);
        for (int i = 0; i < 5; ++i) {
            const float x0 = 5.0f + 38 * i, y0 = 20, x1 = x0 + 30.6f, y1 = y0 + 13;
            r.SetCurrentAttributes(Translucent(static_cast<int>(r0 * 255),
                                               static_cast<int>(g0 * 255),
                                               static_cast<int>(b0 * 255), 192));
            const float box[] = {x0, 100 - y0, x1, 100 - y0, x1, 100 - y1, x0, 100 - y1};
            r.FillPolygon(box, 4);
            r.SetCurrentAttributes(Own(24, 24, 28));
            r.DrawText(x0 + 1, 100 - y0 + 2, "Tgjy", OruAnchor::UpperLeft, 16);
            r.SetCurrentAttributes(Translucent(40, 90, 200, alphas[i]));
            const float frame[] = {x0 + 0.5f, 99.5f - y0,  x1 - 0.5f, 99.5f - y0,
                                   x1 - 0.5f, 100.5f - y1, x0 + 0.5f, 100.5f - y1};
            r.DrawPolyline(frame, 4, 1);
        }
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_NE(Background(), fresh.pixel(5 + 3 * 38, 20)); // a frame drawn
}

// Images written straight into a fresh image: every alpha of a transparent image over the
// background, over opaque and translucent fills and over dotted lines, an image with alpha not to
// be trusted and one of three bytes, on whole pixels and between them (the painter rounds the
// corner), keep the pixels the painter draws.
TEST_F(QtPainterRenderTest, ImagesOnAFreshImageKeepThePaintersPixels) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 16 * 16; ++i) // every alpha, in colours that change with it
        for (int c : {i % 256, (i * 7) % 256, 255 - i % 256, i % 256})
            rgba.push_back(static_cast<uint8_t>(c));
    auto see = OruAdopt(new OruPixelImage(16, 16, OruPixelImage::RGBA, rgba.data()));
    see->SetTransparency(1);
    auto untrusted = OruAdopt(new OruPixelImage(16, 16, OruPixelImage::RGBA, rgba.data()));
    const std::vector<uint8_t> rgb(rgba.begin(), rgba.begin() + 16 * 16 * 3);
    auto plain = OruAdopt(new OruPixelImage(16, 16, OruPixelImage::RGB, rgb.data()));
    const QImage fresh = Paint([&](OruRender& r) {
        r.SetCurrentAttributes(Own(200, 40, 40));
        const float opaque[] = {30, 95, 60, 95, 60, 75, 30, 75};
        r.FillPolygon(opaque, 4);
        r.SetCurrentAttributes(Translucent(20, 90, 200, 120));
        const float translucent[] = {70, 95, 100, 95, 100, 75, 70, 75};
        r.FillPolygon(translucent, 4);
        OruGraphicAttributeSet dotted = Own(0, 0, 0);
        dotted.SetAttributeWord((dotted.GetAttributeWord() & 0xFF041FFFu) | 0x41000u);
        r.SetCurrentAttributes(dotted);
        for (float y : {82.5f, 86.5f, 90.5f}) {
            const float line[] = {110, y, 140, y};
            r.DrawPolyline(line, 2, 0);
        }
        const float corners[][2] = {{10, 90}, {35.5f, 89.5f}, {75.25f, 90.75f}, {115.75f, 90.25f}};
        for (const auto& c : corners)
            r.DrawImage(c[0], c[1], see, OruAnchor::UpperLeft);
        r.DrawImage(10, 60, untrusted, OruAnchor::UpperLeft);
        r.DrawImage(40.5f, 60.5f, plain, OruAnchor::UpperLeft);
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_GT(CountNot(fresh, Background(), QRect(10, 10, 16, 16)), 200);
    EXPECT_NE(fresh.pixel(36, 12), fresh.pixel(76, 12)); // one image over two fills
}

// An image drawn again and again over one colour is copied from what its first draw there left:
// the copies keep the painter's pixels, over the background and over fills of two colours, and an
// image whose pixels change in place between frames shows its new pixels, not the kept ones.
TEST_F(QtPainterRenderTest, ImagesDrawnAgainKeepThePaintersPixels) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 12 * 12; ++i)
        for (int c : {(i * 5) % 256, (i * 11) % 256, 255 - i % 256, (i * 3) % 256})
            rgba.push_back(static_cast<uint8_t>(c));
    auto icon = OruAdopt(new OruPixelImage(12, 12, OruPixelImage::RGBA, rgba.data()));
    icon->SetTransparency(1);
    const auto rows = [&](OruRender& r) {
        for (int row = 0; row < 4; ++row) {
            const float y0 = 5.0f + 20 * row;
            r.SetCurrentAttributes(row % 2 ? Translucent(20, 90, 200, 120) : Own(200, 180, 40));
            const float fill[] = {0, 100 - y0, 100, 100 - y0, 100, 80 - y0, 0, 80 - y0};
            r.FillPolygon(fill, 4);
            for (float x : {4.0f, 30.0f, 56.0f, 130.0f}) // the last over the background
                r.DrawImage(x, 98 - y0, icon, OruAnchor::UpperLeft);
        }
    };
    const QImage first = Paint(rows);
    EXPECT_EQ(PaintBlendingEach(), first);
    EXPECT_EQ(first.pixel(10, 10), first.pixel(36, 10)); // the same image over the same colour
    EXPECT_NE(first.pixel(10, 10), first.pixel(10, 30));
    for (size_t i = 0; i < rgba.size(); i += 4)
        icon->GetPixels()[i] = static_cast<uint8_t>(255 - rgba[i]);
    const QImage changed =
        OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PaintBlendingEach(), changed);
    EXPECT_NE(first.pixel(10, 10), changed.pixel(10, 10));
}

// Opaque dotted lines along an axis that leave their clip (whole pixels or not) or the image, at
// either end, or lie wholly outside them, keep the painter's dots inside, in their places.
TEST_F(QtPainterRenderTest, DottedLinesCutByTheirClipKeepThePaintersDots) {
    std::mt19937 random(41);
    const QImage fresh = Paint([&random](OruRender& r) {
        std::mt19937 again = random; // the same lines each time the scene is drawn
        OruGraphicAttributeSet dotted = Own(0, 0, 0);
        dotted.SetAttributeWord((dotted.GetAttributeWord() & 0xFF041FFFu) | 0x41000u);
        r.SetCurrentAttributes(dotted);
        const auto at = [&again](int low, int span) {
            return static_cast<float>(low + static_cast<int>(again() % span)) + 0.5f;
        };
        for (int i = 0; i < 300; ++i) {
            if (i % 3 == 0) {
                r.SetViewport(nullptr); // the image's edges alone
            } else {
                const float left = at(0, 150), top = at(0, 80);
                const float offset = i % 3 == 2 ? 0.5f : 0.0f; // not whole pixels
                auto clip = OruAdopt(
                    new Oru2DViewport({left + offset, top}, {left + 45 + offset, top + 15}, 1));
                r.SetViewport(clip);
            }
            float line[] = {at(-20, 240), at(-20, 140), 0, 0};
            if (again() % 2) {
                line[2] = at(-20, 240);
                line[3] = line[1];
            } else {
                line[2] = line[0];
                line[3] = at(-20, 140);
            }
            r.DrawPolyline(line, 2, 0);
        }
    });
    EXPECT_EQ(fresh, PaintBlendingEach());
    EXPECT_GT(CountNot(fresh, Background(), fresh.rect()), 300);
}

TEST_F(QtPainterRenderTest, HostAttributesTakeTheThemeColours) {
    struct Case {
        OruGraphicTheme::Kind theme;
        uint8_t attribute;
    };
    for (Case c : {Case{OruGraphicTheme::Light, OruGraphicAttributeSet::Text},
                   Case{OruGraphicTheme::Dark, OruGraphicAttributeSet::Text},
                   Case{OruGraphicTheme::Dark, OruGraphicAttributeSet::Selection}}) {
        scene.viewer->SetTheme(c.theme);
        QImage image = Paint([&](OruRender& r) {
            OruGraphicAttributeSet gas;
            gas.SetAttributeByte(c.attribute);
            r.SetCurrentAttributes(gas);
            const float quad[] = {0, 0, 10, 0, 10, 10, 0, 10};
            r.FillPolygon(quad, 4);
        });
        OruGraphicTheme::Rgb colour{};
        ASSERT_TRUE(OruGraphicTheme::Get(c.theme).GetAttributeColor(c.attribute, colour));
        EXPECT_EQ(qRgb(colour.r, colour.g, colour.b), image.pixel(5, 95)) << c.theme;
        EXPECT_EQ(Background(), image.pixel(50, 50)) << c.theme;
    }
}

TEST_F(QtPainterRenderTest, AntiAliasingFollowsTheViewer) {
    auto colours = [this](int mode) {
        scene.viewer->SetAntiAliasingMode(mode);
        QImage image = OruQtOffscreen::Render(scene.viewer).convertToFormat(QImage::Format_RGB32);
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen.size();
    };
    Paint([](OruRender& r) {
        r.SetCurrentAttributes(Own(255, 0, 0));
        const float diagonal[] = {10, 10, 190, 70};
        r.DrawPolyline(diagonal, 2, 0);
    });
    EXPECT_EQ(2u, colours(0)); // red and the background only
    EXPECT_GT(colours(1), 4u); // blended edges
}

} // namespace
