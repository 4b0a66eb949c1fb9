/*
 * Shows one gallery page at a time in a 2D viewer dialog and tracks what the page built through
 * references that become null when a command dies. Open closes the previous page, notes the
 * viewer's children and viewpoint count, builds the page and records the commands that were not
 * there before. Close destroys those commands, drops the hooks and reports what is still alive.
 * Destruction is only requested, so the application's pending work has to run before the result
 * can be judged.
 */
#include "OruGalleryStage.h"

#include "Oru2DViewer.h"
#include "Oru3DViewpoint.h"
#include "OruApplication.h"
#include "OruCharacterFont.h"
#include "OruDlgContextualMenu.h"
#include "OruVizViewer.h"

#include <algorithm>

OruGalleryStage::OruGalleryStage(int width, int height, OruCharacterFont* font) {
    auto* dialog = new Oru2DViewer(&OruApplication::Get(), "OruGallery", 0, width, height);
    _dialog = dialog;
    if (font)
        dialog->GetVizViewer()->SetFont(font);
}

// The page goes first, while its viewer still exists; the last run of pending work then carries
// out the dialog's own destruction.
OruGalleryStage::~OruGalleryStage() {
    Close();
    if (auto* dialog = GetDialog())
        dialog->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
}

Oru2DViewer* OruGalleryStage::GetDialog() const { return _dialog.As<Oru2DViewer>(); }

OruVizViewer* OruGalleryStage::GetViewer() const {
    Oru2DViewer* dialog = GetDialog();
    return dialog ? dialog->GetVizViewer() : nullptr;
}

// Records the new commands below command, depth first. A child listed in before is skipped with
// its whole subtree; below a new child everything is new, so the recursion passes an empty list.
void OruGalleryStage::Collect(OruCommand* command, const std::vector<OruCommand*>& before) {
    for (int i = 0; i < command->GetChildCount(); ++i) {
        OruCommand* child = command->GetChildFromChildNumber(i);
        if (std::find(before.begin(), before.end(), child) != before.end())
            continue;
        _built.emplace_back(child);
        Collect(child, {});
    }
}

void OruGalleryStage::Open(const OruGalleryPage& page) {
    Close();
    OruVizViewer* viewer = GetViewer();
    if (!viewer || !page.build)
        return;
    std::vector<OruCommand*> before;
    for (int i = 0; i < viewer->GetChildCount(); ++i)
        before.push_back(viewer->GetChildFromChildNumber(i));
    _viewpointsBefore = viewer->GetViewpoints().size();
    // Every page starts on the light theme with the default camera; a page may change them.
    viewer->SetTheme(OruGraphicTheme::Light);
    viewer->GetMain3DViewpoint()->SetCamera(OruMathPointf(0, 0, 10), OruMathPointf(0, 0, 0),
                                            OruMathVectorf(0, 1, 0), 45);
    // Only the address is kept, so page must outlive its showing, as the registered pages do.
    _page = &page;
    _hooks = page.build(viewer);
    // Work posted by the build runs before Collect, so that commands it creates are recorded too.
    OruApplication::Get().RunPending();
    Collect(viewer, before);
}

int OruGalleryStage::CountLive() const {
    return static_cast<int>(std::count_if(_built.begin(), _built.end(),
                                          [](const OruBaseUnknown_WR& w) { return w.Get(); }));
}

std::vector<std::string> OruGalleryStage::Close() {
    std::vector<std::string> left;
    if (!_page)
        return left;
    OruApplication& application = OruApplication::Get();
    // The contextual menu belongs to the dialog and stays when the page goes, so the items that
    // the page's views put in it are removed here.
    if (auto* dialog = GetDialog())
        if (auto* menu = dialog->GetContextualMenu()) {
            menu->Close();
            menu->RemoveAllItems();
        }
    // The page's top commands go with their subtrees; the hooks may hold models the views use.
    for (auto& weak : _built)
        if (auto* command = weak.As<OruCommand>())
            if (command->GetFather() == GetViewer())
                command->RequestDelayedDestruction();
    application.RunPending();
    // Released only after the first run has destroyed the views; the second run handles work that
    // the release itself posts.
    _hooks = OruGalleryPageHooks();
    application.RunPending();
    for (auto& weak : _built)
        if (auto* command = weak.As<OruCommand>())
            left.push_back(std::string("command ") + command->GetName().c_str() + " (" +
                           command->IsA() + ")");
    // One entry for each viewpoint above the count noted by Open: with 1 before and 3 now,
    // "viewpoint" is reported twice.
    if (OruVizViewer* viewer = GetViewer())
        for (size_t i = viewer->GetViewpoints().size(); i > _viewpointsBefore; --i)
            left.push_back("viewpoint");
    _built.clear();
    _page = nullptr;
    return left;
}
