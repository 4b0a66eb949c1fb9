/*
 * Holds the data of one overlay label: its path and object, the per-line lists of texts, icons,
 * heights and commands, and the placed box with its leader line's two ends. The code here is
 * construction, copying and moving, written out member by member. A new field therefore has to be
 * added to both constructors and to the move assignment; copy assignment follows by itself, as it
 * goes through them.
 */
#include "OruTextOverlayViewItem.h"

ORU_IMPLEMENT_CLASS(OruTextOverlayViewItem, OruBaseUnknown, ORUVIEW_FRAMEWORK);

// A new item starts centred with an empty box at the origin, until a layout places it.
OruTextOverlayViewItem::OruTextOverlayViewItem(OruPathElement* p)
    : path(p), hasCommand(0), placement(Centered), attachX(0), attachY(0), anchorX(0), anchorY(0),
      boxX(0), boxY(0), boxWidth(0), boxHeight(0) {}

OruTextOverlayViewItem::OruTextOverlayViewItem(const OruTextOverlayViewItem& other)
    : OruBaseUnknown(), path(other.path), icons(other.icons), lineHeights(other.lineHeights),
      labels(other.labels), commandNames(other.commandNames), commands(other.commands),
      hasCommand(other.hasCommand), object(other.object), placement(other.placement),
      attachX(other.attachX), attachY(other.attachY), anchorX(other.anchorX),
      anchorY(other.anchorY), boxX(other.boxX), boxY(other.boxY), boxWidth(other.boxWidth),
      boxHeight(other.boxHeight) {}

// The path is copied even here, so the item moved from still has it while its lists are given
// away.
OruTextOverlayViewItem::OruTextOverlayViewItem(OruTextOverlayViewItem&& other) noexcept
    : OruBaseUnknown(), path(other.path), icons(std::move(other.icons)),
      lineHeights(std::move(other.lineHeights)), labels(std::move(other.labels)),
      commandNames(std::move(other.commandNames)), commands(std::move(other.commands)),
      hasCommand(other.hasCommand), object(std::move(other.object)), placement(other.placement),
      attachX(other.attachX), attachY(other.attachY), anchorX(other.anchorX),
      anchorY(other.anchorY), boxX(other.boxX), boxY(other.boxY), boxWidth(other.boxWidth),
      boxHeight(other.boxHeight) {}

OruTextOverlayViewItem& OruTextOverlayViewItem::operator=(const OruTextOverlayViewItem& other) {
    if (this != &other) {
        // The copy is finished before anything in this item changes, so a copy that throws leaves
        // the item as it was.
        OruTextOverlayViewItem copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OruTextOverlayViewItem& OruTextOverlayViewItem::operator=(OruTextOverlayViewItem&& other) noexcept {
    // Moving a list onto itself could empty it, hence the early return.
    if (this == &other)
        return *this;
    path = other.path;
    icons = std::move(other.icons);
    lineHeights = std::move(other.lineHeights);
    labels = std::move(other.labels);
    commandNames = std::move(other.commandNames);
    commands = std::move(other.commands);
    hasCommand = other.hasCommand;
    object = std::move(other.object);
    placement = other.placement;
    attachX = other.attachX;
    attachY = other.attachY;
    anchorX = other.anchorX;
    anchorY = other.anchorY;
    boxX = other.boxX;
    boxY = other.boxY;
    boxWidth = other.boxWidth;
    boxHeight = other.boxHeight;
    return *this;
}
