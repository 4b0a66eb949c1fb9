// Where the overlay puts its labels and how it draws them: the choice between the centred and the
// spread rule, the spread geometry, the two measures and their crop, lines that do not fit, the
// selection in the paint and highlight passes.
#include "OruTextOverlayFixture.h"

#include "OruBasicViewController.h"
#include "OruCharacterFont.h"
#include "OruEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using Record = OruTextOverlayViewItem;

class TextOverlayLayout : public OruTextOverlayFixture {
protected:
    float T() const { return overlay->GetTextSize(); }
    float TextWidth(const char* text) const { return overlay->GetTextWidth(text); }
    // The least line height, int(T) + 2.
    float Line() const { return static_cast<float>(static_cast<int>(T()) + 2); }
    std::vector<int> Placements() const {
        std::vector<int> placements;
        for (int i = 1; i <= overlay->GetItems().Size(); ++i)
            placements.push_back(Item(i).placement);
        return placements;
    }
};

TEST_F(TextOverlayLayout, BunchedAnchorsSpreadAndASpanOverThreeQuartersCentresAll) {
    model->Add("A", At(180, 140));
    model->Add("B", At(200, 150));
    model->Add("C", At(220, 160));
    Paint();
    EXPECT_EQ(Placements(), (std::vector<int>{Record::Left, Record::Right, Record::Right}));
    EXPECT_LT(Item(1).boxX + Item(1).boxWidth, 180) << "the left column ends left of the anchors";
    EXPECT_GT(Item(2).boxX, 220);
    EXPECT_LT(Item(2).boxY, Item(3).boxY) << "a column follows its anchors' heights";

    model->Find("C").anchor = At(330, 160); // 150 .. 330 spans 150 of 400: still spread
    Paint();
    EXPECT_EQ(Placements(), (std::vector<int>{Record::Left, Record::Right, Record::Right}));
    model->Find("A").anchor = At(20, 140); // 20 .. 330 spans 310 > 300
    Paint();
    EXPECT_EQ(Placements(),
              (std::vector<int>{Record::Centered, Record::Centered, Record::Centered}));
    EXPECT_NEAR(Item(1).boxX, 20 - Item(1).boxWidth / 2, 1e-3);
    EXPECT_NEAR(Item(1).boxY, 140 - Item(1).boxHeight / 2, 1e-3);
    // The setting overrides the rule.
    overlay->SetLayout(OruTextOverlayView::LayoutSpread);
    Paint();
    EXPECT_EQ(Item(1).placement, Record::Left);
    overlay->SetLayout(OruTextOverlayView::LayoutCentered);
    model->Find("A").anchor = At(180, 140);
    Paint();
    EXPECT_EQ(Item(1).placement, Record::Centered);
}

TEST_F(TextOverlayLayout, ASingleRecordTakesTheRightColumnWithAVerticalLeader) {
    model->Add("A", At(120, 90));
    std::vector<const OruRenderPrimitive*> drawn = Paint();
    ASSERT_EQ(overlay->GetItems().Size(), 1);
    const Record& item = Item(1);
    const float h = item.boxHeight;
    EXPECT_FLOAT_EQ(h, Line());
    EXPECT_EQ(item.placement, Record::Right);
    EXPECT_FLOAT_EQ(item.attachX, 120);
    EXPECT_FLOAT_EQ(item.attachY, 90 - h / 2);
    EXPECT_FLOAT_EQ(item.boxX, 130);
    EXPECT_FLOAT_EQ(item.boxY, 90 - h);
    EXPECT_FLOAT_EQ(item.boxWidth, TextWidth("A") + 16);
    // The leader: the halo and the line from the attach point down to the anchor dot.
    std::vector<const OruRenderPrimitive*> lines;
    for (const OruRenderPrimitive* p : drawn)
        if (p->kind == OruRenderPrimitive::Polyline && p->GetPointCount() == 2)
            lines.push_back(p);
    ASSERT_EQ(lines.size(), 2u);
    for (const OruRenderPrimitive* line : lines) {
        EXPECT_FLOAT_EQ(line->pixels[0], line->pixels[2]) << "vertical";
        EXPECT_FLOAT_EQ(line->pixels[3] - line->pixels[1], std::floor(90) - std::floor(90 - h / 2));
    }
    EXPECT_GT(lines[0]->attributes.GetLineWidth(), lines[1]->attributes.GetLineWidth())
        << "the halo is wider than the line on it";
}

TEST_F(TextOverlayLayout, DefaultCropLimitsTheTextWidthOfBothMeasures) {
    const char* text = "a text that is long enough for two hundred";
    ASSERT_GT(TextWidth(text), 200);
    overlay->SetDefaultCrop(80.0f);
    model->Add("A", At(200, 150)).labels["Name"] = text;
    Paint();
    EXPECT_FLOAT_EQ(Item(1).boxWidth, 80 + 16) << "spread";
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LE(TextWidth(texts[0].c_str()), 80);
    EXPECT_NE(texts[0].find("..."), std::string::npos);
    overlay->SetLayout(OruTextOverlayView::LayoutCentered);
    Paint();
    EXPECT_FLOAT_EQ(Item(1).boxWidth, 80 + 6) << "centred";
    // A crop in characters comes on top.
    overlay->SetCrop(8);
    texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_LE(OruUnicodeString(texts[0].c_str()).GetLengthInChar(), 8);
}

