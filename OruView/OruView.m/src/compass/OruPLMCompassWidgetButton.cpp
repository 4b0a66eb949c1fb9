/*
 * Draws a button from up to four images: one for each of three states and a greyed copy of the
 * first for the unavailable state. SetIcon derives the three file names from one icon name and
 * loads them; Paint picks the image by state. Icons of the player strip are also matched to a
 * colour of the viewer just before they are painted. The button holds one reference to each image
 * and gives it up when the icon changes or the button is destroyed.
 */
#include "OruPLMCompassWidgetButton.h"

#include "OruDrawView.h"
#include "OruFilePath.h"
#include "OruPLMCompass.h"
#include "OruPixelImage.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetButton, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

namespace {
// An unknown size gives an empty string, which SetIcon takes as a sign to load nothing.
OruString IconDirectory(bool newLook, int size) {
    const char* sub = size == 0 ? "normal/" : size == 1 ? "small/" : nullptr;
    if (!sub)
        return OruString();
    return newLook ? OruString(sub) : OruString("OruPLMCompassOldLook/") + sub;
}

OruPixelImage* Load(const OruString& dir, const OruUnicodeString& name) {
    return OruPLMCompassWidget::LoadImage(OruFilePath(dir + name.ConvertToUTF8() + ".png"));
}
} // namespace

OruPLMCompassWidgetButton::OruPLMCompassWidgetButton(OruCommand* parent, const OruString& name)
    : OruPLMCompassWidget(parent, name) {}

OruPLMCompassWidgetButton::~OruPLMCompassWidgetButton() { ReleaseImages(); }

void OruPLMCompassWidgetButton::ReleaseImages() {
    // Taken by reference so that each slot is nulled after its release; a repeated call then finds
    // nothing to release.
    for (OruPixelImage*& image : _images) {
        if (image)
            image->Release();
        image = nullptr;
    }
}

void OruPLMCompassWidgetButton::SetIcon(const OruUnicodeString& name, Size size) {
    // The same name and size keep the loaded images, even after ResetImageCache has emptied the
    // cache.
    if (name == _iconName && size == _size)
        return;
    bool newLook = IsNewLook();
    _iconName = name;
    _size = size;
    // No colour component is -1, so the next paint is sure to find a difference and recolour a
    // player icon.
    _cachedColor[0] = _cachedColor[1] = _cachedColor[2] = -1;
    _playerIcon =
        name.GetLengthInChar() >= 15 && name.Std().compare(0, 15, U"I_CompassPlayer") == 0;
    // "I_West" gives "IF_West" and "IP_West". A name without the prefix uses the same picture for
    // the three states.
    OruUnicodeString highlighted = name, pressed = name;
    if (name.GetLengthInChar() >= 2 && name.Std().compare(0, 2, U"I_") == 0) {
        OruUnicodeString rest(name.Std().substr(2));
        highlighted = OruUnicodeString("IF_") + rest;
        pressed = OruUnicodeString("IP_") + rest;
    }
    ReleaseImages();
    OruString dir = IconDirectory(newLook, size);
    if (dir.IsEmpty())
        return;
    _images[0] = Load(dir, name);
    _images[1] = Load(dir, highlighted);
    _images[2] = Load(dir, pressed);
    if (_images[0])
        _images[3] = _images[0]->CreateGreyed();
}

// Measured on the normal image alone; the others are centred in the same box. Without that image
// the size is 0 by 0.
void OruPLMCompassWidgetButton::GetMinSize(OruDrawView*, float& width, float& height) {
    width = _images[0] ? static_cast<float>(_images[0]->GetWidth()) : 0.0f;
    height = _images[0] ? static_cast<float>(_images[0]->GetHeight()) : 0.0f;
}

void OruPLMCompassWidgetButton::RecolorPlayerIcon() {
    if (!_playerIcon || !_container)
        return;
    OruVizViewer* viewer = _container->GetViewer();
    if (!viewer)
        return;
    float c[3] = {1.0f, 1.0f, 1.0f};
    if (viewer->GetColorMapEntry(253, c[0], c[1], c[2]) != S_OK)
        c[0] = c[1] = c[2] = 1.0f;
    // Called at each paint, so the work is done only when the colour has changed.
    if (c[0] == _cachedColor[0] && c[1] == _cachedColor[1] && c[2] == _cachedColor[2])
        return;
    for (int i = 0; i < 3; ++i)
        _cachedColor[i] = c[i];
    // Starts from the file's picture, not from _images[0], which may already be inverted:
    // inverting it again would bring back the old look.
    OruPixelImage* fresh = Load(IconDirectory(IsNewLook(), _size), _iconName);
    if (!fresh)
        return;
    // The loaded image is shared through the cache, so the inversion below works on a private
    // copy.
    OruPixelImage* copy = fresh->CreateCopy();
    fresh->Release();
    copy->ConvertTo(OruPixelImage::RGBA);
    copy->SetTransparency(1);
    // White sums to 3 and inverts the icon; a mid grey of 0.5 each sums to exactly 1.5 and leaves
    // it.
    if (c[0] + c[1] + c[2] > 1.5f) {
        uint8_t* p = copy->GetPixels();
        // Steps over four bytes per pixel and leaves the fourth, alpha, as it is, so the icon's
        // shape stays.
        for (int i = 0, n = copy->GetWidth() * copy->GetHeight(); i < n; ++i, p += 4)
            p[0] = 255 - p[0], p[1] = 255 - p[1], p[2] = 255 - p[2];
    }
    if (_images[0])
        _images[0]->Release();
    // The slot takes over the copy's reference, so there is no release here.
    _images[0] = copy;
}

void OruPLMCompassWidgetButton::Paint(OruDrawView* view, int) {
    if (!view)
        return;
    RecolorPlayerIcon();
    OruPixelImage* image = nullptr;
    // The range test also guards the array index.
    if (_state >= Normal && _state <= Active) {
        image = _images[_state];
        _lastPaintedState = _state;
    } else if (_state == Unavailable) {
        // A one-paint look: back to the state painted before.
        image = _images[3];
        // No repaint is requested, since this already runs inside one.
        SetState(_lastPaintedState, false);
    }
    DrawCentred(view, image);
}
