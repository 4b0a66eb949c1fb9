// The Latin shaper gives Qt's own shaping: the same glyphs at the same positions and the same
// width as a text layout, the same pixels as drawText, and refuses what it cannot add up by pairs
// (ligatures, contextual characters, other scripts).
#include "OruQtFont.h"
#include "OruQtLatinShaper.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <random>

namespace {

struct Shaped {
    std::vector<quint32> glyphs;
    std::vector<QPointF> positions; // relative to the first glyph's
    qreal width = 0;
};

Shaped ShapedByQt(const std::u32string& text, const QFont& font) {
    QTextLayout layout(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())), font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);
    layout.endLayout();
    Shaped shaped;
    shaped.width = line.horizontalAdvance();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (int i = 0; i < run.glyphIndexes().size(); ++i) {
            shaped.glyphs.push_back(run.glyphIndexes()[i]);
            shaped.positions.push_back(run.positions()[i] - QPointF(0, line.ascent()));
        }
    return shaped;
}

class QtLatinShaperTest : public ::testing::TestWithParam<int> {
protected:
    QtLatinShaperTest() {
        float ascent = 0;
        // Entry heights of the 12 and 9 pixel fonts, and one scaled between entries.
        font = OruQtFont::GetShared()->MakeQFont(static_cast<float>(GetParam()), ascent);
    }
    // Compares the shaper with Qt for one text the shaper takes.
    void ExpectQtShaping(OruQtLatinShaper& shaper, const std::u32string& text) {
        const OruQtLatinShaper::Run* run = shaper.Shape(text);
        ASSERT_NE(nullptr, run);
        const Shaped qt = ShapedByQt(text, font);
        const std::string utf8 =
            QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
        EXPECT_EQ(qt.glyphs, run->glyphs) << utf8;
        EXPECT_EQ(qt.positions, run->positions) << utf8;
        EXPECT_EQ(qt.width, run->width) << utf8;
        EXPECT_EQ(QFontMetricsF(font).horizontalAdvance(
                      QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()))),
                  run->width)
            << utf8;
    }

    QFont font;
};

TEST_P(QtLatinShaperTest, ShapesAsQtDoesAndRefusesWhatPairsCannotGive) {
    OruQtLatinShaper shaper(font);
    for (const char32_t* text :
         {U"AVAWAY To. 09/08/2015", U"Item 05000012", U"12:41 PM", U"Wavy \"quote\" T,",
          U"caf\u00e9 na\u00efve \u00c5ngstr\u00f6m \u00bd\u00d7\u00be", U" ", U"x"})
        ExpectQtShaping(shaper, text);
    for (const char32_t* text : {U"", U"fi", U"office", U"tab\there", U"soft\u00adhyphen",
                                 U"\u0080", U"\u05e9\u05dc", U"\u0101", U"a\u0301"})
        EXPECT_EQ(nullptr, shaper.Shape(text)) << QString::fromUcs4(text).toStdString();
}

// Random texts mostly of ASCII with some of the rest of Latin-1: every one the shaper takes is
// Qt's shaping.
TEST_P(QtLatinShaperTest, RandomTextsAreQtsShaping) {
    OruQtLatinShaper shaper(font);
    std::mt19937 random(static_cast<unsigned>(GetParam()));
    int taken = 0;
    for (int n = 0; n < 3000; ++n) {
        std::u32string text(1 + random() % 24, U' ');
        for (char32_t& c : text)
            c = random() % 5 ? 0x20 + random() % 0x5F : 0xA0 + random() % 0x60;
        if (shaper.Shape(text)) {
            ++taken;
            ExpectQtShaping(shaper, text);
        }
    }
    EXPECT_GT(taken, 2000); // the refused ones hold a ligature or a soft hyphen
}

// Drawn as a glyph run at the baseline, a shaped text has drawText's pixels, at whole and at
// fractional positions.
TEST_P(QtLatinShaperTest, DrawsTheTextsPixels) {
    OruQtLatinShaper shaper(font);
    const std::u32string text = U"AVAWAY To. 09/08/2015 \u00c5ngstr\u00f6m";
    const QString string = QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
    for (const QPointF& baseline : {QPointF(4, 20), QPointF(4.25, 20), QPointF(3.7, 20.5)}) {
        QImage expected(300, 32, QImage::Format_ARGB32_Premultiplied), drawn = expected;
        expected.fill(Qt::white);
        drawn.fill(Qt::white);
        {
            QPainter painter(&expected);
            painter.setPen(QColor(20, 40, 90));
            painter.setFont(font);
            painter.drawText(baseline, string);
        }
        {
            QPainter painter(&drawn);
            painter.setPen(QColor(20, 40, 90));
            EXPECT_TRUE(shaper.Draw(painter, baseline, text));
        }
        EXPECT_EQ(expected, drawn) << baseline.x() << "," << baseline.y();
        int inked = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked += drawn.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(inked, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, QtLatinShaperTest, ::testing::Values(15, 11, 21));

} // namespace

namespace {
// Every pixel a text draws lies inside the ink the shaper gives for it, for every character it
// takes and at fractional positions: the painter render relies on it to know what is untouched.
TEST_P(QtLatinShaperTest, InkHoldsEveryPixelDrawn) {
    OruQtLatinShaper shaper(font);
    std::u32string all;
    for (char32_t c = 0x21; c < 0x100; ++c)
        if (shaper.Shape(std::u32string(1, c)))
            all += c;
    std::vector<std::u32string> texts{all};
    for (char32_t c : all)
        texts.emplace_back(1, c);
    for (const std::u32string& text : texts)
        for (const QPointF& baseline :
             {QPointF(10, 30), QPointF(10.25, 30), QPointF(10.5, 30), QPointF(10.75, 30),
              QPointF(10.1, 30), QPointF(10, 30.5), QPointF(10.3, 29.7)}) {
            QImage image(static_cast<int>(shaper.Shape(text)->width) + 40, 60,
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QRect ink;
            {
                QPainter painter(&image);
                painter.setPen(Qt::black);
                ASSERT_TRUE(shaper.Draw(painter, baseline, text, &ink));
            }
            QRect drawn;
            for (int y = 0; y < image.height(); ++y)
                for (int px = 0; px < image.width(); ++px)
                    if (image.pixel(px, y) != qRgb(255, 255, 255))
                        drawn |= QRect(px, y, 1, 1);
            EXPECT_TRUE(drawn.isEmpty() || ink.contains(drawn))
                << QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString()
                << " at " << baseline.x() << "," << baseline.y() << ": ink " << ink.x() << ","
                << ink.y() << " " << ink.width() << "x" << ink.height() << ", drawn " << drawn.x()
                << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        }
}
} // namespace
