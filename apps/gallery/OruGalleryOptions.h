// The gallery's command line: the options, their checks, and the exit statuses.
#pragma once

#include <string>

struct OruGalleryOptions {
    // What the gallery's exit status means (the table is in Usage()).
    enum Exit {
        Done = 0,
        RunFailed = 1, // a screenshot, the record or the output could not be written
        BadUsage = 2,  // unknown option, bad value, unknown page, option not available
        BadFile = 3,   // a file given cannot be used: missing, a directory, a device, too large
        EntriesRefused = 4, // the replay ran, but some of the record's entries were refused
        NoDisplay = 5,      // a window was asked for and there is no display
    };

    bool listPages = false;
    bool watch = false;
    bool printGeometry = false; // prints the viewer's screen rectangle once shown (tests use it)
    bool help = false;
    bool headless = false; // plays --input and --replay on one page without a window, then exits
    std::string page;
    std::string screenshotDir;
    std::string recordFile;
    std::string replayFile;
    std::string inputFile;
    int width = 1024;
    int height = 640;

    // Fills options from argv; false with a one-line message in error for bad usage.
    static bool Parse(int argc, char** argv, OruGalleryOptions& options, std::string& error);
    // "WxH" with both between 1 and 16384 in plain decimal digits; false for anything else, so
    // that a number too large for an int is refused rather than wrapped around.
    static bool ParseSize(const std::string& text, int& width, int& height);
    static const char* Usage();
};
