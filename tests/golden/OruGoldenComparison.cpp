/*
 * Does the whole comparison once, in the constructor, and stores the counts, the verdict and the
 * diff image for the accessors to report. Images of different size are not compared pixel by
 * pixel: the constructor returns early, which leaves the verdict false and the diff image null.
 */
#include "OruGoldenComparison.h"

#include <algorithm>
#include <cstdlib>

OruGoldenComparison::OruGoldenComparison(const QImage& expected, const QImage& actual,
                                         Limits limits)
    : _limits(limits), _expectedSize(expected.size()), _actualSize(actual.size()) {
    // Two null images have equal sizes too, so the null check is what keeps them from matching.
    _sameSize = !expected.isNull() && expected.size() == actual.size();
    if (!_sameSize)
        return;
    // In this format each pixel is one QRgb, which the casts of the scan lines below rely on.
    QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    _diff = QImage(e.size(), QImage::Format_ARGB32);
    _total = static_cast<long>(e.width()) * e.height();
    for (int y = 0; y < e.height(); ++y) {
        auto* er = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        auto* ar = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        auto* dr = reinterpret_cast<QRgb*>(_diff.scanLine(y));
        for (int x = 0; x < e.width(); ++x) {
            int d = std::max(
                {std::abs(qRed(er[x]) - qRed(ar[x])), std::abs(qGreen(er[x]) - qGreen(ar[x])),
                 std::abs(qBlue(er[x]) - qBlue(ar[x])), std::abs(qAlpha(er[x]) - qAlpha(ar[x]))});
            _largest = std::max(_largest, d);
            // A difference equal to the tolerance still passes: with 8, a channel off by 8 is
            // accepted and one off by 9 is not.
            if (d > _limits.tolerance) {
                ++_differing;
                dr[x] = qRgb(255, 0, 0);
            } else {
                // Halving the grey and adding 128 keeps it within 128..255, so black becomes 128
                // and white 255, and no matching pixel can look red.
                int grey = 128 + qGray(er[x]) / 2;
                dr[x] = qRgb(grey, grey, grey);
            }
        }
    }
    // Has to follow the loop, which fills the count. At a limit of 0.01, 100 of 10000 pixels match
    // and 101 do not.
    _matches = GetDifferingFraction() <= _limits.maxFraction;
}

double OruGoldenComparison::GetDifferingFraction() const {
    // With nothing compared the fraction is 1.0, which also avoids dividing by zero.
    return _total > 0 ? static_cast<double>(_differing) / static_cast<double>(_total) : 1.0;
}

QString OruGoldenComparison::Describe() const {
    if (!_sameSize)
        return QString("the sizes differ: expected %1x%2, got %3x%4")
            .arg(_expectedSize.width())
            .arg(_expectedSize.height())
            .arg(_actualSize.width())
            .arg(_actualSize.height());
    // Each arg call fills the lowest marker still open, so the calls must stay in the order of the
    // numbers.
    return QString("%1 of %2 pixels (%3%) differ by more than %4 per channel (allowed: %5%), "
                   "largest difference %6")
        .arg(_differing)
        .arg(_total)
        .arg(100.0 * GetDifferingFraction(), 0, 'f', 3)
        .arg(_limits.tolerance)
        .arg(100.0 * _limits.maxFraction, 0, 'f', 3)
        .arg(_largest);
}
