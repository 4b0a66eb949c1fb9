// What a list view draws: metrics, rows and headers, empty lists, dead rows, titles and the sort
// arrow, cell colours and the placement of texts and icons.
#include "OruListViewFixture.h"
#include "OruTestColorListModel.h"

#include "OruIColumnModel.h"

#include <gtest/gtest.h>

namespace {

class ListViewDrawing : public OruListViewTest {
protected:
    void SetUp() override {
        OruListViewTest::SetUp();
        viewer->SetGraphicSize(300, 120); // the three columns fit: no horizontal bar
    }
    // The text drawn with its upper-left corner at (x, y), or "".
    std::string TextAt(float x, float y) {
        for (const OruRenderPrimitive* p : TextsDrawn())
            if (p->box[0] == x && p->box[1] == y)
                return p->text.ToUTF8();
        return "";
    }
    const OruRenderPrimitive* Text(const char* text) {
        for (const OruRenderPrimitive* p : TextsDrawn())
            if (p->text == OruUnicodeString(text))
                return p;
        return nullptr;
    }
    static std::vector<int> Rgb(const OruRenderPrimitive* p) {
        if (!p)
            return {};
        return {p->r, p->g, p->b};
    }
};

TEST_F(ListViewDrawing, MetricsWithoutAFont) {
    auto* alone = new OruListView(root, "Alone"); // no viewer, so no font
    alone->Update();
    EXPECT_EQ(alone->GetRowHeight(), 20);
    EXPECT_EQ(alone->GetHeaderHeight(), 22);
    EXPECT_EQ(alone->GetIconSize(), 20);
    EXPECT_EQ(alone->GetTextHeight(), 16);
}

TEST_F(ListViewDrawing, RowsUnderTitledHeaders) {
    MakeList();
    Redraw();
    // The fixed font's text of 12: rows of 16 under a header of 18.
    EXPECT_EQ(list->GetRowHeight(), 16);
    EXPECT_EQ(list->GetHeaderHeight(), 18);
    EXPECT_EQ(TextAt(8, 3), "Alpha");
    EXPECT_EQ(TextAt(88, 3), "Beta");
    EXPECT_EQ(TextAt(148, 3), "Gamma");
    // Texts 4 pixels into their cells, centred in their lines.
    EXPECT_EQ(TextAt(4, 20), "R0 A");
    EXPECT_EQ(TextAt(84, 36), "R1 B");
    // 120 pixels hold 7 lines whose top is in the view; 9 rows were fetched, at most two more
    // than fit.
    EXPECT_EQ(list->GetVisibleRowCount(), 7);
    EXPECT_EQ(list->GetWindow().Size(), 9);
    EXPECT_EQ(model->itemsCounts.back(), 9);
    // Odd rows (from 1) and even rows alternate.
    const OruRenderPrimitive* first = FillAt(0, 18);
    const OruRenderPrimitive* second = FillAt(0, 34);
    ASSERT_TRUE(first && second);
    EXPECT_NE(Rgb(first), Rgb(second));
    EXPECT_EQ(Rgb(FillAt(0, 50)), Rgb(first));
}

TEST_F(ListViewDrawing, EmptyListDrawsHeadersOnlyWithItsStyle) {
    for (int style : {0, OruListView::StyleHeadersWhenEmpty}) {
        model = OruAdopt(new OruTestListModel(0));
        MakeList(style);
        Redraw();
        SCOPED_TRACE(style);
        if (style)
            EXPECT_EQ(TextAt(8, 3), "Alpha");
        else
            EXPECT_TRUE(DrawnBy(list).empty());
        EXPECT_EQ(model->itemsCounts.back(), 0); // asked for no row
        list->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        model = nullptr;
    }
}

TEST_F(ListViewDrawing, DeadRowTakesNoLine) {
    model = OruAdopt(new OruTestListModel(4));
    model->Kill(1);
    MakeList();
    Redraw();
    EXPECT_EQ(TextAt(4, 20), "R0 A");
    EXPECT_EQ(TextAt(4, 36), "R2 A"); // moved up by one line
    EXPECT_EQ(TextAt(4, 52), "R3 A");
    // What is clicked is what is drawn there.
    Click(30, RowY(1));
    EXPECT_EQ(controller->calls.back(), "OnSelect(R2)");
    float x, y, w, h;
    EXPECT_EQ(list->GetRowPosition(3, x, y, w, h), S_OK); // R2, the third row from 1
    EXPECT_EQ(y, 34);
    EXPECT_EQ(list->GetRowPosition(2, x, y, w, h), E_FAIL);
    EXPECT_EQ(list->GetItemRow(model->rows[2]), 3);
    EXPECT_EQ(list->GetItemRow(model->rows[1]), -1);
}

TEST_F(ListViewDrawing, TitleIsCroppedBeforeTheSortArrow) {
    MakeList();
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    list->AddColumn("D", "Very long title", 80); // 15 characters of 7.2 pixels: 108
    list->SetColumnWidth("A", 40);
    list->SetSortDefinition("D", 1);
    Redraw();
    // Column D at 200: its limit is 80 − 16 − (16 + 4) = 44 pixels.
    const OruRenderPrimitive* title = nullptr;
    for (const OruRenderPrimitive* p : TextsDrawn())
        if (p->box[0] == 208 && p->box[1] == 3)
            title = p;
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text.ToUTF8(), "Ve...e"); // 43.2 pixels
    EXPECT_LE(title->box[2] - title->box[0], 44);
    // The arrow points up (descending) from x + 44 + 7, drawn as rows of whole pixels: its
    // leftmost pixel is 0.2 of a 15-pixel square in, its tip above its widest row: ten pixels,
    // from 3 to 12, so a tip of two.
    float left = 1e9f, tipY = 1e9f, tipWidth = 0, baseY = -1, baseWidth = 0;
    for (const OruRenderPrimitive* p : DrawnBy(list)) {
        if (p->kind != OruRenderPrimitive::Polygon || p->pixels[0] < 251 || p->pixels[1] > 16 ||
            p->pixels[4] - p->pixels[0] > 12)
            continue;
        left = std::min(left, p->pixels[0]);
        const float width = p->pixels[4] - p->pixels[0];
        if (p->pixels[1] < tipY)
            tipY = p->pixels[1], tipWidth = width;
        if (p->pixels[1] > baseY)
            baseY = p->pixels[1], baseWidth = width;
    }
    EXPECT_FLOAT_EQ(left, 251 + 3);
    EXPECT_LT(tipY, baseY);
    EXPECT_EQ(tipWidth, 2); // a fill covers up to its last corner, excluded
    EXPECT_EQ(baseWidth, 10);
    // Unsorted, the same title keeps 64 pixels: 8 characters.
    list->SetSortDefinition("", 0);
    list->Invalidate();
    Redraw();
    EXPECT_EQ(TextAt(208, 3), "Ver...le");
}

