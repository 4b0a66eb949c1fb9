#include "OruGalleryOptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// "WxH" with both between 1 and 16384.
bool ParseSize(const char* text, int& width, int& height) {
    int w = 0, h = 0;
    char tail = 0;
    if (std::sscanf(text, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 16384 ||
        h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}
} // namespace

const char* OruGalleryOptions::Usage() {
    return "usage: oruview-gallery [--page NAME] [--size WxH] [--screenshot DIR]\n"
           "                       [--record FILE | --replay FILE] [--headless] [--input FILE]\n"
           "                       [--list-pages] [--watch]\n"
           "  --list-pages      print the page names and exit\n"
           "  --page NAME       open this page (with --screenshot: only this page)\n"
           "  --size WxH        size of the viewer (default 1024x640)\n"
           "  --screenshot DIR  headless: write DIR/<page>.png for every page and exit\n"
           "  --record FILE     record the session into FILE\n"
           "  --replay FILE     replay the session recorded in FILE\n"
           "  --headless        with --page: no window; play --input, replay --replay, exit\n"
           "  --input FILE      with --headless: user input to play (see OruGalleryInput.h)\n"
           "  --watch           print the view watcher's JSON\n"
           "  --print-geometry  print the viewer's screen rectangle once shown\n";
}

bool OruGalleryOptions::Parse(int argc, char** argv, OruGalleryOptions& options,
                              std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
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
            if (!ParseSize(size.c_str(), options.width, options.height)) {
                error = "--size wants WxH, for instance 1024x640, not \"" + size + "\"";
                return false;
            }
        } else {
            error = std::string("unknown option \"") + arg + "\"";
            return false;
        }
    }
    if (options.headless && (options.page.empty() || !options.screenshotDir.empty())) {
        error = "--headless wants one --page and no --screenshot";
        return false;
    }
    if (!options.inputFile.empty() && !options.headless) {
        error = "--input goes with --headless";
        return false;
    }
    if (!options.recordFile.empty() && !options.replayFile.empty()) {
        error = "--record and --replay cannot be used together";
        return false;
    }
    return true;
}
