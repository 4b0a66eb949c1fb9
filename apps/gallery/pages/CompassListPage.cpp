// The compass-list page: a compass over a list of parts, its labels beside the rows. See
// OruCompassListPageView.
#include "OruCompassListPageView.h"
#include "OruGalleryPage.h"

#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildCompassListPage(OruVizViewer* viewer) {
    return OruGalleryViewHooks(new OruCompassListPageView(viewer, "CompassListPage"));
}
} // namespace

ORU_GALLERY_PAGE(CompassList, "compass-list", "Compass over a list", 62, BuildCompassListPage);