TEST_F(ListViewDrawing, StyleBitsColourTheBackground) {
    model = OruAdopt(new OruTestListModel(3));
    const int styles[] = {0x06, 0x20, 0x10};
    model->style = [&](int row, const std::string& column) {
        return column == "A" ? styles[row] : 1;
    };
    MakeList();
    Redraw();
    // On the light background: red before green, strong alone dark yellow, light blue.
    EXPECT_EQ(Rgb(FillAt(0, 18)), (std::vector<int>{255, 128, 128}));
    EXPECT_EQ(Rgb(FillAt(0, 34)), (std::vector<int>{128, 128, 0}));
    EXPECT_EQ(Rgb(FillAt(0, 50)), (std::vector<int>{128, 128, 255}));
    // On a dark one the dark shades.
    viewer->SetTheme(OruGraphicTheme::Dark);
    Redraw();
    EXPECT_EQ(Rgb(FillAt(0, 18)), (std::vector<int>{128, 0, 0}));
    EXPECT_EQ(Rgb(FillAt(0, 50)), (std::vector<int>{0, 0, 128}));
}

TEST_F(ListViewDrawing, ModelColoursAreLightenedAndClamped) {
    auto colours = OruAdopt(new OruTestColorListModel(3));
    colours->style = [](int, const std::string&) { return 0x02; };
    colours->cellBackground = [](int row, const std::string& column,
                                 OruTestColorListModel::Colour& c) {
        if (row != 0 || column != "A")
            return false;
        c = {200, 50, 50, 255};
        return true;
    };
    colours->cellText = [](int row, const std::string& column, OruTestColorListModel::Colour& c) {
        if (row != 1 || column != "B")
            return false;
        c = {300, 10, 20, 255};
        return true;
    };
    model = colours;
    MakeList();
    Redraw();
    EXPECT_EQ(Rgb(FillAt(0, 18)), (std::vector<int>{255, 178, 178}));
    EXPECT_EQ(Rgb(FillAt(80, 18)), (std::vector<int>{128, 255, 128})); // no answer: the style
    EXPECT_EQ(Rgb(Text("R1 B")), (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(Rgb(Text("R0 B")), (std::vector<int>{0, 0, 0})); // black on the light background
}

TEST_F(ListViewDrawing, TextAndIconPlacesFollowTheStyle) {
    const struct {
        int style;
        float iconX, textX; // in a column from 0 to 80; texts of 4 characters are 28.8 wide
    } cases[] = {
        {1, 1, 20},
        {0x2000000, 3, 20},
        {0x1000000, 64, 1},
        {0x800, 80 - 28.8f - 4 - 16, 80 - 28.8f - 4},
    };
    for (const auto& c : cases) {
        model = OruAdopt(new OruTestListModel(1));
        model->style = [&](int, const std::string&) { return c.style; };
        model->icon = [](int, const std::string&) { return OruUnicodeString("I_Part"); };
        MakeList();
        Redraw();
        SCOPED_TRACE(c.style);
        const OruRenderPrimitive* text = Text("R0 A");
        ASSERT_TRUE(text);
        EXPECT_FLOAT_EQ(text->box[0], c.textX);
        const OruRenderPrimitive* icon = nullptr;
        for (const OruRenderPrimitive* p : DrawnBy(list))
            if (p->kind == OruRenderPrimitive::Image && !icon)
                icon = p;
        ASSERT_TRUE(icon);
        EXPECT_FLOAT_EQ(icon->box[0], c.iconX - 0.5f); // drawn with an offset of 0.5
        list->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
        model = nullptr;
    }
}

// The frame of the keyboard cursor: a closed polyline one pixel inside the cell at (x, y).
int CursorFrames(const std::vector<const OruRenderPrimitive*>& drawn, float x, float y) {
    int n = 0;
    for (const OruRenderPrimitive* p : drawn)
        n += p->kind == OruRenderPrimitive::Polyline && p->closed && p->pixels.size() >= 2 &&
             p->pixels[0] == x + 1.5f && p->pixels[1] == y + 1.5f;
    return n;
}

TEST_F(ListViewDrawing, SelectionIsMutedWithoutFocusAndTheCursorCellIsFramedWithIt) {
    MakeList();
    controller->selected = {"R1"};
    controller->preSelected = {"R2"};
    Redraw();
    // The pointer elsewhere: the list takes no keys, its selection is muted, no cursor frame.
    const OruRenderPrimitive* muted = FillAt(0, 34);
    ASSERT_TRUE(muted);
    EXPECT_EQ(muted->attributes.GetAttributeByte(), OruGraphicAttributeSet::OwnColor);
    OruGraphicAttributeSet expected;
    list->GetColor(0.3f, 0.25f, expected);
    EXPECT_EQ(muted->attributes.GetColorWord(), expected.GetColorWord());
    Click(100, RowY(4)); // the cursor and the last selected cell: B of R4
    controller->selected = {"R1"};
    EXPECT_EQ(CursorFrames(DrawnBy(list), 80, 18 + 4 * 16), 0);
    Redraw();
    EXPECT_EQ(CursorFrames(DrawnBy(list), 80, 18 + 4 * 16), 1);
    const OruRenderPrimitive* selected = FillAt(0, 34);
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->attributes.GetAttributeByte(), OruGraphicAttributeSet::Selection);
    // Pre-selected cells are framed in the selection colour, others in the row colour.
    int frames = 0;
    for (const OruRenderPrimitive* p : DrawnBy(list))
        if (p->kind == OruRenderPrimitive::Polyline && p->closed &&
            p->attributes.GetAttributeByte() == OruGraphicAttributeSet::Selection)
            ++frames;
    EXPECT_EQ(frames, 3); // the three cells of R2
}

TEST_F(ListViewDrawing, HighlightPassRedrawsSelectedCellsAndFramesTheOthers) {
    MakeList();
    controller->selected = {"R1"};
    Redraw();
    Move(100, RowY(3)); // the list has the keys: its selection in the selection colour
    Redraw();
    Redraw();
    const size_t painted = DrawnBy(list).size();
    list->UpdateHightlight(model->rows[1]);
    list->UpdateHightlight(model->rows[2]);
    OruApplication::Get().RunPending();
    Redraw();
    auto drawn = DrawnBy(list);
    std::vector<const OruRenderPrimitive*> extra(drawn.begin() + painted, drawn.end());
    int fills = 0, frames = 0, texts = 0;
    for (const OruRenderPrimitive* p : extra) {
        fills += p->kind == OruRenderPrimitive::Polygon;
        frames += p->kind == OruRenderPrimitive::Polyline;
        texts += p->kind == OruRenderPrimitive::Text;
    }
    // R1, selected: its three cells again; R2: only their frames.
    EXPECT_EQ(fills, 3);
    EXPECT_EQ(texts, 3);
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(extra.front()->attributes.GetAttributeByte(), OruGraphicAttributeSet::Selection);
}

TEST_F(ListViewDrawing, RowHeadersAndAHeaderToTheRightEdge) {
    MakeList(OruListView::StyleHeaderToRightEdge);
    list->SetRowHeadersEnabled(true);
    Redraw();
    // Everything moves right by the row headers' 18 pixels.
    EXPECT_EQ(TextAt(26, 3), "Alpha");
    EXPECT_EQ(TextAt(22, 20), "R0 A");
    // The corner box, then one empty box per visible line, inset by a pixel.
    ASSERT_TRUE(FillAt(1, 1));
    for (int k = 0; k < list->GetVisibleRowCount(); ++k)
        EXPECT_TRUE(FillAt(1, 18 + k * 16 + 1)) << k;
    // The empty header cell from the last column (ending at 258) to the view's right edge.
    const OruRenderPrimitive* rest = FillAt(259, 1);
    ASSERT_TRUE(rest);
    EXPECT_FLOAT_EQ(rest->pixels[2] - rest->pixels[0], 300 - 258 - 2 - 1);
    DRECT rect;
    list->GetColumnHeaderCoordsRelativeToAssociatedViewer("B", rect);
    EXPECT_EQ(rect.x, 80);
    EXPECT_EQ(rect.width, 60);
    EXPECT_EQ(rect.height, 16);
}

TEST_F(ListViewDrawing, TooltipIsTheWholeTextUnderThePointer) {
    model = OruAdopt(new OruTestListModel(5));
    model->label = [](int row, const std::string& column) {
        return OruUnicodeString(row == 1 && column == "B" ? "a text far wider than its column"
                                                          : "short");
    };
    MakeList();
    Redraw();
    EXPECT_TRUE(Text("a text far wider than its column") == nullptr); // drawn cropped
    Move(100, RowY(1));
    EXPECT_EQ(list->GetTooltip().ToUTF8(), "a text far wider than its column");
    Move(100, 9);
    EXPECT_TRUE(list->GetTooltip().IsEmpty()); // over a header
    Move(100, RowY(6));
    EXPECT_TRUE(list->GetTooltip().IsEmpty()); // below the rows
}

} // namespace
