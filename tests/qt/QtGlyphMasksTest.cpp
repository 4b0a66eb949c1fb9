// Glyph masks blend a text into an image with exactly the pixels the painter draws for its glyph
// run: every glyph the Latin shaper takes, at every place between pixels, in a spread of pens
// over a spread of colours, in both formats the masks take; and they draw nothing where they
// cannot draw it all.
#include "OruQtFont.h"
#include "OruQtGlyphMasks.h"
#include "OruQtLatinShaper.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

class QtGlyphMasksTest : public ::testing::TestWithParam<int> {
protected:
    QtGlyphMasksTest() {
        float ascent = 0;
        font = OruQtFont::GetShared()->MakeQFont(static_cast<float>(GetParam()), ascent);
        shaper = std::make_unique<OruQtLatinShaper>(font);
        for (char32_t c = 0x21; c < 0x100; ++c)
            if (const OruQtLatinShaper::Run* run = shaper->Shape(std::u32string(1, c)))
                all.push_back(run->glyphs[0]);
        cell = static_cast<int>(QFontMetricsF(font).height()) * 2;
    }
    // Every glyph in a cell of its own, its pen at the cell's corner plus the offset.
    OruQtLatinShaper::Run Spaced(const QPointF& offset) const {
        OruQtLatinShaper::Run run;
        for (size_t i = 0; i < all.size(); ++i) {
            run.glyphs.push_back(all[i]);
            run.positions.push_back(QPointF(double(i % kPerRow) * cell + offset.x(),
                                            double(i / kPerRow) * cell + offset.y()));
        }
        return run;
    }
    QSize SpacedSize() const {
        return QSize(kPerRow * cell + cell, int(all.size() / kPerRow + 2) * cell);
    }
    // An image of random opaque colours, a new colour every few pixels.
    static QImage Patchwork(const QSize& size, QImage::Format format, unsigned seed) {
        QImage image(size, format);
        std::mt19937 random(seed);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(
                    x, y,
                    x % 3 == 0 || y % 2 == 0
                        ? qRgb(int(random() % 256), int(random() % 256), int(random() % 256))
                        : image.pixel(x - 1, y));
        return image;
    }
    // The painter's pixels for the run at baseline, with or without anti-aliased lines.
    void DrawByPainter(QImage& image, const QPointF& baseline, const OruQtLatinShaper::Run& run,
                       QRgb pen, bool antiAliasing) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::Antialiasing, antiAliasing);
        painter.setPen(QColor::fromRgb(pen));
        shaper->Draw(painter, baseline, run);
    }

    static constexpr int kPerRow = 16;
    QFont font;
    std::unique_ptr<OruQtLatinShaper> shaper;
    std::vector<quint32> all; // the glyphs of the characters the shaper takes
    int cell = 0;
};

// Every glyph at each of the 64 places across a pixel that positions take, and at places
// between them, at whole and fractional baselines.
TEST_P(QtGlyphMasksTest, BlendsThePaintersPixelsAtEveryPlace) {
    const QRgb pens[] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(20, 40, 90), qRgb(250, 10, 130),
                         qRgb(128, 128, 128)};
    std::vector<QPointF> offsets;
    const double downs[] = {0, 0.25, 0.5, 0.7, 0.984375};
    for (int fraction = 0; fraction < 64; ++fraction)
        offsets.emplace_back(fraction / 64.0, downs[fraction % 5]);
    for (double across : {0.1, 0.3333, 0.5001, 0.99})
        offsets.emplace_back(across, 0.3);
    int compared = 0;
    for (size_t k = 0; k < offsets.size(); ++k) {
        const QPointF baseline(cell / 2 + (k % 3 == 2 ? 0.0 : 0.4), cell);
        const OruQtLatinShaper::Run run = Spaced(offsets[k]);
        const QImage::Format format =
            k % 2 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        const QRgb pen = pens[k % 5];
        QImage expected = Patchwork(SpacedSize(), format, static_cast<unsigned>(k));
        QImage blended = expected;
        blended.detach();
        DrawByPainter(expected, baseline, run, pen, k % 4 == 1);
        ASSERT_TRUE(shaper->Blend(blended, blended.rect(), baseline, run, pen));
        EXPECT_EQ(expected, blended)
            << "offset " << offsets[k].x() << "," << offsets[k].y() << " pen " << std::hex << pen;
        ++compared;
    }
    EXPECT_EQ(compared, 68);
}

