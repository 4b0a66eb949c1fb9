// The record of one label of a text overlay: the labelled object and its path, the lines of the
// label, and where the overlay placed it in view-local pixels. Records live from one update of the
// overlay to the start of its next paint.
#pragma once

#include "OruBaseUnknown.h"
#include "OruListVal.h"
#include "OruPathElement.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruTextOverlayViewItem : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruTextOverlayViewItem)
public:
    enum Placement {
        Left = 0,     // left of the objects, with a leader line
        Centered = 1, // centred on the anchor, without a leader line
        Right = 2,    // right of the objects, with a leader line
        Hidden = 3    // neither drawn nor picked
    };

    // Empty lists, no command, a null object, Centered and every coordinate 0. The record keeps
    // path without counting a reference: whoever discards the record releases the path.
    explicit OruTextOverlayViewItem(OruPathElement* path = nullptr);
    // Copies every field; the path pointer is shared, not counted.
    OruTextOverlayViewItem(const OruTextOverlayViewItem& other);
    OruTextOverlayViewItem(OruTextOverlayViewItem&& other) noexcept;
    OruTextOverlayViewItem& operator=(const OruTextOverlayViewItem& other);
    OruTextOverlayViewItem& operator=(OruTextOverlayViewItem&& other) noexcept;

    // The command flag of line (from 1), 0 for a line past the flags.
    int CommandOf(int line) const { return line <= commands.Size() ? commands[line] : 0; }

    OruPathElement* path;                    // leaf = the labelled object; not counted here
    OruListValOruUnicodeString icons;        // static icon name of each line
    OruListValInt lineHeights;               // height of each line as last measured
    OruListValOruUnicodeString labels;       // text of each line
    OruListValOruUnicodeString commandNames; // command name of each line, empty for none
    OruListValInt commands;                  // command flag of each line, 0 for none
    unsigned char hasCommand;                // some line's command flag is non-zero
    OruBaseUnknown_var object;               // the labelled object
    int placement;                           // a Placement
    float attachX, attachY;                  // where the leader line leaves the label
    float anchorX, anchorY;                  // the anchor, view-local pixels
    float boxX, boxY, boxWidth, boxHeight;   // the label's rectangle, view-local pixels

protected:
    ~OruTextOverlayViewItem() override = default;
};
