/*
 * Draws the rows of a tree view: icons with overlays, label boxes, expanders and the connectors
 * between parents and children. Paint has the view update its colours, then opens a pass in which
 * model, controller and geometry are looked up once and reused for the rows; outside a pass the
 * same helpers query the view afresh. Highlight and pick drawing walk the same visible rows but
 * draw less. Expander images and resized icons are cached between paints, and RefreshImages
 * replaces the former and drops the latter when the text height or node colour changes.
 */
#include "OruTreeViewPainter.h"

#include "OruDialog.h"
#include "OruGetStaticIcon.h"
#include "OruTreeExpanderClass.h"
#include "OruTreeHiddenAncestors.h"
#include "OruTreeView.h"
#include "OruVidWidget.h"
#include "OruViewHosting.h"

#include <algorithm>
#include <cmath>

namespace {
// The default set with another host attribute byte.
OruGraphicAttributeSet WithByte(uint8_t byte) {
    OruGraphicAttributeSet set;
    set.SetAttributeByte(byte);
    return set;
}

void Line(OruTreeView& view, float x0, float y0, float x1, float y1) {
    const float points[4] = {x0, y0, x1, y1};
    view.DrawLines(points, 2);
}
} // namespace

// Sets the pass's lookups for its duration.
class OruTreeViewPainter::PassScope {
public:
    // Lookups returns the current pass while one is active, so the old pass is cleared first to
    // force fresh queries, and the flag is raised last. The destructor clears rather than
    // restores, so one scope must not be opened inside another.
    explicit PassScope(OruTreeViewPainter& painter) : _painter(painter) {
        _painter._pass = Pass();
        _painter._pass = _painter.Lookups();
        _painter._pass.active = true;
    }
    ~PassScope() { _painter._pass = Pass(); }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    OruTreeViewPainter& _painter;
};

OruTreeViewPainter::OruTreeViewPainter(OruTreeView& view) : _view(view) {}

// Outside a pass this queries the view at each call. The two model handles come from the same
// object, and users test them because either may be null.
OruTreeViewPainter::Pass OruTreeViewPainter::Lookups() const {
    if (_pass.active)
        return _pass;
    Pass fresh;
    OruIViewModel_var model = _view.GetModel();
    fresh.controller = _view.GetController();
    fresh.colours = OruIColorViewModel_var(model.Get());
    fresh.model = OruITreeViewModel_var(model.Get());
    fresh.geometry = _view.Geometry();
    return fresh;
}

void OruTreeViewPainter::Position(int line, int depth, float& x, float& y,
                                  OruTreeView::Decoration d) const {
    const auto decoration = static_cast<OruTreeGeometry::Decoration>(d);
    if (_pass.active)
        _pass.geometry.Position(line, depth, x, y, decoration);
    else
        _view.Geometry().Position(line, depth, x, y, decoration);
}

// For a line that does not exist x and y are left untouched, so callers set them beforehand.
void OruTreeViewPainter::Position(int line, float& x, float& y, OruTreeView::Decoration d) const {
    if (const OruTreeViewLine* l = _view.GetLine(line))
        Position(line, l->depth, x, y, d);
}

OruTreeViewPainter::~OruTreeViewPainter() = default;

// Colours
// -------------------------------------------------------------------------------------------

void OruTreeViewPainter::SetNodeTextColor() {
    // Inside a toolkit widget the text contrasts with the widget's background.
    OruCommand* host = OruViewHosting::FindFatherOfClass(&_view, "OruVidViewAdaptor");
    if (!host)
        host = OruViewHosting::FindFatherOfClass(&_view, "OruVidViewContainer");
    auto* widget = static_cast<OruVidWidget*>(OruSysDynamicCast(OruVidWidget::MetaObject(), host));
    float r = 0, g = 0, b = 0;
    if (widget && widget->GetPaletteColor(1, r, g, b) == S_OK) {
        r *= 255;
        g *= 255;
        b *= 255;
        // Brightness is three quarters weighted luminance and one quarter plain mean. A mid grey
        // of 0.5 per component becomes 127.5, below 150, and gets white text; a light grey of 0.8
        // gives 204 and black text.
        const float l = ((0.3f * r + 0.59f * g + 0.11f * b) * 75 + ((r + g + b) / 3) * 25) / 100;
        const int c = l < 150 ? 255 : 0;
        _nodeText.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
        _nodeText.SetColor(c, c, c, 255);
    } else {
        _nodeText.SetAttributeByte(OruGraphicAttributeSet::Text);
    }
}

