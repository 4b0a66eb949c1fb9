// The gallery's pages: each page builds its views and sample models under a viewer. Pages use the
// library only (no windowing code), so the gallery, the golden screenshot tests and the
// random-event test all build them the same way.
#pragma once

#include "OruBaseUnknown_WR.h"

#include <functional>
#include <string>
#include <vector>

class OruCommand;
class OruVizViewer;

// What a page may do to its views after they are built: change its models (model updates) for
// the random-event test, and tell its models' contents (the headless gallery prints them with
// ORU_GALLERY_LOG_MODEL set). Optional.
struct OruGalleryPageHooks {
    std::function<void(unsigned seed)> mutateModels;
    std::function<std::string()> describeModels;
};

// The hooks of a page that is one view of its own: the model updates go to the view's
// Mutate(seed) while the view lives.
template <class View> OruGalleryPageHooks OruGalleryViewHooks(View* view) {
    OruBaseUnknown_WR page(view);
    OruGalleryPageHooks hooks;
    hooks.mutateModels = [page](unsigned seed) {
        if (auto* shown = page.As<View>())
            shown->Mutate(seed);
    };
    return hooks;
}

struct OruGalleryPage {
    const char* name;  // short, used on the command line and as the screenshot's file name
    const char* title; // shown in the gallery
    int order;         // pages are listed by order, then name
    // Builds the page's views under viewer (their father) filling the viewer's graphic size.
    // Everything built must be owned by the command tree under viewer (or by the returned hooks),
    // so that destroying viewer's children tears the page down.
    std::function<OruGalleryPageHooks(OruVizViewer* viewer)> build;
};

// Every registered page, in order.
const std::vector<OruGalleryPage>& OruGalleryPages();
const OruGalleryPage* OruFindGalleryPage(const std::string& name);
bool OruRegisterGalleryPage(OruGalleryPage page);

// In a page's source file: ORU_GALLERY_PAGE(Primitives, "primitives", "Drawing primitives", 10, fn)
#define ORU_GALLERY_PAGE(Id, Name, Title, Order, BuildFunction)                                    \
    static const bool oru_gallery_page_##Id =                                                      \
        OruRegisterGalleryPage({Name, Title, Order, BuildFunction})
