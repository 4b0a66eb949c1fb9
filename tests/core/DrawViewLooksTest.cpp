// How a drawn view looks: text sizes and crops by the fixed-metric font, labels in each look and
// pass, colours mixed from the viewer's colour map, and images colourised or inverted.
#include "OruDrawViewTest.h"
#include "OruTextCrop.h"

#include "OruPickRender.h"
#include "OruPixelImage.h"
#include "OruRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Points = std::vector<float>;

// Strings are compared as UTF-8 bytes, so accented literals in these tests must be UTF-8 too.
std::string Text(const OruUnicodeString& s) { return s.ToUTF8(); }

// The limit counts the three dots: with 6 characters, 3 are left for the text, and the head takes
// the odd one, giving "ab" and "h". At 4 or below no dots are used and the string is simply cut.
// The accented case takes two bytes per letter in UTF-8, so it shows that characters are counted,
// not bytes.
TEST(TextCrop, ToCharsKeepsHeadAndTailAroundTheDots) {
    struct Case {
        const char* text;
        int maxChars;
        const char* cropped;
    };
    const Case cases[] = {
        {"abcdefgh", 8, "abcdefgh"}, {"abcdefgh", 6, "ab...h"},
        {"abcdefgh", 7, "ab...gh"},  {"abcdefgh", 5, "a...h"},
        {"abcdefgh", 4, "abcd"},     {"abcdefgh", 0, ""},
        {"abcdefgh", -3, ""},        {"", 6, ""},
        {"éèêëàâä", 6, "éè...ä"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.maxChars));
        EXPECT_EQ(Text(OruDrawView::CropString(OruUnicodeString(c.text), c.maxChars)), c.cropped);
    }
}

// Gives each test a view of its own and a way to swap what it paints. The base set-up has to run
// before MakeView is called.
class DrawViewLooks : public OruDrawViewTest {
protected:
    void SetUp() override {
        OruDrawViewTest::SetUp();
        view = MakeView();
    }
    // The callback stays stored in the view after the redraw, so whatever it captures by reference
    // must stay alive until it is replaced or the last redraw is over.
    std::vector<const OruRenderPrimitive*> Draw(std::function<void(OruTestDrawView&)> paint) {
        view->paint = std::move(paint);
        Redraw();
        return DrawnBy(view);
    }
    OruTestDrawView* view = nullptr;
};

TEST_F(DrawViewLooks, ToWidthSearchesTheLongestCropThatFits) {
    // Entry 2 of the fixed font is 12 pixels high: 7.2 pixels per character, "..." 21.6.
    struct Case {
        float width;
        const char* cropped;
    };
    // Ten characters need exactly 72 pixels, so 71.9 already forces a crop, and the nine
    // characters of "abc...hij" take 64.8. At 50, six characters take 43.2 while seven would take
    // 50.4. The dots alone are a valid result, but a width below their 21.6 gives an empty string.
    const Case cases[] = {{72, "abcdefghij"}, {71.9f, "abc...hij"}, {50, "ab...j"},
                          {21.7f, "..."},     {21.5f, ""},          {-1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Text(view->CropString(OruUnicodeString("abcdefghij"), 2, c.width)), c.cropped);
    }
    // Entry 7 is 32 pixels high: 19.2 pixels per character.
    EXPECT_EQ(Text(view->CropString(OruUnicodeString("abcdefghij"), 7, 100)), "a...j");
}