void OruTreeViewPainter::UpdateColors() {
    SetNodeTextColor();
    _view.GetColor(0, 0.25f, _nodeFill);
    _focused = _view.HasPointerInside();
    if (_focused)
        _nodeSelection.SetAttributeByte(OruGraphicAttributeSet::Selection);
    else
        _view.GetColor(0.3f, 0.25f, _nodeSelection);
    _view.GetColor(0.5f, 0, _arc);
    _arc.SetAttributeWord((_arc.GetAttributeWord() & 0xFF041FFFu) | 0x41000u);
    _view.GetColor(0.5f, 0, _expanderFrame);
    _expanderFrame.SetAttributeWord((_expanderFrame.GetAttributeWord() & 0xFF07FFFFu) | 0x40000u);
    _view.GetColor(0.5f, 0.5f, _iconVeil);
    _buttonLight.SetAttributeByte(OruGraphicAttributeSet::Light);
    // Comes last because the refresh compares the colour just stored in _nodeFill with the one the
    // images were built for.
    RefreshImages();
}

// Expander images
// -------------------------------------------------------------------------------------

OruPixelImage* OruTreeViewPainter::BuildImage(const char* name) {
    OruPixelImage* shared = OruGetStaticIcon(name, 32, _view.GetViewerDensity());
    // The cache's image is shared by every view: the view colours a copy of its own.
    OruPixelImage* image = shared ? shared->CreateCopy() : nullptr;
    if (!image)
        return nullptr;
    OruGraphicAttributeSet colour;
    _view.GetColor(0, 0, colour);
    if (_view.IsDarkBackground()) {
        // The tint is complemented before colouring because inverting the finished image turns it
        // back, while the picture's light and dark parts swap.
        colour.SetColorWord(~colour.GetColorWord());
        OruDrawView::ColorizeImage(image, colour);
        OruDrawView::InvertImage(image);
    } else {
        OruDrawView::ColorizeImage(image, colour);
    }
    return image;
}

void OruTreeViewPainter::RefreshImages() {
    if (_view._textHeight == _iconTextHeight && _nodeFill.GetColorWord() == _iconColour)
        return;
    const OruTreeExpanderClass& size =
        OruTreeExpanderClass::For(_view._textHeight, OruDialog::IsMultiTouchDisplay() != 0);
    _plus = OruAdopt(BuildImage(size.plus));
    _minus = OruAdopt(BuildImage(size.minus));
    _partial = OruAdopt(BuildImage(size.partial));
    _view._iconScale = size.iconScale;
    _scaled.clear(); // resized for the old scale
    _iconTextHeight = _view._textHeight;
    _iconColour = _nodeFill.GetColorWord();
}

// States 1, 2 and 3 are plus, minus and partial. Null means another state or an image that could
// not be built, and DrawExpander then draws by hand.
OruPixelImage* OruTreeViewPainter::ExpanderImage(int state) const {
    switch (state) {
    case 1:
        return _plus.Get();
    case 2:
        return _minus.Get();
    case 3:
        return _partial.Get();
    default:
        return nullptr;
    }
}

int OruTreeViewPainter::PlusWidth() const { return _plus ? _plus->GetWidth() : -1; }

// Icons
// -------------------------------------------------------------------------------------------------

OruPixelImage* OruTreeViewPainter::NodeIcon(const OruUnicodeString& name) const {
    return OruGetStaticIcon(name, static_cast<int>(_view._rowHeight), _view.GetViewerDensity());
}

// Gives the width that the icon and its overlays need together. Overlays count at full size while
// the icon is scaled: a 32 pixel icon at scale 0.5 gives 16, and a 12 pixel overlay shifted by 8
// raises that to 20. The model must not be null; a row without icon or overlay gives 0.
float OruTreeViewPainter::IconWidth(const OruTreeViewLine& line, OruITreeViewModel* model) const {
    float width = 0;
    if (OruPixelImage* icon = NodeIcon(line.iconName))
        width = static_cast<float>(ScaledPixels(icon->GetWidth()));
    OruUnicodeString name;
    int dx = 0, dy = 0;
    for (int k = 0; k < kMaxOverlays && model->GetIconMask(line.node, k, name, dx, dy); ++k) {
        if (OruPixelImage* overlay = NodeIcon(name))
            width = std::max(width, static_cast<float>(overlay->GetWidth() + dx));
    }
    return width;
}

