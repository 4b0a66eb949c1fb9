// The editable list page: a parts list edited in place. See OruListEditPageView.
#include "OruGalleryPage.h"
#include "OruListEditPageView.h"

#include "OruBaseUnknown_WR.h"
#include "OruVizViewer.h"

namespace {
OruGalleryPageHooks BuildListEditPage(OruVizViewer* viewer) {
    OruBaseUnknown_WR page(new OruListEditPageView(viewer, "ListEditPage"));
    OruGalleryPageHooks hooks;
    hooks.mutateModels = [page](unsigned seed) {
        if (auto* view = page.As<OruListEditPageView>())
            view->Mutate(seed);
    };
    hooks.describeModels = [page]() {
        auto* view = page.As<OruListEditPageView>();
        return view ? view->GetModel()->Describe() : std::string();
    };
    return hooks;
}
} // namespace

ORU_GALLERY_PAGE(ListEdit, "listedit", "Editable list", 31, BuildListEditPage);
