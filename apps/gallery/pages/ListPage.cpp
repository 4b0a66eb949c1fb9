// The list page: ten million rows in a sortable, resizable list, and a second list with row
// headers. See OruListPageView.
#include "OruGalleryPage.h"
#include "OruListPageView.h"

#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildListPage(OruVizViewer* viewer) {
    return OruGalleryViewHooks(new OruListPageView(viewer, "ListPage"));
}
} // namespace

ORU_GALLERY_PAGE(List, "list", "List view", 30, BuildListPage);
