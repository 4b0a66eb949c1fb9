// Drives one gallery page with a bounded random stream: moves, clicks, double clicks, right
// clicks (choosing from or dismissing the menu they pop up), drags, wheel steps, keys and leaves
// through the viewer's raw input, with redraw and pick passes, model changes through the page's
// hook, resizes, and the loop's clock advanced between events. The stream depends on the seed
// only, so a failure is replayed by running the same seed again.
#pragma once

#include "OruGalleryPage.h"

#include <functional>
#include <string>
#include <vector>

class OruMonkey {
public:
    struct Options {
        unsigned seed = 1;
        int events = 2000;
        int width = 640, height = 400;
        // Called before every sampleEvery-th event (0: never) with the events played so far.
        int sampleEvery = 0;
        std::function<void(int)> sample;
    };
    struct Report {
        int events = 0;
        int redraws = 0;
        int picks = 0;
        int mutations = 0;
        int menuChoices = 0;
        // What the page left alive once torn down (see OruGalleryStage::Close).
        std::vector<std::string> leftovers;
    };

    // Options from ORU_MONKEY_SEED and ORU_MONKEY_EVENTS when set, else the defaults; the seed
    // is mixed with the page name so that pages get different streams.
    static Options OptionsFor(const OruGalleryPage& page);
    static Report Run(const OruGalleryPage& page, const Options& options);
};
