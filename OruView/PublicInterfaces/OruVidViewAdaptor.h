// A control of the widget toolkit that embeds a scrollable drawn view together with the
// toolkit's own scroll bars: its embedded widget is a scrollable layout (name + "Scrollable")
// whose scrolled widget, the internal container (name + "VidViewInternalContainer"), holds the
// view. Views created below the adaptor find it among their fathers by class name. The user's
// scrolling reaches the held view as the layout's scroll-action notification.
//
// The adaptor shows tooltips and notifications through the toolkit's tooltip frame: an object's
// short tooltip at the pointer, or a long tooltip styled by "OruVidViewAdaptor.sypstyle" that
// stays at a given offset from the adaptor's top-left corner until the next click.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruMathPoint2Df.h"
#include "OruUnicodeString.h"
#include "OruVidCtl.h"
#include "OruViewExport.h"

#include <memory>

struct OruCallbackInfo;
class OruNotification;
class OruVidLayScrollable;
class OruVidViewInternalContainer;
class l_OruVidViewAdaptor;

class ORUVIEW_API OruVidViewAdaptor : public OruVidCtl {
    ORU_DECLARE_CLASS(OruVidViewAdaptor)
public:
    OruVidViewAdaptor(OruCommand* father, const char* name);

    OruVidViewInternalContainer* GetInternalVidViewAdaptor() const;
    OruVidLayScrollable* GetVidScrollable() const;
    // The implementation object that answers the watcher's property queries.
    l_OruVidViewAdaptor& GetImplementation() const { return *_implementation; }

    // The layout's scroll action goes on, from the layout, to the held view; nothing without one.
    void TunnelNotification(OruCommand* sender, OruNotification* notification, void* data);

    // Tooltips ---------------------------------------------------------------------------------
    // Shows the object's tooltip (OruIAfrViewTooltipModel) in the tooltip frame, at the pointer.
    void DisplayTooltip(OruBaseUnknown_var object);
    // Shows a long tooltip: the text wrapped at 420 pixels, the image (a path, drawn at
    // imageSize) and the level, until the next click, at offset (pixels) from the top-left
    // corner of the adaptor's drawing area.
    void DisplayNotification(const OruUnicodeString& longHelp, const OruUnicodeString& imagePath,
                             const OruMathPoint2Df& imageSize, const OruUnicodeString& level,
                             const OruMathPoint2Df& offset);
    // The held view's viewer: the pointer moves there over the adaptor.
    OruVizViewer* GetPointerViewer() const override;

    static constexpr const char* StyleSheetName = "OruVidViewAdaptor.sypstyle";
    static constexpr const char* LongTooltipTemplate = "AdaptorLongTooltipGeneral";
    static constexpr int NotificationWrapThreshold = 420;

protected:
    ~OruVidViewAdaptor() override;
    // TooltipBeforeDisplay: once after DisplayNotification, moves the tooltip from the pointer
    // to the offset asked.
    void _EventHandler(const OruCallbackInfo& info);

private:
    OruBaseUnknown_WR _internalContainer, _scrollable;
    std::unique_ptr<l_OruVidViewAdaptor> _implementation;
    bool _correctPosition = false; // the one-shot correction of DisplayNotification
};
