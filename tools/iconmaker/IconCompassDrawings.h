// The compass's images: faces, background masks, rings, the player-only variants, the ghost, the
// mode, player and arrow icons in their normal, "IF_" (highlighted) and "IP_" (pressed) forms,
// for both sizes and both looks. Our own design: a round compass in a steel blue (new look) or a
// graphite and green (old look) that reads on light and dark viewer backgrounds.
#pragma once

#include "IconCanvas.h"

#include <functional>
#include <string>
#include <vector>

struct CompassImage {
    std::string path; // relative to the icon folder, with ".png"
    int width, height;
    std::function<void(IconCanvas&)> draw;
};

std::vector<CompassImage> CompassImages();
