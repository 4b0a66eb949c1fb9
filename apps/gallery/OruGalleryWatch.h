// The gallery's --watch: as the user acts, prints on standard output the view watcher's pending
// JSON transactions (one array a line): an "add" for every list and tree view of the shown page
// when it appears, a "change" of "columns" when a view's columns change (a column hidden, shown
// or moved), and, one object a line, each selection change that a view's controller logged for a
// view in the widget toolkit ({"property", "stack", "value", "watchable"}).
#pragma once

#include <cstdio>
#include <map>
#include <string>

class OruCommand;

class OruGalleryWatch {
public:
    explicit OruGalleryWatch(std::FILE* out) : _out(out) {}

    // Logs what changed under root since the last tick and prints what is pending; false when
    // the output cannot be written.
    bool Tick(OruCommand* root);

private:
    void Visit(OruCommand* command);

    std::FILE* _out;
    std::map<std::string, std::string> _columns; // by the watcher's id of each view
};
