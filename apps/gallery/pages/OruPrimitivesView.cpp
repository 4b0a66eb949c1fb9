/*
 * Lays the model's tiles out in a grid, paints a sample of drawing calls in each and maps
 * positions back to tiles. UpdateState computes the tile and button boxes that painting and hit
 * tests share, so OnClick and AnalysePosition call Update() before they test a position. The
 * buttons take a separate path: OnDevice follows presses and releases on the viewer's window. The
 * model's variant, copied by UpdateState, alters several of the samples.
 */
#include "OruPrimitivesView.h"

#include "OruGraphicAttributeSet.h"
#include "OruHostCodes.h"
#include "OruIViewController.h"
#include "OruMouseEvent.h"
#include "OruVizViewer.h"

#include <cmath>
#include <cstdint>

namespace {
constexpr int kImageSize = 24;

// A diagonal colour ramp, RGB.
OruPixelImage* MakeSampleImage() {
    std::vector<uint8_t> pixels(kImageSize * kImageSize * 3);
    for (int y = 0; y < kImageSize; ++y)
        for (int x = 0; x < kImageSize; ++x) {
            // Dividing by kImageSize - 1 makes the ramp reach its full range: the top left is (0,
            // 0, 255), the top right (255, 0, 128), the bottom right (255, 255, 0).
            uint8_t* p = &pixels[(y * kImageSize + x) * 3];
            p[0] = static_cast<uint8_t>(255 * x / (kImageSize - 1));
            p[1] = static_cast<uint8_t>(255 * y / (kImageSize - 1));
            p[2] = static_cast<uint8_t>(255 - 255 * (x + y) / (2 * kImageSize - 2));
        }
    return new OruPixelImage(kImageSize, kImageSize, OruPixelImage::RGB, pixels.data());
}

// Puts byte into the top 8 bits of the default attribute word and keeps the other 24. The cast
// comes before the shift because a byte of 128 or more, promoted to int, would be shifted into the
// sign bit.
OruGraphicAttributeSet HostAttributes(uint8_t byte) {
    return OruGraphicAttributeSet(
        (OruGraphicAttributeSet::DefaultAttributeWord & 0x00FFFFFFu) | (uint32_t(byte) << 24), 255);
}

OruGraphicAttributeSet Colour(int r, int g, int b) {
    OruGraphicAttributeSet set(HostAttributes(OruGraphicAttributeSet::OwnColor));
    set.SetColor(r, g, b);
    return set;
}
} // namespace

OruPrimitivesView::OruPrimitivesView(OruCommand* father, const char* name)
    : OruDrawView(father, name) {
    for (auto& image : _images)
        image = OruAdopt(MakeSampleImage());
    ColorizeImage(_images[1], Colour(255, 160, 40));
    InvertImage(_images[2]);
    if (OruVizViewer* viewer = GetViewer())
        _window = viewer->GetSupport();
    // The callback captures this, so the destructor must remove it; _window keeps hold of the
    // window until then.
    if (_window)
        _deviceCallback =
            AddCallback(_window.Get(), OruGraphicWindow::DEVICE_ACTION,
                        [this](const OruCallbackInfo& info) { OnDevice(info.notification); });
}

OruPrimitivesView::~OruPrimitivesView() {
    if (_window && _deviceCallback)
        RemoveCallback(_window.Get(), _deviceCallback);
    // -1 means UpdateState never changed the viewer's mode, so there is nothing to put back.
    if (_viewerAntiAliasing >= 0)
        if (OruVizViewer* viewer = GetViewer())
            viewer->SetAntiAliasingMode(_viewerAntiAliasing);
}

OruPrimitivesModel* OruPrimitivesView::GetPageModel() const {
    OruIViewModel_var model = GetModel();
    return model ? dynamic_cast<OruPrimitivesModel*>(model->GetIdentity()) : nullptr;
}

// Layout -----------------------------------------------------------------------------------------