// The masks cover every coverage the painter gives, and texts whose glyphs overlap (kerned
// pairs) blend each glyph over the ones before, as the painter does.
TEST_P(QtGlyphMasksTest, BlendsEveryCoverageAndOverlappingGlyphs) {
    const OruQtLatinShaper::Run spaced = Spaced(QPointF(0.3, 0));
    QImage coverage(SpacedSize(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(0);
    DrawByPainter(coverage, QPointF(cell / 2, cell), spaced, qRgb(255, 255, 255), false);
    std::set<int> coverages;
    for (int y = 0; y < coverage.height(); ++y)
        for (int x = 0; x < coverage.width(); ++x)
            coverages.insert(qAlpha(coverage.pixel(x, y)));
    EXPECT_GT(coverages.size(), 200u);

    for (const char32_t* text : {U"AVAWAY To. Wavy \"quote\" T,",
                                 U"jjj//\\\\ y, \u00c5\u00e6\u00df", U"Item 05000012 12:41 PM"}) {
        const OruQtLatinShaper::Run* run = shaper->Shape(text);
        ASSERT_NE(nullptr, run);
        const OruQtLatinShaper::Run copy = *run;
        for (const QPointF& baseline :
             {QPointF(5, cell), QPointF(5.3, cell), QPointF(4.7, cell - 0.5)}) {
            // Over many colours, and over one, where the blends over it are kept.
            for (bool patchwork : {true, false}) {
                const QSize size(int(copy.width) + 20, 2 * cell);
                QImage expected = Patchwork(size, QImage::Format_ARGB32_Premultiplied, 7);
                if (!patchwork)
                    expected.fill(qRgb(240, 240, 200));
                QImage blended = expected;
                blended.detach();
                DrawByPainter(expected, baseline, copy, qRgb(30, 30, 30), false);
                ASSERT_TRUE(
                    shaper->Blend(blended, blended.rect(), baseline, copy, qRgb(30, 30, 30)));
                EXPECT_EQ(expected, blended) << baseline.x() << "," << baseline.y();
            }
        }
    }
}

// A text cut by the pixels it may write (a clip of whole pixels, the image's edges) keeps the
// pixels the painter draws with that clip; in another format, a translucent pen or with more
// glyphs than the masks keep it is left to the painter, and nothing of it is drawn.
TEST_P(QtGlyphMasksTest, ClipsToWholePixelsOrDrawsNothing) {
    const OruQtLatinShaper::Run* run = shaper->Shape(U"Wavy edge");
    ASSERT_NE(nullptr, run);
    const OruQtLatinShaper::Run copy = *run;
    const QSize size(int(copy.width) + 20, 2 * cell);
    const QRect clips[] = {QRect(QPoint(0, 0), size), QRect(8, 0, 20, size.height()),
                           QRect(0, cell - 4, size.width(), 3), QRect(12, cell - 6, 1, 1),
                           QRect(size.width() + 2, 0, 5, 5)};
    for (const QRect& clip : clips)
        for (const QPointF& baseline :
             {QPointF(-1.5, cell), QPointF(30.25, cell), QPointF(5, 2), QPointF(4.5, cell)}) {
            QImage expected = Patchwork(size, QImage::Format_RGB32, 3);
            QImage blended = expected;
            blended.detach();
            {
                QPainter painter(&expected);
                painter.setClipRect(QRectF(clip));
                painter.setPen(QColor(10, 20, 30));
                shaper->Draw(painter, baseline, copy);
            }
            ASSERT_TRUE(shaper->Blend(blended, clip, baseline, copy, qRgb(10, 20, 30)));
            EXPECT_EQ(expected, blended)
                << "clip " << clip.x() << "," << clip.y() << " " << clip.width() << "x"
                << clip.height() << " at " << baseline.x() << "," << baseline.y();
        }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    EXPECT_FALSE(shaper->Blend(image, image.rect(), QPointF(5, cell), copy, qRgba(0, 0, 0, 128)));
    EXPECT_EQ(before, image);
    QImage other(image.size(), QImage::Format_ARGB32);
    EXPECT_FALSE(shaper->Blend(other, other.rect(), QPointF(5, cell), copy, qRgb(0, 0, 0)));
    // More glyphs than the masks keep (a text of 20,000 characters).
    OruQtLatinShaper::Run longRun;
    for (int i = 0; i < 20000; ++i) {
        longRun.glyphs.push_back(copy.glyphs[0]);
        longRun.positions.push_back(QPointF(i / 64.0, 0));
    }
    EXPECT_FALSE(shaper->Blend(image, image.rect(), QPointF(5, cell), longRun, qRgb(0, 0, 0)));
    EXPECT_EQ(before, image);
}

INSTANTIATE_TEST_SUITE_P(Heights, QtGlyphMasksTest, ::testing::Values(11, 15, 21, 32));

} // namespace
