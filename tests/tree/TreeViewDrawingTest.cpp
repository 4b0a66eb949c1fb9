// What the tree view paints: expander images by size class, node text colours, model colours,
// connector lines and expanders, the label looks, and the highlight and pick passes.
#include "OruBasicViewController.h"
#include "OruIColorViewModel.h"
#include "OruIViewContainer.h"
#include "OruNamedTreeModel.h"
#include "OruVidWidget.h"
#include "TreeTableFont.h"
#include "TreeViewTest.h"

#include "OruMathPoint2Df.h"
#include "OruMathVectorf.h"
#include "OruPickRender.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using TreeViewDrawing = TreeViewTest;

// Once MakeTree has shown it, the lines are Top, Assembly and Part, each with an expander; the
// Bolts and the Nut appear when Assembly is expanded.
OruVar<OruNamedTreeModel> Assembly() {
    return OruNamedTreeModel::FromDescription("Top(Assembly(Bolt,Bolt,Nut),Part(Pin))");
}

// Open two-point polylines: the connector lines (and underlines).
std::vector<const OruRenderPrimitive*> Segments(const std::vector<const OruRenderPrimitive*>& all) {
    // The pointers are copied, so the result stays usable after the temporary list passed in is
    // gone, as in the loops over Segments(Drawn(...)) below.
    std::vector<const OruRenderPrimitive*> out;
    for (const OruRenderPrimitive* p : all)
        if (!p->closed && p->GetPointCount() == 2)
            out.push_back(p);
    return out;
}

TEST_F(TreeViewDrawing, TheTextHeightPicksTheExpanderImagesAndTheIconScale) {
    // The font has an entry of exactly each height asked for below, so the text height read back
    // equals the size that was set.
    viewer->SetFont(OruAdopt(new TreeTableFont({12, 12.5f, 16.5f})));
    auto m = Assembly();
    MakeTree(m.Get());
    struct Case {
        float textHeight;
        float iconScale;
        int imageWidth; // Mini 9, normal 11, Maxi 13 pixels
    };
    for (const Case& c : {Case{12, 0.75f, 9}, Case{12.5f, 1.0f, 11}, Case{16.5f, 1.25f, 13}}) {
        tree->SetTextSize(c.textHeight);
        Redraw();
        SCOPED_TRACE(c.textHeight);
        EXPECT_EQ(tree->GetTextHeight(), c.textHeight);
        EXPECT_EQ(tree->GetIconScale(), c.iconScale);
        // The image's own width counts here, plus 4: 9 gives 13, 11 gives 15 and 13 gives 17.
        EXPECT_EQ(tree->GetExpanderWidth(), c.imageWidth + 4);
        auto images = Drawn(OruRenderPrimitive::Image);
        // The nodes have no icons, so every image drawn is an expander.
        ASSERT_EQ(images.size(), 3u); // the expanders of the three lines
        EXPECT_EQ(images[0]->imageWidth, c.imageWidth);
    }
}

// A container whose palette background the test chooses (its viewer's background).
class PaletteContainerBase : public OruVidWidget {
    ORU_DECLARE_CLASS(PaletteContainerBase)
public:
    PaletteContainerBase(OruCommand* father, OruVizViewer* viewer)
        : OruVidWidget(father, "Container"), _viewer(viewer) {}
    OruVizViewer* GetViewer() const override { return _viewer; }
    // The delegate declared below is built on this class and needs these four. They accept what
    // they are given and do nothing with it; GetTranslation leaves its argument as the caller set
    // it.
    int GetContainerVisibility() { return 1; }
    HRESULT AddRep(OruRep*) { return S_OK; }
    HRESULT SetEffectiveDimensions(const OruMathPoint2Df&) { return S_OK; }
    HRESULT GetTranslation(OruMathVectorf&) { return S_OK; }

private:
    // Not owned: the viewer must outlive the container.
    OruVizViewer* _viewer;
};
ORU_IMPLEMENT_CLASS(PaletteContainerBase, OruVidWidget, "OruTests");
ORU_DECLARE_DELEGATION(PaletteContainerBase, OruIViewContainer,
                       OruIViewContainerDelegate<PaletteContainerBase>);