void OruPrimitivesView::UpdateState() {
    // Cleared before the model is tested, so that a view without a model has no tiles to paint or
    // hit.
    _boxes.clear();
    OruPrimitivesModel* model = GetPageModel();
    if (!model)
        return;
    _variant = model->GetVariant();
    OruVizViewer* viewer = GetViewer();
    // The mode is written only when it differs, and the viewer's own is noted just before the
    // first write. Later writes must not replace that note, or the destructor would restore the
    // page's mode.
    if (viewer && viewer->GetAntiAliasingMode() != (model->IsAntiAliased() ? 1 : 0)) {
        if (_viewerAntiAliasing < 0)
            _viewerAntiAliasing = viewer->GetAntiAliasingMode();
        viewer->SetAntiAliasingMode(model->IsAntiAliased() ? 1 : 0);
    }
    const int count = model->GetTileCount();
    // Rounds up: 9 tiles in 3 columns make 3 rows, 10 would make 4. In a view 600 wide, tile 4
    // falls in column 1 and row 1, with x 206 and width 188. No tiles means no rows, hence the
    // test before dividing by them.
    const int rows = (count + Columns - 1) / Columns;
    const float w = static_cast<float>(GetWidth()) / Columns;
    const float h = rows ? static_cast<float>(GetHeight()) / rows : 0;
    for (int i = 0; i < count; ++i)
        _boxes.push_back(Box{(i % Columns) * w + Margin, (i / Columns) * h + Margin, w - 2 * Margin,
                             h - 2 * Margin});
    for (int i = 0; i < count; ++i)
        if (model->GetTile(i)->GetKind() == OruPrimitivesTile::Buttons) {
            const Box& b = _boxes[static_cast<size_t>(i)];
            // The 12 is three gaps of 4: left, between and right. A tile 188 wide gives two
            // buttons of 88.
            const float bw = (b.w - 12) / 2, top = b.y + HeaderHeight + 4;
            _buttons[Push] = Box{b.x + 4, top, bw, 26};
            _buttons[Toggle] = Box{b.x + 8 + bw, top, bw, 26};
        }
}

OruPrimitivesView::Box OruPrimitivesView::CaptionBox(const Box& tile) {
    return Box{tile.x + 4, tile.y + tile.h - 18, tile.w - 8, 16};
}

OruPrimitivesView::Box OruPrimitivesView::GetButtonBox(Button button) const {
    return button == NoButton ? Box{} : _buttons[button];
}

bool OruPrimitivesView::IsButtonDown(Button button) const {
    // The toggle looks down while held, whatever its state, and shows _toggleDown once released.
    return button != NoButton && (_held == button || (button == Toggle && _toggleDown));
}

OruPrimitivesView::Button OruPrimitivesView::ButtonAt(float x, float y) const {
    // Left and top edges count, right and bottom do not. Before the first layout both boxes have
    // no size and match nothing.
    for (Button button : {Push, Toggle}) {
        const Box& b = _buttons[button];
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
            return button;
    }
    return NoButton;
}

// A press holds the button under the pointer; a release drops it wherever the pointer is. The
// toggle flips on release, and only if the pointer is still on it, so sliding off cancels the
// click. Other actions, and a release with nothing held, return without a redraw.
void OruPrimitivesView::OnDevice(OruNotification* notification) {
    auto* mouse = dynamic_cast<OruMouseEvent*>(notification);
    if (!mouse || mouse->GetButton() != OruMouseButton::Left || !GetVisibility())
        return;
    const Button before = _held;
    float x = 0, y = 0;
    const bool inside = GetMousePosition(x, y) == S_OK;
    if (mouse->GetAction() == OruMouseEvent::ButtonPress) {
        Update();
        _held = inside ? ButtonAt(x, y) : NoButton;
    } else if (mouse->GetAction() == OruMouseEvent::ButtonRelease && _held != NoButton) {
        // Released over the button it was pressed on: a click of that button.
        if (_held == Toggle && inside && ButtonAt(x, y) == Toggle)
            _toggleDown = !_toggleDown;
        _held = NoButton;
    } else {
        return;
    }
    if (_held != before || mouse->GetAction() == OruMouseEvent::ButtonRelease)
        if (OruVizViewer* viewer = GetViewer())
            viewer->Draw();
}

