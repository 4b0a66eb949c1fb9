#include "OruTreeViewLine.h"

// The handle counts its reference on copy and hands it over on move; the strings and numbers
// follow member by member.
OruTreeViewLine::OruTreeViewLine() = default;
OruTreeViewLine::OruTreeViewLine(const OruTreeViewLine& other) = default;
OruTreeViewLine::OruTreeViewLine(OruTreeViewLine&& other) noexcept = default;
OruTreeViewLine& OruTreeViewLine::operator=(const OruTreeViewLine& other) = default;
OruTreeViewLine& OruTreeViewLine::operator=(OruTreeViewLine&& other) noexcept = default;
OruTreeViewLine::~OruTreeViewLine() = default;

bool OruTreeViewLine::operator==(const OruTreeViewLine& other) const {
    return node == other.node && style == other.style && depth == other.depth &&
           lastChildOffset == other.lastChildOffset && iconName == other.iconName &&
           label == other.label;
}
