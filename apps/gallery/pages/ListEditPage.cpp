// The editable list page: a parts list edited in place. See OruListEditPageView.
#include "OruGalleryPage.h"
#include "OruListEditPageView.h"

#include "OruBaseUnknown_WR.h"
#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildListEditPage(OruVizViewer* viewer) {
    auto* view = new OruListEditPageView(viewer, "ListEditPage");
    OruGalleryPageHooks hooks = OruGalleryViewHooks(view);
    OruBaseUnknown_WR page(view);
    hooks.describeModels = [page]() {
        auto* shown = page.As<OruListEditPageView>();
        return shown ? shown->GetModel()->Describe() : std::string();
    };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(ListEdit, "listedit", "Editable list", 31, BuildListEditPage);
