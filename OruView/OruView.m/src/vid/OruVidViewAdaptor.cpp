/*
 * Wraps a drawn view in two nested widgets, a scrollable layout and inside it the internal
 * container that holds the view. Scroll actions travel from the layout up to the adaptor, which
 * sends them on to the view. Tooltips and notifications go through the one shared tooltip frame.
 * For a notification, DisplayNotification arms _correctPosition, and _EventHandler, called during
 * the launch, uses it to place the text relative to the drawing area instead of the pointer.
 */
#include "OruVidViewAdaptor.h"
#include "OruVidViewInternalContainer.h"
#include "l_OruVidViewAdaptor.h"

#include "OruDrawView.h"
#include "OruNotification.h"
#include "OruVidLayScrollable.h"
#include "OruVidTooltipFrame.h"
#include "OruVizViewer.h"

#include <string>

ORU_IMPLEMENT_CLASS(OruVidViewAdaptor, OruVidCtl, ORUVIEW_FRAMEWORK);

OruVidViewAdaptor::OruVidViewAdaptor(OruCommand* father, const char* name)
    : OruVidCtl(father, name), _implementation(std::make_unique<l_OruVidViewAdaptor>(*this)) {
    // The copy keeps the text alive while both child names are built from it: an adaptor named A
    // gets AScrollable and AVidViewInternalContainer.
    const std::string base = GetName().c_str();
    auto* scrollable = new OruVidLayScrollable(this, (base + "Scrollable").c_str());
    _scrollable = scrollable;
    SetEmbeddedWidget(scrollable);
    auto* inner =
        new OruVidViewInternalContainer(scrollable, (base + "VidViewInternalContainer").c_str());
    _internalContainer = inner;
    scrollable->SetScrolledWidget(inner);
    // The layout sends its scroll action to itself; it comes up to its father, the adaptor.
    AddAnalyseNotificationCB(scrollable, OruVidLayScrollable::GetScrollActionNotification(),
                             [this](OruCommand*, OruCommand* sender, OruNotification* n, void* d) {
                                 TunnelNotification(sender, n, d);
                                 return 1;
                             });
    AddCallback(this, TooltipBeforeDisplay,
                [this](const OruCallbackInfo& info) { _EventHandler(info); });
}

// Defined here, where l_OruVidViewAdaptor is a complete type, as the unique_ptr needs to delete
// it.
OruVidViewAdaptor::~OruVidViewAdaptor() = default;

OruVidViewInternalContainer* OruVidViewAdaptor::GetInternalVidViewAdaptor() const {
    return _internalContainer.As<OruVidViewInternalContainer>();
}

OruVidLayScrollable* OruVidViewAdaptor::GetVidScrollable() const {
    return _scrollable.As<OruVidLayScrollable>();
}

void OruVidViewAdaptor::TunnelNotification(OruCommand* sender, OruNotification* notification,
                                           void*) {
    OruVidLayScrollable* scrollable = GetVidScrollable();
    OruVidViewInternalContainer* inner = GetInternalVidViewAdaptor();
    OruDrawView* view = inner ? inner->GetView() : nullptr;
    // Only the scroll action of the adaptor's own layout goes on, and only while a view is held;
    // everything else is dropped.
    if (!scrollable || sender != scrollable || !view ||
        notification != OruVidLayScrollable::GetScrollActionNotification())
        return;
    scrollable->SendNotification(view, notification);
}

OruVizViewer* OruVidViewAdaptor::GetPointerViewer() const {
    OruVidViewInternalContainer* inner = GetInternalVidViewAdaptor();
    OruVizViewer* viewer = inner ? inner->GetViewer() : nullptr;
    // Without a container or a viewer in it, the base class's answer serves.
    return viewer ? viewer : OruVidCtl::GetPointerViewer();
}

void OruVidViewAdaptor::DisplayTooltip(OruBaseUnknown_var object) {
    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    frame.Stop();
    GetTooltipProvider().SetIntrospectableObject(object.Get());
    frame.Launch(this);
}

void OruVidViewAdaptor::DisplayNotification(const OruUnicodeString& longHelp,
                                            const OruUnicodeString& imagePath,
                                            const OruMathPoint2Df& imageSize,
                                            const OruUnicodeString& level,
                                            const OruMathPoint2Df& offset) {
    // Must be set before Launch, because the handler that reads it runs inside that call.
    // DisplayTooltip leaves it alone, so ordinary tooltips keep their place at the pointer.
    _correctPosition = true;
    OruVidTooltipProvider& provider = GetTooltipProvider();
    provider.SetStyleSheet(StyleSheetName);
    provider.SetLongTooltipTemplate(LongTooltipTemplate);
    provider.SetLongHelp(longHelp);
    provider.SetImage(imagePath);
    provider.SetImageSize(imageSize);
    provider.SetWrapThreshold(NotificationWrapThreshold);
    provider.SetTooltipType(OruVidTooltipProvider::Long);
    provider.SetWrapPolicy(OruVidTooltipProvider::WrapAtThreshold);
    // _EventHandler overwrites the provider's offset, so it is set anew for each notification;
    // otherwise the corrections would add up.
    provider.SetOffset(offset);
    provider.SetDelay(-1);
    provider.SetLevel(level);
    OruVidTooltipFrame& frame = OruVidTooltipFrame::Get();
    frame.Stop();
    frame.SetExtractable(0);
    frame.SetHiddenOnAnyClick(1);
    frame.Launch(this);
    // The correction was for this launch, whose handler ran inside it; a launch that failed
    // before it (a disconnected adaptor) must not leave it armed for a later tooltip.
    _correctPosition = false;
}

void OruVidViewAdaptor::_EventHandler(const OruCallbackInfo& info) {
    auto* viewer = static_cast<OruVizViewer*>(info.callData);
    if (!_correctPosition || std::string(info.event) != TooltipBeforeDisplay || !viewer)
        return;
    // The frame puts the tooltip at the pointer plus the offset: taking the pointer away leaves
    // the offset from the drawing area's corner. This host reports touches as pointer moves, so
    // the pointer is also the touch position.
    int x = 0, y = 0;
    // If the position cannot be read, zeros stand in for it and the offset changes by -3 only.
    if (viewer->GetMousePosition(x, y) != S_OK)
        x = y = 0;
    OruVidTooltipProvider& provider = GetTooltipProvider();
    OruMathPoint2Df offset = provider.GetOffset();
    // With the pointer at (100, 40) and an offset of (10, 10), the new offset is (-93, -33). Added
    // to the pointer, that gives (7, 7), wherever the pointer was.
    offset.x += static_cast<float>(-x - 3);
    offset.y += static_cast<float>(-y - 3);
    provider.SetOffset(offset);
    // The launch is already under way with the old offset, so the frame has to work out its
    // position again.
    OruVidTooltipFrame::Get().UpdateLongTooltipPosition();
    _correctPosition = false;
}
