// Compares a screenshot with its golden image: a pixel differs when one of its channels is off by
// more than the tolerance; the images match when they have the same size and no more than the
// given fraction of their pixels differ. The diff image shows differing pixels in red over a
// faded copy of the expected image.
#pragma once

#include <QImage>
#include <QString>

class OruGoldenComparison {
public:
    struct Limits {
        int tolerance = 8;          // per channel, 0..255
        double maxFraction = 0.002; // of all pixels
    };

    OruGoldenComparison(const QImage& expected, const QImage& actual, Limits limits);

    bool Matches() const { return _matches; }
    long GetDifferingPixels() const { return _differing; }
    double GetDifferingFraction() const;
    int GetLargestChannelDifference() const { return _largest; }
    const QImage& GetDiffImage() const { return _diff; }
    // One line saying how the images compare.
    QString Describe() const;

private:
    Limits _limits;
    bool _sameSize = false;
    bool _matches = false;
    long _differing = 0;
    long _total = 0;
    int _largest = 0;
    QSize _expectedSize, _actualSize;
    QImage _diff;
};
