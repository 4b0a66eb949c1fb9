// The library's icons, each drawn at a requested pixel size.
#pragma once

#include "IconCanvas.h"

#include <string>
#include <vector>

struct IconDrawing {
    std::string name;
    // Pixel sizes to draw: a "normal" one and, when non-zero, a "small" one.
    int normalSize;
    int smallSize;
    void (*draw)(IconCanvas& canvas);
};

const std::vector<IconDrawing>& IconDrawings();