TEST_F(DrawViewLooks, SetTextSizeTakesTheLargestEntryNotAboveTheSize) {
    // Entry sizes of the fixed font: 8 10 12 14 16 20 24 32.
    struct Case {
        float size;
        int entry;
        float textSize;
    };
    // A size below the smallest entry is the exception: 5 gives entry 1, 10 pixels, and not entry
    // 0, which 8 reaches exactly. A size above the largest entry stops at entry 7.
    const Case cases[] = {{13, 2, 12},  {12, 2, 12}, {11.9f, 1, 10}, {8, 0, 8},
                          {100, 7, 32}, {5, 1, 10},  {0, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Passing 0 here would return the entry left by the previous case, so 0.5 is asked
        // instead.
        EXPECT_EQ(view->GetTextFontIndex(c.size == 0 ? 0.5f : c.size), c.entry);
        view->SetTextSize(c.size);
        EXPECT_EQ(view->GetTextFontIndex(), c.entry);
        EXPECT_EQ(view->GetTextSize(), c.textSize);
        EXPECT_EQ(view->GetTextFontIndex(0), c.entry); // 0 asks for the current entry
    }
    // Five characters at 0.6 times the 12-pixel height, 7.2 each, make 36.
    EXPECT_EQ(view->GetTextWidth(OruUnicodeString("Hello"), 12), 36);
}

TEST_F(DrawViewLooks, TheDefaultTextSizeIsTheFontsUnlessARecordRuns) {
    EXPECT_EQ(view->GetTextSize(), 12); // set at construction
    EXPECT_EQ(view->GetDefaultTextSize(), 12);
    OruRecord::GetMain()->StartCapture();
    EXPECT_EQ(view->GetDefaultTextSize(), 8); // the smallest entry, the same on every machine
    // Made under root, this view reports 1 even though the capture is still running, and its own
    // text size starts from that same default.
    OruTestDrawView* detached = MakeView("Detached", root);
    EXPECT_EQ(detached->GetDefaultTextSize(), 1);
    EXPECT_EQ(detached->GetTextSize(), 1);
}

TEST_F(DrawViewLooks, LabelsDrawBackgroundTextAndFrameInEachLook) {
    struct Case {
        const char* look;
        int framed, selected, pressed;
        // Attribute bytes of the primitives, in order: P polygon, L polyline, T text.
        std::vector<std::string> drawn;
    };
    // Byte FB moves with the look: on the frame when framed, on the background when selected.
    // Pressed alone adds primitives, two polylines between the background and the text.
    const Case cases[] = {
        {"plain", 0, 0, 0, {"P FF", "T FD", "L FF"}},
        {"framed", 1, 0, 0, {"P FF", "T FD", "L FB"}},
        {"selected", 0, 1, 0, {"P FB", "T FD", "L FF"}},
        {"pressed", 0, 0, 1, {"P F8", "L F5", "L F9", "T FD", "L FF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        auto drawn = Draw([&](OruTestDrawView& v) {
            v.DrawLabel(OruUnicodeString("Hello world"), OruUnicodeString(), c.framed, c.selected,
                        c.pressed, 10, 10, 60, 20);
        });
        // The whole list is compared, so an extra, lost or reordered primitive fails the case as
        // well as a wrong byte.
        std::vector<std::string> seen;
        for (const OruRenderPrimitive* p : drawn) {
            char line[8];
            // The letter is picked by using the kind as an index, so "LPTI" must follow the order
            // of the kind enumeration.
            std::snprintf(line, sizeof line, "%c %02X", "LPTI"[p->kind],
                          p -> attributes.GetAttributeByte());
            seen.push_back(line);
        }
        EXPECT_EQ(seen, c.drawn);
        // The eleven characters would need 79.2 pixels, more than the 52 left for the text, so
        // only the cropped string can be found.
        const OruRenderPrimitive* text = render.FindText(OruUnicodeString("He...ld"));
        ASSERT_NE(text, nullptr) << "cropped to 60 - 2 - 6 pixels: 7 characters of 7.2";
        EXPECT_EQ(text->pixels, (Points{12, 14})); // x + 2, y + (20 - 12) / 2
    }
}

TEST_F(DrawViewLooks, LabelsPutTheirIconBeforeTheText) {
    // At the 12-pixel text size the icon comes from the small folder, 16 pixels.
    auto drawn = Draw([](OruTestDrawView& v) {
        v.DrawLabel(OruUnicodeString("Hello"), OruUnicodeString("I_Folder"), 0, 0, 0, 10, 10, 100,
                    20);
    });
    // The text is recorded before the icon although it stands to its right. Without an icon the
    // text starts at x + 2; the icon moves it from 12 to 30.
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[1]->kind, OruRenderPrimitive::Text);
    EXPECT_EQ(drawn[2]->kind, OruRenderPrimitive::Image);
    // The box below is worked out from a 16-pixel icon, so another size has to stop the test here.
    ASSERT_EQ(drawn[2]->imageWidth, 16);
    EXPECT_EQ(drawn[1]->pixels, (Points{30, 14}));    // x + 16 + 4
    const float box[] = {11.5f, 11.5f, 27.5f, 27.5f}; // (x + 2, y + (20 - 16) / 2), offset 0.5
    EXPECT_TRUE(std::equal(box, box + 4, drawn[2]->box));
}

TEST_F(DrawViewLooks, LabelsOnlyFillOnAPickAndOnlyFrameWhenHighlightingOthers) {
    view->paintForPick = [](OruTestDrawView& v) {
        v.DrawLabel(OruUnicodeString("A"), OruUnicodeString(), 1, 1, 0, 10, 10, 60, 20);
    };
    // The pixel lies inside the label, which spans 10 to 70 across and 10 to 30 down. Although the
    // label is framed and selected, it must count as a single hit.
    OruPickRender pick(20, 15);
    viewer->Draw(pick);
    EXPECT_EQ(pick.GetHitCount(), 1);
    EXPECT_EQ(pick.GetHitRep(), viewer->Pick(20, 15));

    view->paintForHighlight = [](OruTestDrawView& v) {
        v.DrawLabel(OruUnicodeString("Other"), OruUnicodeString(), 0, 0, 0, 10, 10, 60, 20);
        v.DrawLabel(OruUnicodeString("Mine"), OruUnicodeString(), 1, 1, 0, 10, 40, 60, 20);
    };
    OruTestObject* a = view->AddObject("A", 0, 0, 10, 10);
    view->UpdateHightlight(a);
    // Runs between the highlight and the redraw, so that work left pending is done before the view
    // draws.
    OruApplication::Get().RunPending();
    // The normal paint is empty, so the four primitives all come from paintForHighlight: one frame
    // for "Other", then background, text and frame for "Mine".
    auto drawn = Draw([](OruTestDrawView&) {});
    ASSERT_EQ(drawn.size(), 4u); // a frame, then the selected label in full
    EXPECT_EQ(drawn[0]->kind, OruRenderPrimitive::Polyline);
    EXPECT_EQ(render.FindText(OruUnicodeString("Other")), nullptr);
    EXPECT_NE(render.FindText(OruUnicodeString("Mine")), nullptr);
}

