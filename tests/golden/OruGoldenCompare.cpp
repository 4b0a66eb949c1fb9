// oruview-golden-compare EXPECTED.png ACTUAL.png [--tolerance N] [--max-fraction F] [--diff FILE]
// Exit 0 when the screenshot matches its golden image, 1 when it does not (the diff image is
// written and both paths are printed), 2 for bad usage or an unreadable image.
#include "OruGoldenComparison.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Reads the arguments, loads both images, compares them and turns the result into an exit code.
// The reading of limits starts from the defaults in Limits, so an option left out keeps its
// default.
int main(int argc, char** argv) {
    const char* expectedPath = nullptr;
    const char* actualPath = nullptr;
    const char* diffPath = nullptr;
    OruGoldenComparison::Limits limits;
    for (int i = 1; i < argc; ++i) {
        // An option counts as one only when a value follows it. As the last argument it falls
        // through and is taken as a path.
        bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--tolerance") && more)
            limits.tolerance = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--max-fraction") && more)
            limits.maxFraction = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--diff") && more)
            diffPath = argv[++i];
        else if (!expectedPath)
            expectedPath = argv[i];
        else if (!actualPath)
            actualPath = argv[i];
        else
            expectedPath = nullptr, actualPath = nullptr, i = argc;
    }
    // This also catches a third path: the loop then clears both paths and ends, so too many
    // arguments lead to the usage text just as too few do.
    if (!expectedPath || !actualPath) {
        std::fprintf(stderr, "usage: oruview-golden-compare EXPECTED ACTUAL [--tolerance N] "
                             "[--max-fraction F] [--diff FILE]\n");
        return 2;
    }
    QImage expected(QString::fromUtf8(expectedPath)), actual(QString::fromUtf8(actualPath));
    // The pairs hold pointers, so the images are checked in place and each stays with the path to
    // print.
    for (auto [image, path] : {std::pair{&expected, expectedPath}, std::pair{&actual, actualPath}})
        if (image->isNull()) {
            std::fprintf(stderr, "golden: cannot read the image %s\n", path);
            return 2;
        }
    OruGoldenComparison comparison(expected, actual, limits);
    std::string line = comparison.Describe().toStdString();
    if (comparison.Matches()) {
        std::printf("golden: %s matches (%s)\n", actualPath, line.c_str());
        return 0;
    }
    std::printf("golden: %s does not match %s: %s\n", actualPath, expectedPath, line.c_str());
    // The diff image is null when the sizes differ, and then no file is written. The message
    // appears only after a successful save.
    if (diffPath && !comparison.GetDiffImage().isNull() &&
        comparison.GetDiffImage().save(QString::fromUtf8(diffPath), "PNG"))
        std::printf("golden: actual image %s, differences in red in %s\n", actualPath, diffPath);
    std::printf("golden: if the change is intended, run tools/scripts/update-goldens.sh\n");
    return 1;
}
