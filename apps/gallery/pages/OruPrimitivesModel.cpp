/*
 * Builds the list of tiles once, in the constructor, and holds the two values that a mutation
 * changes. Mutate and ToggleAntiAliasing write their values first and call Update() last, so
 * whoever reacts to the update reads the new state.
 */
#include "OruPrimitivesModel.h"

ORU_IMPLEMENT_CLASS(OruPrimitivesModel, OruViewModel, "OruGallery");

OruPrimitivesModel::OruPrimitivesModel() {
    struct Tile {
        OruPrimitivesTile::Kind kind;
        const char *name, *caption, *icon, *tooltip;
    };
    // The order here sets each tile's index and so its place in the view's grid, filled row by
    // row. Names are the keys of FindTile and of recorded sessions: they must be unique, and
    // renaming one breaks the replay of older records.
    const Tile tiles[] = {
        {OruPrimitivesTile::Labels, "labels", "Labels", "I_Folder",
         "Labels with icons: hovered, selected, pressed"},
        {OruPrimitivesTile::Buttons, "buttons", "Buttons", "I_Part",
         "Push sinks while held; Toggle flips per click"},
        {OruPrimitivesTile::Arrows, "arrows", "Arrows", "I_TreePlus",
         "Arrows left, right, up, down: mirror images"},
        {OruPrimitivesTile::Rectangles, "rectangles", "Rectangles", "I_Assembly",
         "Filled rectangles in three shades, outlines"},
        {OruPrimitivesTile::Outlines, "outlines", "Outlines", "I_Document",
         "Nested outlines; double-click: anti-aliasing"},
        {OruPrimitivesTile::Lines, "lines", "Lines", "I_TreeMoins",
         "Polylines: a sine wave and a zigzag"},
        {OruPrimitivesTile::Polygons, "polygons", "Polygons", "I_Part",
         "Filled polygons: a star and a hexagon"},
        {OruPrimitivesTile::Texts, "texts", "Cropped texts", "I_File_txt",
         "Cropped to a count of characters, to widths"},
        {OruPrimitivesTile::Images, "images", "Images", "I_OruViewDefault",
         "One image as it is, colourised and inverted"},
    };
    for (const Tile& t : tiles)
        _tiles.push_back(
            OruAdopt(new OruPrimitivesTile(t.kind, t.name, t.caption, t.icon, t.tooltip)));
}

OruPrimitivesTile* OruPrimitivesModel::GetTile(int index) const {
    if (index < 0 || index >= GetTileCount())
        return nullptr;
    return _tiles[static_cast<size_t>(index)];
}

OruPrimitivesTile* OruPrimitivesModel::FindTile(const OruString& name) const {
    for (const auto& tile : _tiles)
        if (tile->GetName() == name)
            return tile;
    return nullptr;
}

// The state follows from seed alone, not from the previous state: 3 gives variant 3 with
// anti-aliasing on, 4 gives variant 4 with it off.
void OruPrimitivesModel::Mutate(unsigned seed) {
    _variant = seed;
    _antiAliased = (seed & 1u) != 0;
    Update();
}

void OruPrimitivesModel::ToggleAntiAliasing() {
    _antiAliased = !_antiAliased;
    Update();
}