// Seen by views as an "OruVidViewContainer".
class PaletteContainer : public PaletteContainerBase {
public:
    using PaletteContainerBase::PaletteContainerBase;
    const OruMetaClass* GetMetaObject() const override {
        // The class name is what views see, so it is given here in place of the C++ name. Being
        // static, the meta object is made once and the pointer returned stays valid. Its parent is
        // the meta class of the base, which carries the container interface.
        static const OruMetaClass meta("OruVidViewContainer", PaletteContainerBase::MetaObject(),
                                       "OruTests", OruGUID::FromName("TreePaletteContainer"),
                                       OruMetaClass::Implementation);
        return &meta;
    }
};

TEST_F(TreeViewDrawing, NodeTextContrastsWithTheBackgroundOfItsWidget) {
    auto m = Assembly();
    model = m.Get();
    // MakeTree is not used because the tree needs this container as its father; the model and tree
    // members are therefore set by hand.
    auto* container = new PaletteContainer(viewer, viewer);
    tree = new OruTreeView(container, "TreeView", BarRight);
    tree->SetModel(OruIViewModel_var(m.Get()));
    tree->SetRoot(OruAdopt(new OruPathElement(m->Root().Get())));
    tree->SetPosition(0, 0, 200, 100);
    struct Case {
        int grey;
        uint8_t text;
    };
    // The light grey, 200, must give black text and the dark one, 40, white text. The same tree is
    // redrawn for both, so the colour has to follow a palette change made after the tree was
    // built.
    for (const Case& c : {Case{200, 0}, Case{40, 255}}) {
        const float v = static_cast<float>(c.grey) / 255;
        viewer->SetColorMapEntry(254, v, v, v);
        Redraw();
        const OruRenderPrimitive* top = render.FindText("Top");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->attributes.GetAttributeByte(), OruGraphicAttributeSet::OwnColor);
        EXPECT_EQ(top->r, c.text) << c.grey;
        EXPECT_EQ(top->g, c.text) << c.grey;
    }
}

// Colours by label: Bolt (300, 10, 10), Nut (200, 150, 100).
class ColourModel : public ForwardingTreeModel {
    ORU_DECLARE_CLASS(ColourModel)
public:
    using ForwardingTreeModel::ForwardingTreeModel;
    // For other labels the call fails and leaves r, g and b untouched, which means that the node
    // has no colour of its own. The 300 lies outside 0 to 255 on purpose.
    HRESULT GetObjectColor(const OruBaseUnknown_var& node, int& r, int& g, int& b) {
        const std::string label = GetLabel(node).ToUTF8();
        if (label == "Bolt")
            r = 300, g = 10, b = 10;
        else if (label == "Nut")
            r = 200, g = 150, b = 100;
        else
            return E_FAIL;
        return S_OK;
    }
};
ORU_IMPLEMENT_CLASS(ColourModel, ForwardingTreeModel, "OruTests");
// Makes the model answer for the colour interface; the tree has no other way here to learn the
// colours.
ORU_DECLARE_DELEGATION(ColourModel, OruIColorViewModel, OruIColorViewModelDelegate<ColourModel>);

TEST_F(TreeViewDrawing, ModelColoursFillASwatchAndALightOneDarkensTheText) {
    auto m = Assembly();
    auto colours = OruAdopt(new ColourModel(m.Get()));
    MakeTree(colours.Get());
    Expand(m->Find("Assembly"));
    Redraw();
    // The swatch of a line: a 10-pixel fill at the start of its label box.
    auto swatchOf = [&](int line) -> const OruRenderPrimitive* {
        float x = 0, y = 0;
        tree->GetPosition(line, x, y, OruTreeView::Icon);
        // The label box starts 8 pixels after the icon. The pixels array holds x and y in turn, so
        // entries 0 and 2 are the x of the first two corners; left to left + 9 covers ten pixels.
        const float left = x + tree->GetLine(line)->iconWidth + 8;
        for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
            if (p->pixels[0] == left && p->pixels[2] == left + 9 && p->pixels[1] > y)
                return p;
        return nullptr;
    };
    const OruRenderPrimitive* bolt = swatchOf(2);
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(bolt->attributes.GetAttributeByte(), OruGraphicAttributeSet::OwnColor);
    // The out-of-range 300 is drawn as 0 and is not clamped to 255. The cast makes a failure print
    // a number, not a character.
    EXPECT_EQ(int(bolt->r), 0);
    EXPECT_EQ(int(bolt->g), 10);
    EXPECT_EQ(int(bolt->b), 10);
    // Bolt's colour (0, 10, 10) is dark and keeps the normal text colour; Nut's (200, 150, 100) is
    // light and switches the text to Shadow.
    EXPECT_EQ(render.FindText("Bolt")->attributes.GetAttributeByte(), OruGraphicAttributeSet::Text);
    EXPECT_EQ(render.FindText("Nut")->attributes.GetAttributeByte(),
              OruGraphicAttributeSet::Shadow);
    EXPECT_EQ(swatchOf(0), nullptr); // Top has no colour
    // The text moves past the swatch.
    float x = 0, y = 0;
    tree->GetPosition(2, x, y, OruTreeView::Icon);
    // The text starts 12 pixels after the swatch's left edge: its 10 pixels and a gap of 2.
    EXPECT_EQ(render.FindText("Bolt")->pixels[0], x + tree->GetLine(2)->iconWidth + 8 + 12);
}

