// How a tree view paints the lines its update built: the label box of each node (selection,
// pre-selection, active look, model colour, underline), the node icon with its overlays and veil,
// the expanders (images of the size class, recoloured for the background, or a drawn box when an
// image is missing) and the connector lines, in the paint, highlight and pick passes.
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruIColorViewModel.h"
#include "OruITreeViewModel.h"
#include "OruIViewController.h"
#include "OruPixelImage.h"
#include "OruTreeGeometry.h"
#include "OruTreeView.h"
#include "OruVar.h"
#include "OruViewExport.h"

#include <cstdint>
#include <vector>

class OruTreeView;
class OruTreeViewLine;

class ORUVIEW_API OruTreeViewPainter {
public:
    explicit OruTreeViewPainter(OruTreeView& view);
    ~OruTreeViewPainter();

    // The seven attribute sets from the view's colours; then RefreshImages().
    void UpdateColors();
    // Builds the expander images again, and sets the view's icon scale, when the text height or
    // the background colour changed since they were built.
    void RefreshImages();
    // The image of an expander state (1 plus, 2 minus, 3 partial), or null.
    OruPixelImage* ExpanderImage(int state) const;
    // Whether the selection was last drawn as the tree's with the keys (the pointer over it);
    // without them it is drawn in a muted colour of the view.
    bool IsFocusLook() const { return _focused; }
    // Width of the plus image, -1 without one.
    int PlusWidth() const;
    // Width of a line's icon at the icon scale, widened by its overlays.
    float IconWidth(const OruTreeViewLine& line, OruITreeViewModel* model) const;

    void Paint();
    void PaintForHighlight();
    void PaintForPick();
    void DrawNodeText(int line, int highlight);
    void DrawArcs();
    void DrawExpander(int line);

    // The sets as the last UpdateColors left them.
    const OruGraphicAttributeSet& NodeFill() const { return _nodeFill; }
    const OruGraphicAttributeSet& NodeText() const { return _nodeText; }

    // Overlays asked of a model per line, at most: a model that never says "no more" stops here.
    static constexpr int kMaxOverlays = 64;

private:
    // What a pass asks for every line, looked up once per pass: the lines' geometry holds for
    // the whole pass too (the update that placed them is done).
    struct Pass {
        bool active = false;
        OruIViewController_var controller;
        OruIColorViewModel_var colours;
        OruITreeViewModel_var model;
        OruTreeGeometry geometry;
    };
    class PassScope;
    // The pass's lookups, or fresh ones outside a pass.
    Pass Lookups() const;
    int VisibleCount() const;
    // A point of the line at index line, drawn at depth (or at its own depth), by the pass's
    // geometry; outside a pass by the view's.
    void Position(int line, int depth, float& x, float& y, OruTreeView::Decoration d) const;
    void Position(int line, float& x, float& y, OruTreeView::Decoration d) const;
    OruPixelImage* NodeIcon(const OruUnicodeString& name) const;
    // A length of a node icon at the icon scale.
    int ScaledPixels(int pixels) const;
    // A node icon at the icon scale: resized once per icon while the scale holds, not per paint.
    OruPixelImage* ScaledIcon(OruPixelImage* icon);
    OruPixelImage* BuildImage(const char* name);
    void DrawIcon(int line, OruITreeViewModel* model);
    void SetNodeTextColor();

    OruTreeView& _view;
    OruGraphicAttributeSet _nodeFill, _nodeText, _arc, _expanderFrame, _nodeSelection, _iconVeil,
        _buttonLight;
    OruVar<OruPixelImage> _minus, _plus, _partial;
    Pass _pass;
    bool _focused = false;
    struct ScaledEntry {
        OruVar<OruPixelImage> source; // held, so that no other icon takes its address
        OruVar<OruPixelImage> scaled;
    };
    // Few icons per tree in practice; emptied when full and when the icon scale changes.
    static constexpr size_t kMaxScaledIcons = 64;
    std::vector<ScaledEntry> _scaled;
    uint32_t _iconColour = 0;
    float _iconTextHeight = 0;
};
