// The compass page's west toolbar: three command headers of the frame whose tools act on the page
// (turn the view once, hide the labels while pressed, and one that is unavailable), listed for the
// compasses built while Install's scope lasts.
#pragma once

#include "OruCompassSampleFilter.h"

class OruVizViewer;

class OruCompassPageTools {
public:
    // Declares the headers for this viewer and boxes, and lists them for the compass toolbar until
    // the object goes (compasses read the list when they are made).
    OruCompassPageTools(OruVizViewer* viewer, const OruCompassSampleFilter::Boxes& boxes);
    ~OruCompassPageTools();
    OruCompassPageTools(const OruCompassPageTools&) = delete;
    OruCompassPageTools& operator=(const OruCompassPageTools&) = delete;

    static constexpr const char* Turn = "GalleryTurnView";
    static constexpr const char* HideLabels = "GalleryHideLabels";
    static constexpr const char* Measure = "GalleryMeasure";
};