TEST_F(DrawViewLooks, ColoursMixTheColourMapAndSetTheTransparencyFlag) {
    viewer->SetColorMapEntry(254, 1, 0.5f, 0); // background
    viewer->SetColorMapEntry(253, 0, 0.5f, 1); // foreground
    struct Case {
        float mix, transparency;
        int r, g, b, a, flag;
    };
    // Mix 0 is the background and 1 the foreground. Half of 255 is cut to 127, but a transparency
    // of 0.25 gives alpha 192: 63.75 is cut to 63 and taken from 255. The flag is set for any
    // transparency above 0 in these cases.
    const Case cases[] = {{0, 0, 255, 127, 0, 255, 0},
                          {1, 0, 0, 127, 255, 255, 0},
                          {0.5f, 0, 127, 127, 127, 255, 0},
                          {0, 0.25f, 255, 127, 0, 192, 1},
                          {1, 1, 0, 127, 255, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mix) + " " + std::to_string(c.transparency));
        // A fresh set for each case keeps one result from carrying over into the next.
        OruGraphicAttributeSet out(OruGraphicAttributeSet::DefaultAttributeWord | 0x80u, 0);
        view->GetColor(c.mix, c.transparency, out);
        int r, g, b, a;
        out.GetColor(r, g, b, a);
        EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{c.r, c.g, c.b, c.a}));
        EXPECT_EQ(out.GetTransparencyFlag(), c.flag);
        EXPECT_EQ(out.GetAttributeByte(), OruGraphicAttributeSet::OwnColor);
    }
    // This view leaves the caller's set alone. Both words hold distinctive patterns, so that any
    // write to them would show.
    OruTestDrawView* detached = MakeView("Detached", root);
    OruGraphicAttributeSet untouched(0x12345678u, 0x9ABCDEF0u);
    detached->GetColor(0.5f, 0.5f, untouched);
    EXPECT_EQ(untouched, OruGraphicAttributeSet(0x12345678u, 0x9ABCDEF0u));
}

TEST_F(DrawViewLooks, ThePaintPassPreparesTheAttributeSetsAndTellsADarkBackground) {
    // Only the top byte is replaced, by FD; the lower bits 040400 are the caller's and must
    // survive the paint pass.
    view->TextGas().SetAttributeWord(0x01040400u);
    Redraw();
    int r, g, b, a;
    view->BackgroundGas().GetColor(r, g, b, a);
    EXPECT_EQ(a, 192); // GetColor(0, 0.25)
    EXPECT_EQ(view->TextGas().GetAttributeWord(), 0xFD040400u);
    EXPECT_EQ(view->SelectionGas().GetAttributeByte(), OruGraphicAttributeSet::Selection);
    EXPECT_EQ(view->SpareGas().GetAttributeByte(), OruGraphicAttributeSet::Light);
    EXPECT_EQ(view->IsDarkBackground(), 0);
    // The answer is read again only after a redraw, since the paint pass is what brings it up to
    // date.
    viewer->SetTheme(OruGraphicTheme::Dark);
    Redraw();
    EXPECT_EQ(view->IsDarkBackground(), 1);
}

TEST(DrawViewImages, ColorizeAndInvertWorkOnRGBAKeepingAlpha) {
    const uint8_t rgb[] = {200, 100, 50, 255, 0, 10};
    auto image = OruAdopt(new OruPixelImage(2, 1, OruPixelImage::RGB, rgb));
    // Each channel is multiplied by the tint over 255 and cut: 200 * 128 / 255 gives 100, and a
    // tint of 0 clears blue.
    OruGraphicAttributeSet tint;
    tint.SetColor(128, 255, 0);
    OruDrawView::ColorizeImage(image, tint);
    // Two pixels fill 8 bytes in RGBA but only 6 in RGB, so the format must be right before 8
    // bytes are read.
    ASSERT_EQ(image->GetFormat(), OruPixelImage::RGBA);
    EXPECT_EQ(std::vector<uint8_t>(image->GetPixels(), image->GetPixels() + 8),
              (std::vector<uint8_t>{100, 100, 0, 255, 128, 0, 0, 255}));

    const uint8_t rgba[] = {200, 100, 50, 7};
    auto translucent = OruAdopt(new OruPixelImage(1, 1, OruPixelImage::RGBA, rgba));
    // Each colour channel becomes 255 minus itself, 200 giving 55, while alpha stays 7.
    OruDrawView::InvertImage(translucent);
    EXPECT_EQ(std::vector<uint8_t>(translucent->GetPixels(), translucent->GetPixels() + 4),
              (std::vector<uint8_t>{55, 155, 205, 7}));
    // Both calls must accept a null image and simply return.
    OruDrawView::InvertImage(nullptr);
    OruDrawView::ColorizeImage(nullptr, tint);
}

} // namespace
