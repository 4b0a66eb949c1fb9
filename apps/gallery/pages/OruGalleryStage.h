// Where a gallery page is shown: a 2D viewer dialog under the application (its viewer is the
// father of the page's views, its drawing area holds tooltips, its contextual menu the views'
// menus). Open builds a page, Close tears it down and tells what the page left alive. The
// gallery, the golden screenshots and the random-event test all show pages through it.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruGalleryPage.h"

#include <string>
#include <vector>

class Oru2DViewer;
class OruCharacterFont;
class OruVizViewer;

class OruGalleryStage {
public:
    // font: the viewer's font (null keeps the host's fixed-metric one).
    OruGalleryStage(int width, int height, OruCharacterFont* font = nullptr);
    ~OruGalleryStage();
    OruGalleryStage(const OruGalleryStage&) = delete;
    OruGalleryStage& operator=(const OruGalleryStage&) = delete;

    Oru2DViewer* GetDialog() const;
    OruVizViewer* GetViewer() const;

    // Closes the current page, then builds page and runs the work it posted.
    void Open(const OruGalleryPage& page);
    const OruGalleryPage* GetPage() const { return _page; }
    const OruGalleryPageHooks& GetHooks() const { return _hooks; }
    // The commands the page built that are still alive (its views and their parts).
    int CountLive() const;

    // Destroys what the page built and runs the loop until that is done. Returns what is still
    // alive afterwards ("command <name> (<class>)", "viewpoint"); empty when all is gone.
    std::vector<std::string> Close();

private:
    void Collect(OruCommand* command, const std::vector<OruCommand*>& before);

    OruBaseUnknown_WR _dialog;
    const OruGalleryPage* _page = nullptr;
    OruGalleryPageHooks _hooks;
    std::vector<OruBaseUnknown_WR> _built;
    size_t _viewpointsBefore = 0;
};