TEST_F(TreeViewDrawing, ExpandersOnlyDrawsNoConnector) {
    auto m = Assembly();
    MakeTree(m.Get());
    // Checked first so that the zero below shows the effect of the style and not a tree that never
    // had connectors.
    EXPECT_GT(Segments(Drawn(OruRenderPrimitive::Polyline)).size(), 0u);
    tree->SetStyle(BarRight | OruTreeView::StyleExpandersOnly);
    Redraw();
    EXPECT_EQ(Segments(Drawn(OruRenderPrimitive::Polyline)).size(), 0u);
    EXPECT_EQ(Drawn(OruRenderPrimitive::Image).size(), 3u);
}

TEST_F(TreeViewDrawing, WithTheRootHiddenTheFirstConnectorStartsMidFirstRow) {
    auto m = Assembly();
    MakeTree(m.Get(), BarRight | OruTreeView::StyleRootHidden);
    ASSERT_EQ(Labels(), "Assembly,Part");
    float x = 0, y = 0, lastX = 0, lastY = 0;
    // Both remaining lines are at depth 1, and the depth is passed explicitly. Their expander
    // centres give the two ends expected of the connector.
    tree->GetPosition(0, 1, x, y, OruTreeView::ExpanderCenter);
    tree->GetPosition(1, 1, lastX, lastY, OruTreeView::ExpanderCenter);
    bool found = false;
    for (const OruRenderPrimitive* p : Segments(Drawn(OruRenderPrimitive::Polyline))) {
        // A vertical segment has the same x at both ends and different y; this leaves out the
        // horizontal branches to the nodes.
        if (p->pixels[0] == x && p->pixels[2] == x && p->pixels[1] != p->pixels[3]) {
            found = true;
            // The half pixel is the centre of the pixel row. With rows of 16 the line runs from
            // 8.5 to 24.5, as there is no root row above for it to start from.
            EXPECT_EQ(p->pixels[1], y + 0.5f) << "from the middle of the first row";
            EXPECT_EQ(p->pixels[3], lastY + 0.5f) << "to the middle of the last child's row";
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(TreeViewDrawing, NodeStylesVeilUnderlineAndActiveLook) {
    auto m = Assembly();
    m->SetIcon(0, "I_Assembly");
    m->SetStyle(0, OruTreeView::NodeVeiled | OruTreeView::NodeUnderlined);
    m->SetStyle(m->Find("Part"), OruTreeView::NodeActive);
    m->AddIconMask(0, "I_Part", 4, 3);
    MakeTree(m.Get());
    auto images = Drawn(OruRenderPrimitive::Image);
    // The root's icon (16 pixels at 0.75) and its overlay, then the expanders.
    ASSERT_GE(images.size(), 2u);
    // The icon is scaled, 16 × 0.75 = 12, but the overlay keeps its 16 pixels and its offset of 4.
    // A scaled offset would be 3.
    EXPECT_EQ(images[0]->imageWidth, 12);
    EXPECT_EQ(images[1]->imageWidth, 16);
    EXPECT_EQ(tree->GetLine(0)->iconWidth, 20); // the overlay reaches 16 + 4
    float x = 0, y = 0;
    tree->GetPosition(0, x, y, OruTreeView::Icon);
    EXPECT_EQ(images[1]->box[0] - images[0]->box[0], 4);

    int veils = 0, underlines = 0;
    // The veil covers the scaled icon, 12 pixels from its left edge to that edge plus 11, and not
    // the wider overlay.
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
        if (p->pixels[0] == std::floor(x) && p->pixels[2] == std::floor(x) + 11)
            ++veils;
    const float textTop = (16 - 12) / 2.0f;
    for (const OruRenderPrimitive* p : Segments(Drawn(OruRenderPrimitive::Polyline)))
        if (p->pixels[1] == textTop + 12 + 0.5f && p->pixels[3] == p->pixels[1])
            ++underlines;
    EXPECT_EQ(veils, 1);
    EXPECT_EQ(underlines, 1);
    // The active label is a button (a face fill) with its text readable on it.
    const OruRenderPrimitive* part = render.FindText("Part");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->attributes.GetAttributeByte(), OruGraphicAttributeSet::Text);
    int faces = 0;
    // Entries 1 and 5 are the y of the first and third corners, the top and bottom of the fill.
    // Requiring the text's top to lie between them keeps face fills elsewhere out of the count.
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
        if (p->attributes.GetAttributeByte() == OruGraphicAttributeSet::Face &&
            p->pixels[1] < part->pixels[1] + 1 && p->pixels[5] > part->pixels[1])
            ++faces;
    EXPECT_EQ(faces, 1);
}

TEST_F(TreeViewDrawing, TheSelectionIsMutedWhileTheTreeDoesNotTakeTheKeys) {
    auto m = Assembly();
    MakeTree(m.Get());
    auto* controller = new OruBasicViewController(tree);
    controller->AddToSelection(m->Node(m->Find("Part")).Get(), 0);
    auto selectionFills = [&](uint8_t byte) {
        int n = 0;
        for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
            n += p->attributes.GetAttributeByte() == byte;
        return n;
    };
    Redraw();
    EXPECT_EQ(selectionFills(OruGraphicAttributeSet::Selection), 0);
    OruGraphicAttributeSet muted;
    // The muted colour is asked from the tree itself and compared as a colour word, so the test
    // does not depend on the palette.
    tree->GetColor(0.3f, 0.25f, muted);
    int mutedFills = 0;
    for (const OruRenderPrimitive* p : Drawn(OruRenderPrimitive::Polygon))
        mutedFills += p->attributes.GetColorWord() == muted.GetColorWord();
    EXPECT_GE(mutedFills, 1);
    // The pointer goes over Top while Part is selected: the look depends on the tree having the
    // keys, not on which line is under the pointer. The move itself must request the redraw.
    viewer->InjectMouseMove(LabelX(0), RowY(0), 0); // the tree takes the keys now
    EXPECT_TRUE(viewer->IsRedrawRequested());
    Redraw();
    EXPECT_EQ(selectionFills(OruGraphicAttributeSet::Selection), 1);
    viewer->InjectMouseLeave();
    Redraw();
    EXPECT_EQ(selectionFills(OruGraphicAttributeSet::Selection), 0);
}

TEST_F(TreeViewDrawing, ThePickBandRunsFromTheExpanderToTheLabelsEnd) {
    auto m = Assembly();
    MakeTree(m.Get());
    // Taking 4 off LabelX gives the left edge of the label, and adding its width gives the first
    // pixel past its end.
    const int right = LabelX(1) - 4 + static_cast<int>(tree->GetLine(1)->labelWidth);
    float x = 0, y = 0;
    tree->GetPosition(1, x, y, OruTreeView::Expander);
    struct Case {
        int px, py;
        bool hit;
    };
    // The band is probed just inside each end and then 4 pixels past the label. The last point is
    // under the label column in row 3, below the three lines, where nothing may be picked.
    for (const Case& c :
         {Case{static_cast<int>(x) + 1, RowY(1), true}, Case{right - 1, RowY(1), true},
          Case{right + 4, RowY(1), false}, Case{LabelX(1), RowY(3) + 4, false}}) {
        EXPECT_EQ(viewer->Pick(c.px, c.py) != nullptr, c.hit) << c.px << " " << c.py;
    }
}

} // namespace
