// The gallery's command line.
#pragma once

#include <string>

struct OruGalleryOptions {
    bool listPages = false;
    bool watch = false;
    bool printGeometry = false; // prints the viewer's screen rectangle once shown (tests use it)
    bool help = false;
    std::string page;
    std::string screenshotDir;
    std::string recordFile;
    std::string replayFile;
    int width = 1024;
    int height = 640;

    // Fills options from argv; false with a message in error for bad usage.
    static bool Parse(int argc, char** argv, OruGalleryOptions& options, std::string& error);
    static const char* Usage();
};