int OruTreeViewPainter::ScaledPixels(int pixels) const {
    return static_cast<int>(static_cast<float>(pixels) * _view._iconScale);
}

OruPixelImage* OruTreeViewPainter::ScaledIcon(OruPixelImage* icon) {
    // Entries are matched by address. Each holds a handle on its source, so that address cannot
    // pass to another icon while the entry lives.
    for (const ScaledEntry& e : _scaled)
        if (e.source.Get() == icon)
            return e.scaled.Get();
    // A full cache is emptied whole. The returned pointer belongs to the cache, so it is good for
    // drawing at once but not for keeping across calls.
    if (_scaled.size() >= kMaxScaledIcons)
        _scaled.clear();
    OruVar<OruPixelImage> scaled = OruAdopt(
        icon->CreateResized(ScaledPixels(icon->GetWidth()), ScaledPixels(icon->GetHeight()), 3));
    if (!scaled)
        return nullptr;
    _scaled.push_back({OruVar<OruPixelImage>(icon), scaled});
    return scaled.Get();
}

void OruTreeViewPainter::DrawIcon(int i, OruITreeViewModel* model) {
    const OruTreeViewLine& line = *_view.GetLine(i);
    float x = 0, y = 0;
    Position(i, x, y, OruTreeView::Icon);
    x = std::floor(x);
    y = std::floor(y);
    if (OruPixelImage* icon = NodeIcon(line.iconName)) {
        OruPixelImage* drawn = _view._iconScale == 1 ? icon : ScaledIcon(icon);
        if (!drawn)
            drawn = icon;
        const float w = static_cast<float>(drawn->GetWidth());
        const float h = static_cast<float>(drawn->GetHeight());
        // Centred in the row: a 16 pixel icon in a 20 pixel row starts 2 pixels down. The overlays
        // are placed from the row's top instead, and after the veil, so they stay unveiled.
        const float top = y + (_view._rowHeight - h) / 2;
        _view.DrawImage(x, top, drawn, 0.5f);
        if (line.style & OruTreeView::NodeVeiled) {
            _view.SetGAS(_iconVeil);
            _view.FillRect(x, top, w, h);
        }
    }
    if (!model)
        return;
    OruUnicodeString name;
    int dx = 0, dy = 0;
    for (int k = 0; k < kMaxOverlays && model->GetIconMask(line.node, k, name, dx, dy); ++k)
        _view.DrawImage(x + static_cast<float>(dx), y + static_cast<float>(dy), NodeIcon(name),
                        0.5f);
}

// Passes
// --------------------------------------------------------------------------------------------------

int OruTreeViewPainter::VisibleCount() const {
    // The extra row covers one cut by the bottom edge: height 110 with rows of 20 gives 5.5 + 1,
    // truncated to 6. Limiting this to the line count lets callers dereference GetLine for these
    // indices.
    const int count =
        static_cast<int>(static_cast<float>(_view.GetHeight()) / _view._rowHeight + 1);
    return std::min(count, _view.GetLineCount());
}

void OruTreeViewPainter::Paint() {
    _view.UpdateColors();
    PassScope scope(*this);
    OruITreeViewModel* model = _pass.model.Get();
    const int count = VisibleCount();
    const bool expandersHere = (_view.GetStyle() & OruTreeView::StyleExpandersOnly) != 0;
    for (int i = 0; i < count; ++i) {
        _view.DrawNodeText(i, 0);
        DrawIcon(i, model);
        // DrawArcs returns at once in this style, so the expanders are drawn here; otherwise it
        // draws them itself, on top of the connectors.
        if (expandersHere && _view.GetLine(i)->expander != 0)
            DrawExpander(i);
    }
    DrawArcs();
}

// Redraws just the labels of highlighted nodes, with the flag that leaves out fill and text unless
// the node is selected.
void OruTreeViewPainter::PaintForHighlight() {
    PassScope scope(*this);
    const int count = VisibleCount();
    for (int i = 0; i < count; ++i)
        if (_view.IsDrawHighlight(_view.GetLine(i)->node))
            _view.DrawNodeText(i, 1);
}

