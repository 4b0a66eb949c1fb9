/*
 * Declares three command headers for the frame and names them as the compass toolbar for as long
 * as the object lives. The callbacks run later, when the frame calls them, so they capture weak
 * references to the viewer and boxes and look these up at each call. The destructor clears only
 * the toolbar list; the headers stay declared.
 */
#include "OruCompassPageTools.h"

#include "Oru3DViewpoint.h"
#include "OruBaseUnknown_WR.h"
#include "OruCommandHeader.h"
#include "OruVizViewer.h"

#include <cmath>
#include <vector>

namespace {
// The eye turned by degrees around the vertical line through the target.
void TurnCamera(OruVizViewer* viewer, float degrees) {
    // A viewer that is gone arrives here as null and ends the turn quietly.
    Oru3DViewpoint* viewpoint = viewer ? viewer->GetMain3DViewpoint() : nullptr;
    if (!viewpoint)
        return;
    OruMathPointf eye, target;
    OruMathVectorf up;
    float fov = 0;
    viewpoint->GetCamera(eye, target, up, fov);
    // dx and dz are taken before eye.x changes, since both new coordinates need the old offsets.
    // With the eye 10 in front of the target (dx 0, dz 10), 30 degrees gives offsets of -5 and
    // 8.66: height and distance stay the same.
    float a = degrees * 3.14159265f / 180, dx = eye.x - target.x, dz = eye.z - target.z;
    eye.x = target.x + dx * std::cos(a) - dz * std::sin(a);
    eye.z = target.z + dx * std::sin(a) + dz * std::cos(a);
    viewpoint->SetCamera(eye, target, up, fov);
    viewer->Draw();
}
} // namespace

OruCompassPageTools::OruCompassPageTools(OruVizViewer* viewer,
                                         const OruCompassSampleFilter::Boxes& boxes) {
    // The page may go before the frame forgets its headers: they hold weak references.
    OruBaseUnknown_WR viewerRef(viewer);
    std::vector<OruBaseUnknown_WR> boxRefs(boxes.begin(), boxes.end());
    // Captured by value in both callbacks below, so each owns its list of references; a box that
    // is gone is skipped.
    auto showLabels = [boxRefs](bool shown) {
        for (const OruBaseUnknown_WR& ref : boxRefs)
            if (auto* box = ref.As<OruCompassSampleObject>())
                box->SetVisible(shown);
    };
    OruCommandHeader::Declare(Turn, "normal/I_SampleDrawing.png",
                              OruUnicodeString("Turn the view by 30 degrees"),
                              {[viewerRef](bool) {
                                   TurnCamera(viewerRef.As<OruVizViewer>(), 30);
                                   return false; // done at once
                               },
                               nullptr});
    // Returning true leaves the tool pressed, unlike the turn above; the second callback shows the
    // labels again when it ends.
    OruCommandHeader::Declare(HideLabels, "normal/I_SamplePart.png",
                              OruUnicodeString("Hide the labels while this tool is pressed"),
                              {[showLabels](bool) {
                                   showLabels(false);
                                   return true;
                               },
                               [showLabels] { showLabels(true); }});
    OruCommandHeader::Declare(Measure, "normal/I_SampleDocument.png",
                              OruUnicodeString("Measure (not available on this page)"), {})
        ->SetAvailable(false);
    OruCommandHeader::SetCompassToolbar(
        {OruUnicodeString(Turn), OruUnicodeString(HideLabels), OruUnicodeString(Measure)});
}

OruCompassPageTools::~OruCompassPageTools() { OruCommandHeader::ClearCompassToolbar(); }