// Ten labels of two lines in one column over a band of 225 pixels: each keeps one line, and the
// second line, which would run past the box, is not drawn.
TEST_F(TextOverlayLayout, ALineThatWouldRunPastItsBoxIsNotDrawn) {
    model->properties = {"Name", "Kind"};
    for (int i = 0; i < 10; ++i) {
        std::string name = "N" + std::to_string(i);
        auto& entry = model->Add(name.c_str(), At(200, 140 + i));
        entry.labels["Kind"] = "second" + std::to_string(i);
    }
    std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts.size(), 10u);
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("second"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(Item(1).boxHeight, Line());
    // Alone, the label has room for both lines.
    model->entries.resize(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"N0", "second0"}));
}

TEST_F(TextOverlayLayout, TheHighlightPassKeepsTheSelectionFillAndFramesAPreselectedLabel) {
    model->Add("A", At(60, 150));
    model->Add("B", At(340, 150)); // far apart: centred labels
    auto* controller = new OruBasicViewController(overlay);
    controller->AddToSelection(model->ObjectOf("A").Get(), 0);
    controller->OnMoveOver(model->ObjectOf("B"));
    overlay->UpdateHightlight(model->ObjectOf("A").Get());
    overlay->UpdateHightlight(model->ObjectOf("B").Get());
    std::vector<const OruRenderPrimitive*> drawn = Paint();
    ASSERT_FALSE(drawn.empty());
    const OruRep* mainRep = drawn.front()->rep;
    std::vector<const OruRenderPrimitive*> paint, highlight;
    for (const OruRenderPrimitive* p : drawn)
        (p->rep == mainRep ? paint : highlight).push_back(p);
    auto texts = [](const std::vector<const OruRenderPrimitive*>& ps) {
        std::vector<std::string> t;
        for (const OruRenderPrimitive* p : ps)
            if (p->kind == OruRenderPrimitive::Text)
                t.push_back(p->text.ToUTF8());
        return t;
    };
    EXPECT_EQ(texts(paint), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(texts(highlight), std::vector<std::string>{"A"}) << "only the selected label";

    // The polygons of a pass on one label: whether one fills the box in the selection
    // attributes, one fills it otherwise, and whether the others are all selection-coloured.
    struct OnLabel {
        bool selectionFill = false, plainFill = false, allSelection = true;
        int count = 0;
    };
    auto onLabel = [](const std::vector<const OruRenderPrimitive*>& ps, const Record& r) {
        OnLabel seen;
        for (const OruRenderPrimitive* p : ps) {
            if (p->kind == OruRenderPrimitive::Text || p->kind == OruRenderPrimitive::Image)
                continue;
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            for (size_t i = 0; i + 1 < p->pixels.size(); i += 2) {
                x0 = std::min(x0, p->pixels[i]);
                x1 = std::max(x1, p->pixels[i]);
                y0 = std::min(y0, p->pixels[i + 1]);
                y1 = std::max(y1, p->pixels[i + 1]);
            }
            if (x0 < r.boxX - 1 || x1 > r.boxX + r.boxWidth + 1)
                continue;
            ++seen.count;
            const bool selection =
                p->attributes.GetAttributeByte() == OruGraphicAttributeSet::Selection;
            seen.allSelection = seen.allSelection && selection;
            if (p->kind == OruRenderPrimitive::Polygon && x1 - x0 >= r.boxWidth - 2 &&
                y1 - y0 >= r.boxHeight - 2)
                (selection ? seen.selectionFill : seen.plainFill) = true;
        }
        return seen;
    };
    EXPECT_TRUE(onLabel(paint, Item(1)).selectionFill);
    EXPECT_TRUE(onLabel(paint, Item(2)).plainFill);
    EXPECT_TRUE(onLabel(highlight, Item(1)).selectionFill) << "A keeps its selection fill";
    const OnLabel b = onLabel(highlight, Item(2));
    EXPECT_GT(b.count, 0);
    EXPECT_TRUE(b.allSelection) << "B only gets its frame, in the selection attributes";
    EXPECT_FALSE(b.plainFill || b.selectionFill);
}

// Without a crop of its own the overlay takes the tree's label length from the "Tree" settings,
// and a change of those settings invalidates it.
TEST_F(TextOverlayLayout, TheTreeSettingsLimitTheLabelLengthUntilACropIsSet) {
    OruSettingRepository* tree = OruSettingRepository::GetRepository("Tree");
    ASSERT_NE(tree, nullptr);
    model->Add("A", At(200, 150)).labels["Name"] = "Crankshaft pulley";
    EXPECT_EQ(Texts(), std::vector<std::string>{"Crankshaft pulley"});
    EXPECT_FALSE(overlay->IsDirty());
    tree->WriteSetting("LeavesSize", 6);
    tree->WriteSetting("LeavesDependant", 0);
    EXPECT_TRUE(overlay->IsDirty());
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(OruUnicodeString(texts[0].c_str()).GetLengthInChar(), 6);
    overlay->SetCrop(12);
    texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(OruUnicodeString(texts[0].c_str()).GetLengthInChar(), 12);
    tree->RemoveSetting("LeavesDependant");
    tree->RemoveSetting("LeavesSize");
}

} // namespace