// A row becomes one rectangle from its expander to the end of its label, so the gap between icon
// and text can be picked too. This method opens no pass, so Position asks the view for its
// geometry.
void OruTreeViewPainter::PaintForPick() {
    DrawArcs();
    const int count = VisibleCount();
    const float width = static_cast<float>(_view.GetWidth());
    for (int i = 0; i < count; ++i) {
        float x0 = 0, y = 0, iconX = 0, iconY = 0;
        Position(i, x0, y, OruTreeView::Expander);
        if (x0 >= width)
            continue;
        Position(i, iconX, iconY, OruTreeView::Icon);
        const OruTreeViewLine& line = *_view.GetLine(i);
        const float right = std::min(width, iconX + line.iconWidth + 8 + line.labelWidth);
        _view.FillRect(x0, y, right - x0, _view._rowHeight);
    }
}

void OruTreeViewPainter::DrawExpander(int i) {
    const OruTreeViewLine& line = *_view.GetLine(i);
    float x = 0, y = 0;
    Position(i, x, y, OruTreeView::Expander);
    if (OruPixelImage* image = ExpanderImage(line.expander)) {
        _view.DrawImage(x, y + (_view._rowHeight - static_cast<float>(image->GetHeight())) / 2,
                        image, 0.5f);
        return;
    }
    // Without an image a framed 9 by 9 box is drawn, with a horizontal stroke whatever the state
    // and a vertical one added for state 1 to make the plus.
    const float cx = std::floor(x + _view._expanderWidth / 2 - 2);
    const float cy = std::floor(y + _view._rowHeight / 2);
    _view.SetGAS(_nodeFill);
    _view.FillRect(cx - 4, cy - 4, 9, 9);
    _view.SetGAS(_expanderFrame);
    _view.DrawRect(cx - 4, cy - 4, 9, 9);
    _view.SetGAS(_nodeText);
    Line(_view, cx - 2, cy, cx + 3, cy);
    if (line.expander == 1)
        Line(_view, cx, cy - 2, cx, cy + 3);
}

void OruTreeViewPainter::DrawArcs() {
    if (_view.GetStyle() & OruTreeView::StyleExpandersOnly)
        return;
    const int count = VisibleCount();
    _view.SetGAS(_arc);
    // A connector to a last child far below ends just past the view: the rest is clipped anyway,
    // and a line of millions of dotted pixels costs the render dearly. Only the end moves, so the
    // dots keep their places.
    const float bottom = static_cast<float>(_view.GetHeight()) + _view._rowHeight;
    const OruTreeHiddenAncestors& hidden = *_view._hidden;
    // Ancestors scrolled off above the view still need their vertical connectors. d is the depth
    // the connector is drawn at and LastChild the row it ends on, negative when there is none.
    for (int d = 0; d < hidden.Count(); ++d) {
        const int last = hidden.LastChild(d);
        if (last < 0)
            continue;
        float x = 0, y = 0;
        Position(last, d, x, y, OruTreeView::ExpanderCenter);
        float top = 0;
        // Nothing lies above the first level's first row when the root is hidden.
        if (d == 1 && (_view.GetStyle() & OruTreeView::StyleRootHidden) &&
            _view.GetScrollY() < _view._rowHeight) {
            float x0 = 0;
            Position(0, 1, x0, top, OruTreeView::ExpanderCenter);
        }
        Line(_view, x, top, x, std::min(y, bottom));
    }
    for (int i = 0; i < count; ++i) {
        const OruTreeViewLine& line = *_view.GetLine(i);
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        Position(i, x0, y0, OruTreeView::IconCenter);
        Position(i, x1, y1, OruTreeView::ExpanderCenter);
        Line(_view, x0, y0, x1, y0);
        // The offset counts rows down to the last child: row 3 with offset 5 ends at row 8. Both
        // ends use the child's depth, one more than this row's, and passing it explicitly means
        // the target row needs no line object.
        if (line.lastChildOffset != 0) {
            const int d = line.depth + 1;
            float xb = 0, yb = 0, xc = 0, yc = 0;
            Position(i, d, xb, yb, OruTreeView::ExpanderBottom);
            Position(i + line.lastChildOffset, d, xc, yc, OruTreeView::ExpanderCenter);
            Line(_view, xb, yb, xb, std::min(yc, bottom));
        }
        // Drawn after the parent's vertical line and the row's own horizontal one, so the expander
        // covers them.
        if (line.expander != 0)
            DrawExpander(i);
    }
}

