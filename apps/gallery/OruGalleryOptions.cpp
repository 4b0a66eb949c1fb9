/*
 * Turns the command line into an OruGalleryOptions in one pass over the arguments, then checks the
 * combinations that can only be judged once every option is known. The first problem stops the
 * parse with a message in error, and options may by then be partly filled. Only the form of values
 * is checked here: whether a page exists or a file can be read is left to the caller.
 */
#include "OruGalleryOptions.h"

#include "OruRecordFile.h"

#include <cstring>

namespace {
// Usage() and the --size message spell this limit out as text, so a change here must be repeated
// there. The five-digit cap in ParseSide() also relies on it having no more than five digits.
constexpr int kMaxSide = 16384;

// Plain decimal digits, at most 5 of them (anything longer exceeds kMaxSide anyway).
bool ParseSide(const std::string& text, int& value) {
    // "x640" leaves an empty width, which is refused here. Five digits reach 99999 at most, so the
    // sum below cannot overflow an int. Leading zeros count towards the length: "00064" is 64, but
    // "000064" is refused.
    if (text.empty() || text.size() > 5)
        return false;
    int v = 0;
    for (char c : text) {
        // Signs, blanks and a second 'x' all end here: "1024x640x2" fails on its height, "640x2".
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > kMaxSide)
        return false;
    value = v;
    return true;
}
} // namespace

// Splits at the first lowercase 'x': in "1024x640" it is at index 4, giving "1024" and "640". With
// "1024x" the second substr starts at the end of the text and gives an empty string, which
// ParseSide() refuses. The outputs are written only when both sides are good, so a failed call
// leaves them unchanged.
bool OruGalleryOptions::ParseSize(const std::string& text, int& width, int& height) {
    size_t x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !ParseSide(text.substr(0, x), w) ||
        !ParseSide(text.substr(x + 1), h))
        return false;
    width = w;
    height = h;
    return true;
}

// The default size and the exit statuses repeat the initialisers and the Exit enum in the header;
// keep them in step.
const char* OruGalleryOptions::Usage() {
    return "usage: oruview-gallery [--page NAME] [--size WxH] [--screenshot DIR]\n"
           "                       [--record FILE | --replay FILE] [--headless] [--input FILE]\n"
           "                       [--list-pages] [--print-geometry] [--watch] [--help]\n"
           "  --list-pages      print the page names and exit\n"
           "  --page NAME       open this page (with --screenshot: only this page)\n"
           "  --size WxH        size of the viewer, 1 to 16384 each (default 1024x640)\n"
           "  --screenshot DIR  no window: write DIR/<page>.png for every page and exit\n"
           "  --record FILE     record the session into FILE\n"
           "  --replay FILE     replay the session recorded in FILE\n"
           "  --headless        with --page: no window; play --input, replay --replay, exit\n"
           "  --input FILE      with --headless: user input to play, one step a line (below)\n"
           "  --print-geometry  print \"viewer-geometry X Y WIDTH HEIGHT\" once the window shows\n"
           "  --watch           print the view watcher's JSON transactions as the user acts\n"
           "  --help            print this help and exit\n"
           "\n"
           "Input steps (positions in viewer pixels; blank lines and lines starting with # are\n"
           "skipped):\n"
           "  move X Y    click X Y    rclick X Y    dclick X Y    drag X1 Y1 X2 Y2\n"
           "  wheel X Y NOTCHES    key down|up|left|right|tab|enter|CHARACTER    leave\n"
           "  wait MILLISECONDS\n"
           "\n"
           "Without --screenshot or --headless the gallery opens a window, which needs a display.\n"
           "Record and input files must be regular files (record: 256 MiB at most, input: 16 "
           "MiB).\n"
           "\n"
           "Exit status:\n"
           "  0  done\n"
           "  1  a screenshot, the record or the output could not be written or closed, or a\n"
           "     page left views alive\n"
           "  2  bad command line: unknown option, bad value, unknown page, option not available\n"
           "  3  a file given cannot be used: missing, unreadable, a directory, a device or a\n"
           "     pipe, too large, not a record, or a bad input line\n"
           "  4  the replay ran what it could, but entries of the record were refused\n"
           "  5  a window was asked for, but there is no display\n";
}

bool OruGalleryOptions::Parse(int argc, char** argv, OruGalleryOptions& options,
                              std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // Takes the following argument and advances i, so the loop does not read it again as an
        // option. It is taken as it stands, even with leading dashes: "--page --help" asks for a
        // page named "--help". An empty argument counts as missing, because the checks after the
        // loop read an empty string as "not given".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (!std::strcmp(arg, "--list-pages")) {
            options.listPages = true;
        } else if (!std::strcmp(arg, "--watch")) {
            options.watch = true;
        } else if (!std::strcmp(arg, "--headless")) {
            options.headless = true;
        } else if (!std::strcmp(arg, "--print-geometry")) {
            options.printGeometry = true;
        } else if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) {
            // Options that store their value unchanged share one branch: the chain picks the field
            // to fill, and null passes the argument on to the tests below. A repeated option
            // overwrites the earlier value.
            options.help = true;
        } else if (std::string* text = !std::strcmp(arg, "--page")         ? &options.page
                                       : !std::strcmp(arg, "--screenshot") ? &options.screenshotDir
                                       : !std::strcmp(arg, "--record")     ? &options.recordFile
                                       : !std::strcmp(arg, "--replay")     ? &options.replayFile
                                       : !std::strcmp(arg, "--input")      ? &options.inputFile
                                                                           : nullptr) {
            if (!value(*text))
                return false;
        } else if (!std::strcmp(arg, "--size")) {
            std::string size;
            if (!value(size))
                return false;
            // The text is kept in a local so that the message can quote it; a refused size leaves
            // the width and height as they were.
            if (!ParseSize(size, options.width, options.height)) {
                error = "--size wants WxH with both from 1 to 16384, for instance 1024x640, not " +
                        OruRecordFile::Quote(size);
                return false;
            }
        } else {
            error = "unknown option " + OruRecordFile::Quote(arg);
            return false;
        }
    }
    // Running these checks after the loop makes the order of options irrelevant. They also come
    // before the caller acts on --help or --list-pages, so a bad combination is reported even when
    // one of those is present.
    if (options.headless && (options.page.empty() || !options.screenshotDir.empty())) {
        error = "--headless wants one --page and no --screenshot";
        return false;
    }
    if (!options.inputFile.empty() && !options.headless) {
        error = "--input goes with --headless";
        return false;
    }
    if (options.watch && !options.screenshotDir.empty()) {
        error = "--watch goes with a window or --headless, not with --screenshot";
        return false;
    }
    // Capture and replay both run on the one record that OruRecord::GetMain() returns.
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}
