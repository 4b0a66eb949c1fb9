// The list page: ten million rows in a sortable, resizable list, and a second list with row
// headers. See OruListPageView.
#include "OruGalleryPage.h"
#include "OruListPageView.h"

#include "OruBaseUnknown_WR.h"
#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildListPage(OruVizViewer* viewer) {
    OruBaseUnknown_WR page(new OruListPageView(viewer, "ListPage"));
    OruGalleryPageHooks hooks;
    hooks.mutateModels = [page](unsigned seed) {
        if (auto* view = page.As<OruListPageView>())
            view->Mutate(seed);
    };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(List, "list", "List view", 30, BuildListPage);
