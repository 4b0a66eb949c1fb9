// The gallery's command line.
#pragma once

#include <string>

struct OruGalleryOptions {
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

    // Fills options from argv; false with a message in error for bad usage.
    static bool Parse(int argc, char** argv, OruGalleryOptions& options, std::string& error);
    static const char* Usage();
};
