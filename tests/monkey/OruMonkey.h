// Drives one gallery page with a bounded random stream: moves, clicks, double clicks, right
// clicks (choosing from or dismissing the menu they pop up, then using a window the choice
// opened), drags, wheel steps, keys and leaves through the viewer's raw input, clicks in the
// toolkit windows a page shows, redraw and pick passes, model changes through the page's hook,
// resizes, and the loop's clock advanced between events. The stream depends on the seed only, so
// a failure is replayed by running the same seed again.
#pragma once

#include "OruGalleryPage.h"

#include <functional>
#include <set>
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
        // Clicks in toolkit windows the page showed (column choosers).
        int windowActions = 0;
        // The kinds of user input (Kinds()) that reached a representation of the page: a pointer
        // gesture that began over one, a leave from over one, a key while a view listened.
        std::set<std::string> reached;
        // Once the stream ended and the pointer left: what a user would still see or be held
        // by. Menus and popups still shown, tooltips still shown (the toolkit's tooltip frame
        // among them), event listeners beyond those the page had when it opened (a view that
        // still takes keys after the pointer left).
        std::vector<std::string> openPopups;
        int tooltipsShown = 0;
        int extraListeners = 0;
        // Primitives of the last redraw: a page that paints nothing any more is broken.
        int finalPrimitives = 0;
        // What the page left alive once torn down (see OruGalleryStage::Close).
        std::vector<std::string> leftovers;
    };

    // Options from ORU_MONKEY_SEED and ORU_MONKEY_EVENTS when set, else the defaults; the seed
    // is mixed with the page name so that pages get different streams.
    static Options OptionsFor(const OruGalleryPage& page);
    // Every kind of user input the stream sends.
    static const std::vector<std::string>& Kinds();
    static Report Run(const OruGalleryPage& page, const Options& options);
};
