// A script of user input for a gallery page, played through the viewer's raw input as a user's
// pointer and keyboard would, with a redraw pass after each step (views lay themselves out when
// drawn) and the loop's clock moved on. One step per line, positions in viewer pixels:
//
//   move X Y           dclick X Y        drag X1 Y1 X2 Y2    key [shift+][ctrl+]KEY
//   click X Y          rclick X Y        wheel X Y NOTCHES   leave      wait MILLISECONDS
//
// KEY is down, up, left, right, tab, enter, home, end, pageup, pagedown or one character.
// Blank lines and lines starting with '#' are skipped. A line holding control bytes (other than a
// tab or a final carriage return) is refused as binary.
#pragma once

#include <string>
#include <vector>

class OruVizViewer;

class OruGalleryInput {
public:
    struct Step {
        std::string verb;
        std::vector<int> numbers;
        unsigned key = 0;
        unsigned character = 0;
        int modifiers = 0; // the pointer bits of OruModifier, as the raw input takes them
    };

    // A larger script file is refused before it is read.
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;

    // False with the line number and the fault in error (any text of the line quoted, control
    // bytes escaped); nothing is kept of a bad script.
    static bool Parse(const std::string& text, std::vector<Step>& steps, std::string& error);
    // Parse of a regular file of at most kMaxFileBytes; a directory, a device, a pipe or a larger
    // file is refused before it is read, with the reason in error.
    static bool Read(const char* path, std::vector<Step>& steps, std::string& error);
    // Plays the steps on viewer through its raw input, on the deterministic loop.
    static void Play(const std::vector<Step>& steps, OruVizViewer* viewer);
    // Draws viewer through a recording render: views update their state as in a real redraw.
    static void Redraw(OruVizViewer* viewer);
    // Replays the main record's pending entries one after the other on the deterministic loop,
    // the clock moved on between two of them; viewer is drawn after an entry only when a view
    // asked for a redraw, as a window's loop would (every entry: after each one). Returns the
    // number of entries replayed.
    static int Replay(OruVizViewer* viewer, bool redrawEveryEntry = false);
};