void OruPrimitivesView::OnClick(float x, float y) {
    Update();
    // The toggle already flips in OnDevice; here a click on a button is just kept from the base
    // class.
    if (ButtonAt(x, y) == NoButton)
        OruDrawView::OnClick(x, y);
}

void OruPrimitivesView::CleanupState() { _boxes.clear(); }

HRESULT OruPrimitivesView::AnalysePosition(float x, float y, OruBaseUnknown_var& object) {
    // There are two kinds of miss: a position outside the view gives E_FAIL, one in the gap
    // between tiles gives S_OK with a null object. Callers need to test both, as GetTooltip does.
    // The reset comes first so that no earlier value survives a miss.
    object = nullptr;
    if (x < 0 || y < 0 || x > GetWidth() || y > GetHeight())
        return E_FAIL;
    Update();
    OruPrimitivesModel* model = GetPageModel();
    for (size_t i = 0; model && i < _boxes.size(); ++i) {
        const Box& b = _boxes[i];
        if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h)
            object = model->GetTile(static_cast<int>(i));
    }
    return S_OK;
}

OruUnicodeString OruPrimitivesView::GetTooltip() {
    float x = 0, y = 0;
    OruBaseUnknown_var object;
    if (GetMousePosition(x, y) != S_OK || AnalysePosition(x, y, object) != S_OK || !object)
        return OruUnicodeString();
    auto* tile = dynamic_cast<OruPrimitivesTile*>(object->GetIdentity());
    return tile ? tile->GetTooltip() : OruUnicodeString();
}

OruUnicodeString OruPrimitivesView::GetRecordId(const OruBaseUnknown_var& object) {
    // The name goes into the record, and GetReplayObject looks it up again through FindTile. An
    // object that is not a tile gives an empty id.
    auto* tile = object ? dynamic_cast<OruPrimitivesTile*>(object->GetIdentity()) : nullptr;
    return tile ? OruUnicodeString(tile->GetName()) : OruUnicodeString();
}

OruBaseUnknown_var OruPrimitivesView::GetReplayObject(const OruUnicodeString& id) {
    OruPrimitivesModel* model = GetPageModel();
    return OruBaseUnknown_var(model ? model->FindTile(id.ConvertToUTF8()) : nullptr);
}

// Painting ---------------------------------------------------------------------------------------

void OruPrimitivesView::PaintForPick() {
    for (const Box& b : _boxes)
        FillRect(b.x, b.y, b.w, b.h);
}

void OruPrimitivesView::Paint() {
    OruPrimitivesModel* model = GetPageModel();
    if (!model)
        return;
    SetGAS(BackgroundGas());
    FillRect(0, 0, static_cast<float>(GetWidth()), static_cast<float>(GetHeight()));
    OruIViewController_var controller = GetController();
    OruGraphicAttributeSet captionGas;
    GetColor(0.6f, 0, captionGas); // quieter than the samples' texts
    for (size_t i = 0; i < _boxes.size(); ++i) {
        // Used without a null test: UpdateState makes one box per tile, and the model's list does
        // not change after its constructor.
        OruPrimitivesTile* tile = model->GetTile(static_cast<int>(i));
        const Box& b = _boxes[i];
        const OruBaseUnknown_var object(tile);
        const int hovered = controller ? controller->IsPreSelected(object) : 0;
        const int selected = controller ? controller->IsSelected(object) : 0;
        DrawLabel(tile->GetCaption(), tile->GetIcon(), hovered, selected, 0, b.x, b.y, b.w,
                  HeaderHeight);
        const Box caption = CaptionBox(b);
        // The space between header and caption: in a tile 100 high it starts 26 down and is 54
        // high.
        const Box content{b.x, b.y + HeaderHeight + 4, b.w,
                          caption.y - 2 - (b.y + HeaderHeight + 4)};
        // Takes corners, not a size. It is undone before the caption is drawn, which lies below
        // the clipped area.
        SetClipping(content.x, content.y, content.x + content.w, content.y + content.h);
        PaintTile(*tile, content);
        UnsetClipping();
        SetGAS(captionGas);
        DrawTextW(caption.x, caption.y,
                  CropString(tile->GetTooltip(), GetTextFontIndex(), caption.w));
    }
}

