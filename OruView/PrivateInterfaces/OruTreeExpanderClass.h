// The size classes of a tree view's expander images: which static icons a class uses and the
// scale it gives node icons.
#pragma once

#include "OruViewExport.h"

struct ORUVIEW_API OruTreeExpanderClass {
    const char* name;    // "Touch", "Mini", "Normal" or "Maxi"
    const char* plus;    // collapsed node
    const char* minus;   // expanded node
    const char* partial; // expanded partial node
    float iconScale;     // scale of node icons

    // Touch on a multi-touch display; otherwise Mini up to a text height of 12 pixels, Normal up
    // to 16, Maxi above.
    static const OruTreeExpanderClass& For(float textHeight, bool touchDisplay);
    // The image name of an expander state: 1 plus, 2 minus, 3 partial; null for others.
    const char* ImageFor(int expanderState) const;
};