// Label box
// -----------------------------------------------------------------------------------------

void OruTreeViewPainter::DrawNodeText(int i, int highlight) {
    const OruTreeViewLine* l = _view.GetLine(i);
    if (!l)
        return;
    const OruTreeViewLine& line = *l;
    Pass fresh;
    // Inside a pass this refers to the painter's copy, otherwise to the local one, which therefore
    // has to outlive the reference.
    const Pass& lookups = _pass.active ? _pass : (fresh = Lookups());
    bool preselected = false, selected = false, active = (line.style & OruTreeView::NodeActive);
    if (const OruIViewController_var& controller = lookups.controller) {
        preselected = controller->IsPreSelected(line.node) != 0;
        selected = controller->IsSelected(line.node) != 0;
        active = active || controller->IsActive(line.node) != 0;
    }
    OruGraphicAttributeSet fill = _nodeFill, text = _nodeText;
    bool swatch = false;
    int r = 0, g = 0, b = 0;
    if (lookups.colours && lookups.colours->GetObjectColor(line.node, r, g, b) == S_OK) {
        // Components out of 0 .. 255 count as 0.
        auto channel = [](int c) { return c >= 0 && c < 256 ? c : 0; };
        r = channel(r);
        g = channel(g);
        b = channel(b);
        fill.SetColor(r, g, b, 255);
        fill.SetAttributeByte(OruGraphicAttributeSet::OwnColor);
        // Bright colours change the text: 200, 150 and 50 sum to 400 and switch it to the Shadow
        // byte, while 128 three times gives 384 and does not.
        if (r + g + b > 384)
            text.SetAttributeByte(OruGraphicAttributeSet::Shadow);
        swatch = true;
    }
    float x = 0, y = 0;
    Position(i, x, y, OruTreeView::Icon);
    y += (_view._rowHeight - _view._labelTextSize) / 2;
    x += line.iconWidth + 8;
    const float h = _view._textHeight + 1;
    const float w = line.labelWidth;
    // A split label shows the object colour as a 10 pixel swatch at the left, with box and text
    // shifted past it. With StyleColorFillsLabel, or without an object colour, the box starts at
    // x.
    const bool split = swatch && !(_view.GetStyle() & OruTreeView::StyleColorFillsLabel);
    const float boxX = split ? x + 10 : x;
    const float textX = split ? x + 12 : x + 2;
    bool withText = false;
    // Selection wins over the active look and is filled during highlighting too. An unselected
    // node drawn with the highlight flag gets neither fill nor text, just outline and swatch.
    if (selected) {
        _view.SetGAS(_nodeSelection);
        _view.FillRect(boxX, y, w, h);
        _view.SetGAS(_nodeText);
        withText = true;
    } else if (!highlight) {
        if (!active) {
            _view.SetGAS(fill);
            _view.FillRect(x, y, split ? 10 : w, h);
            _view.SetGAS(text);
        } else {
            // The host's face byte is a fill colour here, so the text keeps the node's text set.
            _view.DrawButton(boxX, y, w, h, WithByte(OruGraphicAttributeSet::Face), _buttonLight,
                             WithByte(OruGraphicAttributeSet::Shadow));
            _view.SetGAS(text);
        }
        withText = true;
    }
    if (withText) {
        _view.DrawTextW(textX, y, line.label, _view._labelTextSize);
        if (line.style & OruTreeView::NodeUnderlined) {
            _view.SetGAS(selected ? _nodeFill : _nodeText);
            Line(_view, x + 2, y + _view._textHeight, x + w - 2, y + _view._textHeight);
        }
    }
    if (split) {
        // Filled here for the selected, active and highlight paths, which have not painted the
        // swatch.
        _view.SetGAS(fill);
        _view.FillRect(x, y, 10, h);
        _view.SetGAS(_nodeFill);
        _view.DrawRect(x + 10, y, w - 1, _view._textHeight);
    } else {
        _view.SetGAS(preselected ? _nodeSelection : fill);
        _view.DrawRect(x, y, w - 1, _view._textHeight);
    }
}