void OruPrimitivesView::PaintTile(const OruPrimitivesTile& tile, const Box& content) {
    // In the order of OruPrimitivesTile::Kind.
    using Painter = void (OruPrimitivesView::*)(const Box&);
    static const Painter painters[] = {
        &OruPrimitivesView::PaintLabels,   &OruPrimitivesView::PaintButtons,
        &OruPrimitivesView::PaintArrows,   &OruPrimitivesView::PaintRectangles,
        &OruPrimitivesView::PaintOutlines, &OruPrimitivesView::PaintLines,
        &OruPrimitivesView::PaintPolygons, &OruPrimitivesView::PaintTexts,
        &OruPrimitivesView::PaintImages,
    };
    // A new Kind needs its painter at the same index; a kind past the end of the table paints
    // nothing.
    const size_t kind = static_cast<size_t>(tile.GetKind());
    if (kind < sizeof painters / sizeof painters[0])
        (this->*painters[kind])(content);
}

void OruPrimitivesView::PaintLabels(const Box& c) {
    // The last three flags are fixed, one set per label in the order hovered, selected, pressed,
    // whatever the controller holds.
    const float w = c.w - 8;
    DrawLabel(OruUnicodeString("Framed label"), OruUnicodeString("I_Folder"), 1, 0, 0, c.x + 4, c.y,
              w, 20);
    DrawLabel(OruUnicodeString("Selected label"), OruUnicodeString("I_Part"), 0, 1, 0, c.x + 4,
              c.y + 24, w, 20);
    DrawLabel(OruUnicodeString("Pressed label"), OruUnicodeString("I_Document"), 0, 0, 1, c.x + 4,
              c.y + 48, w, 20);
}

// The content box is ignored in favour of _buttons, so the buttons are drawn where ButtonAt looks
// for them.
void OruPrimitivesView::PaintButtons(const Box&) {
    const OruGraphicAttributeSet face = HostAttributes(OruGraphicAttributeSet::Face);
    const OruGraphicAttributeSet light = HostAttributes(OruGraphicAttributeSet::Light);
    const OruGraphicAttributeSet shadow = HostAttributes(OruGraphicAttributeSet::Shadow);
    const char* const titles[] = {"Push", "Toggle"};
    for (Button button : {Push, Toggle}) {
        const Box& b = _buttons[button];
        // Down, the light goes below and right and the title moves with the face.
        const bool down = IsButtonDown(button);
        OruGraphicAttributeSet sunk = face;
        GetColor(0.25f, 0, sunk); // a darker face than the raised one's
        DrawButton(b.x, b.y, b.w, b.h, down ? sunk : face, down ? shadow : light,
                   down ? light : shadow);
        SetGAS(TextGas());
        DrawTextW(b.x + (down ? 7 : 6), b.y + (down ? 8 : 7), OruUnicodeString(titles[button]));
    }
}

void OruPrimitivesView::PaintArrows(const Box& c) {
    // 17, 21 or 25 pixels by the variant: variant 4 gives 21, and the arrows then step by 29.
    const float size = 17 + static_cast<float>(_variant % 3) * 4;
    SetGAS(TextGas());
    for (int direction = 0; direction < 4; ++direction) {
        const float x = c.x + 4 + direction * (size + 8);
        DrawRect(x, c.y, size, size);
        DrawArrow(x, c.y, size, direction);
    }
}

