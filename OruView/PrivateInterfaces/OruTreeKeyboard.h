// What the keys do in a tree view: Up/Down move the selection one line, Page Up/Down a page of
// lines, Home/End to the first/last line, Left collapses an open node or goes to its parent, Right
// opens a closed node or goes to its first child, Enter activates. Each move goes through the
// controller and the recorder as a click on the line would, and scrolls the new line into view.
//
// The keys move from the cursor node: the node last selected by a click or a key, or, before
// any, the first line the controller says is selected. Line indexes here count every line of the
// expanded tree from the first one shown (0), not only the lines of the window.
#pragma once

#include "OruBaseUnknown.h"
#include "OruBaseUnknown_WR.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruKeybdEvent;
class OruTreeView;

class ORUVIEW_API OruTreeKeyboard {
public:
    enum Action { Nothing, LineUp, LineDown, PageUp, PageDown, First, Last, Left, Right, Activate };
    // keyCode as the host's keyboard event carries it (OruHostCodes.h).
    static Action ForKey(unsigned keyCode);

    explicit OruTreeKeyboard(OruTreeView& view) : _view(view) {}
    // True when the key press was the tree's (it is then done); false leaves it to the host.
    bool Press(const OruKeybdEvent& event);
    // The node the next key moves from.
    void SetCursor(const OruBaseUnknown_var& node) { _cursor = node.Get(); }
    OruBaseUnknown_var GetCursor() const;

private:
    // The cursor's line index, or -1 without a cursor shown in the tree.
    int CursorIndex();
    int IndexOf(const OruBaseUnknown_var& node);
    // Lines of the whole expanded tree, and lines that fit in the content area.
    int TotalLines() const;
    int PageLines();
    // Scrolls index into view and gives the node of that line (empty outside the tree).
    OruBaseUnknown_var Show(int index);
    void Select(int index);
    void Open(const OruBaseUnknown_var& node, int index);
    void Close(const OruBaseUnknown_var& node, int index);

    OruTreeView& _view;
    OruBaseUnknown_WR _cursor;
};
