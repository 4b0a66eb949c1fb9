#include "OruPrimitivesModel.h"

ORU_IMPLEMENT_CLASS(OruPrimitivesModel, OruViewModel, "OruGallery");

OruPrimitivesModel::OruPrimitivesModel() {
    struct Tile {
        OruPrimitivesTile::Kind kind;
        const char *name, *caption, *icon, *tooltip;
    };
    const Tile tiles[] = {
        {OruPrimitivesTile::Labels, "labels", "Labels", "I_Folder",
         "Framed, selected and pressed labels with icons"},
        {OruPrimitivesTile::Buttons, "buttons", "Buttons", "I_Part",
         "A raised and a pressed button"},
        {OruPrimitivesTile::Arrows, "arrows", "Arrows", "I_TreePlus",
         "Arrows left, right, up, down"},
        {OruPrimitivesTile::Rectangles, "rectangles", "Rectangles", "I_Assembly",
         "Filled rectangles and their outlines"},
        {OruPrimitivesTile::Outlines, "outlines", "Outlines", "I_Document",
         "Double-click to switch anti-aliased outlines on or off"},
        {OruPrimitivesTile::Lines, "lines", "Lines", "I_TreeMoins", "Polylines"},
        {OruPrimitivesTile::Polygons, "polygons", "Polygons", "I_Part", "Filled polygons"},
        {OruPrimitivesTile::Texts, "texts", "Cropped texts", "I_File_txt",
         "Texts cropped to a number of characters and to a width"},
        {OruPrimitivesTile::Images, "images", "Images", "I_OruViewDefault",
         "An image as it is, colourised and inverted"},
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

void OruPrimitivesModel::Mutate(unsigned seed) {
    _variant = seed;
    _antiAliased = (seed & 1u) != 0;
    Update();
}

void OruPrimitivesModel::ToggleAntiAliasing() {
    _antiAliased = !_antiAliased;
    Update();
}