void OruPrimitivesView::PaintRectangles(const Box& c) {
    for (int i = 0; i < 3; ++i) {
        OruGraphicAttributeSet fill;
        GetColor(0.2f + 0.3f * i, 0, fill);
        SetGAS(fill);
        // The variant rotates the three heights: offsets 0, 8, 16 become 8, 16, 0 at variant 1.
        const float x = c.x + 4 + i * 36, y = c.y + static_cast<float>((i + _variant) % 3) * 8;
        FillRect(x, y, 30, 30);
        SetGAS(TextGas());
        DrawRect(x, y + 36, 30, 30);
    }
}

void OruPrimitivesView::PaintOutlines(const Box& c) {
    for (int i = 0; i < 4; ++i) {
        OruGraphicAttributeSet outline;
        GetColor(1.0f - 0.2f * i, 0, outline);
        SetGAS(outline);
        const float inset = 6.0f * i;
        DrawRect(c.x + 4 + inset, c.y + inset, c.w - 8 - 2 * inset, c.h - 4 - 2 * inset);
    }
}

void OruPrimitivesView::PaintLines(const Box& c) {
    std::vector<float> wave, zigzag;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last of the 40 points on the right edge. The wave stays 6 to
        // 34 below c.y and the zigzag 50 to 60, so they do not cross.
        const float x = c.x + 4 + (c.w - 8) * i / (n - 1);
        const float phase = static_cast<float>(_variant % 8) * 0.8f;
        wave.insert(wave.end(), {x, c.y + 20 + 14 * std::sin(i * 0.35f + phase)});
        zigzag.insert(zigzag.end(), {x, c.y + 50 + ((i % 2) ? 10.0f : 0.0f)});
    }
    SetGAS(SelectionGas());
    DrawLines(wave.data(), n);
    SetGAS(TextGas());
    DrawLines(zigzag.data(), n);
}

void OruPrimitivesView::PaintPolygons(const Box& c) {
    std::vector<float> star, hexagon;
    const float cx = c.x + 36, cy = c.y + 36, hx = c.x + 110;
    const int points = 5 + static_cast<int>(_variant % 3);
    // Outer and inner corners alternate, at radii 30 and 12, starting from the top. Variant 0
    // makes 5 points, so 10 corners 36 degrees apart; variant 2 makes 7 points and 14 corners.
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = 3.14159265f * i / points, r = (i % 2) ? 12.0f : 30.0f;
        star.insert(star.end(), {cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    for (int i = 0; i < 6; ++i) {
        const float angle = 3.14159265f * i / 3;
        hexagon.insert(hexagon.end(), {hx + 28 * std::cos(angle), cy + 28 * std::sin(angle)});
    }
    SetGAS(SelectionGas());
    FillPolygon(star.data(), 2 * points);
    OruGraphicAttributeSet grey;
    GetColor(0.5f, 0, grey);
    SetGAS(grey);
    FillPolygon(hexagon.data(), 6);
}

void OruPrimitivesView::PaintTexts(const Box& c) {
    const OruUnicodeString sample("A text too long for its place, cropped in the middle");
    // 14 to 17 characters by the variant. The two lines below crop to a width instead: 126 and 72
    // pixels in a tile 188 wide.
    const int maxChars = 14 + static_cast<int>(_variant % 4);
    SetGAS(TextGas());
    DrawTextW(c.x + 4, c.y, CropString(sample, maxChars));
    DrawTextW(c.x + 4, c.y + 18, CropString(sample, GetTextFontIndex(), (c.w - 8) * 0.7f));
    DrawTextW(c.x + 4, c.y + 36, CropString(sample, GetTextFontIndex(), (c.w - 8) * 0.4f));
}

void OruPrimitivesView::PaintImages(const Box& c) {
    for (int i = 0; i < 3; ++i)
        DrawImage(c.x + 4 + i * (kImageSize + 10.0f), c.y + 4, _images[i]);
}
