/*
 * Gives the compass's widgets their common ground: registration with the compass above them, a
 * box, a state, a visibility and a hit test. A widget finds its compass by walking up its parents
 * when it is built, and leaves it once, on whichever way of destruction comes first. Setting a box
 * only stores it; repainting is asked of the compass. Icons are loaded through one cache for the
 * process, with references counted by hand.
 */
#include "OruPLMCompassWidget.h"

#include "OruDrawView.h"
#include "OruDynHashDico.h"
#include "OruEnvironment.h"
#include "OruFilePath.h"
#include "OruPLMCompass.h"
#include "OruPixelImage.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruPLMCompassWidget, OruCommand, ORUVIEW_FRAMEWORK);
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruPLMCompassWidgetActionNotification, ORUVIEW_FRAMEWORK)
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruPLMCompassWidgetEditNotification, ORUVIEW_FRAMEWORK)
ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruPLMCompassWidgetToolTipLinkNotification, ORUVIEW_FRAMEWORK)

namespace {
// Relative image path to image, one reference each, for the whole process.
OruDynHashDico& ImageCache() {
    // Allocated once and never deleted, so the cache stays usable while other static objects are
    // being destroyed at exit.
    static OruDynHashDico* cache = new OruDynHashDico;
    return *cache;
}

// The folder that holds the host's "resources" folder.
OruString InstallFolderOfResources() {
    // "/opt/app/resources" gives "/opt/app". A path without a slash, or with its last slash at the
    // very start, gives the current folder.
    std::string resources = OruGetResourceDirectory().Std();
    size_t slash = resources.rfind('/');
    return slash != std::string::npos && slash > 0 ? OruString(resources.substr(0, slash).c_str())
                                                   : OruString(".");
}
} // namespace

OruPLMCompassWidget::OruPLMCompassWidget(OruCommand* parent, const OruString& name)
    : OruCommand(parent, name.c_str()) {
    // The nearest compass up the chain becomes the container. Without one the widget is not
    // registered, which is why the other methods test _container.
    for (OruCommand* c = parent; c; c = c->GetFather()) {
        if (c->IsAKindOf("OruPLMCompass")) {
            _container = static_cast<OruPLMCompass*>(c);
            _container->RegisterWidget(this);
            break;
        }
    }
}

OruPLMCompassWidget::~OruPLMCompassWidget() { LeaveContainer(); }

void OruPLMCompassWidget::OnDestroy() { LeaveContainer(); }

// Reached from OnDestroy, the destructor and the delayed destruction; clearing the pointer makes a
// second call do nothing.
void OruPLMCompassWidget::LeaveContainer() {
    if (_container)
        _container->UnregisterWidget(this);
    _container = nullptr;
}

// Leaves the compass at once although the object lives on for a while, so that hit tests and
// rebuilds no longer meet a widget about to go.
void OruPLMCompassWidget::RequestDelayedDestruction() {
    LeaveContainer();
    OruCommand::RequestDelayedDestruction();
}

bool OruPLMCompassWidget::IsNewLook() const {
    return _container ? _container->IsNewLook() : OruPLMCompass::ComputeNewLook();
}

// Asks for no repaint, so callers that switch several widgets invalidate once themselves. Turning
// a widget off sets Normal whatever its state was, Highlighted and Unavailable included.
void OruPLMCompassWidget::ShowActive(OruPLMCompassWidget* widget, bool active) {
    if (widget)
        widget->SetState(active ? Active : Normal, false);
}

void OruPLMCompassWidget::SetState(int state, bool repaint) {
    _state = state;
    if (repaint && _container)
        _container->Invalidate();
}

void OruPLMCompassWidget::SetPosition(float x, float y, float width, float height) {
    _x = x, _y = y, _width = width, _height = height;
}

void OruPLMCompassWidget::GetPosition(float& x, float& y, float& width, float& height) const {
    x = _x, y = _y, width = _width, height = _height;
}

// Centres the widget at its minimum size: a width of 24 around cx = 100 puts the left edge at 88.
void OruPLMCompassWidget::SetPosition(OruDrawView* view, float cx, float cy) {
    float w = 0, h = 0;
    GetMinSize(view, w, h);
    _width = w, _height = h;
    _x = cx - w * 0.5f;
    _y = cy - h * 0.5f;
}

void OruPLMCompassWidget::PaintForPick(OruDrawView*) {}

int OruPLMCompassWidget::HitTest(float x, float y) {
    if (!_visibility)
        return 0;
    // The edges count as inside, so two boxes that touch both claim the line between them.
    return x >= _x && x <= _x + _width && y >= _y && y <= _y + _height ? 1 : 0;
}

void OruPLMCompassWidget::DrawCentred(OruDrawView* view, OruPixelImage* image) const {
    if (!view || !image)
        return;
    // An image larger than the box is not scaled here; it sticks out evenly on both sides.
    view->DrawImage(_x + (_width - image->GetWidth()) * 0.5f,
                    _y + (_height - image->GetHeight()) * 0.5f, image, 0.5f);
}

// The caller owns one reference to the result and must release it. The image is shared through the
// cache, so its pixels must not be changed; take a copy first.
OruPixelImage* OruPLMCompassWidget::LoadImage(const OruFilePath& relativePath) {
    OruUnicodeString key(relativePath);
    if (auto* cached = static_cast<OruPixelImage*>(ImageCache().Locate(key))) {
        cached->AddRef();
        return cached;
    }
    OruFilePath name = OruFilePath("resources/graphic/icons") + relativePath;
    const char* list = OruGetEnv("OruInstallPath");
    // Kept in a named local because the search below may use its c_str pointer.
    OruString fallback = InstallFolderOfResources();
    OruFilePath found = OruFilePath::Search(name, list ? list : fallback.c_str());
    // A failure returns null and is not cached, so the next call searches the disk again.
    if (found.IsEmpty() || !found.IsFile())
        return nullptr;
    OruPixelImage* image = OruPixelImage::CreateFromFile(found.ToSystemPath());
    if (!image)
        return nullptr;
    image->ConvertTo(OruPixelImage::RGBA);
    image->SetTransparency(1);
    image->AddRef(); // the cache's reference
    ImageCache().Insert(key, image);
    return image;
}

// Drops only the cache's own references: widgets that hold an image keep it, and the next
// LoadImage reads the file anew.
void OruPLMCompassWidget::ResetImageCache() {
    OruDynHashDico& cache = ImageCache();
    for (OruHashCodeIter it(cache.GetHashDico()); cache[it]; it.Advance())
        static_cast<OruPixelImage*>(cache[it])->Release();
    cache.RemoveAll();
}

OruNotification* OruPLMCompassWidget::GetActionNotification() {
    return OruOruPLMCompassWidgetActionNotification::Shared();
}

OruNotification* OruPLMCompassWidget::GetEditNotification() {
    return OruOruPLMCompassWidgetEditNotification::Shared();
}

OruNotification* OruPLMCompassWidget::GetToolTipLinkNotification() {
    return OruOruPLMCompassWidgetToolTipLinkNotification::Shared();
}
