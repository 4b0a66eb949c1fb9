/*
 * Moves a cursor through the tree by special keys and opens, closes or activates the node under
 * it. Press maps the key to an action and works with 0-based line indexes counted over the whole
 * shown tree, not just the window. Show scrolls such an index into the window and returns its
 * node; Select also makes that node the cursor and passes it to the view's input object. The view
 * holds lines for its window only, so a scroll must be followed by an update before a line is
 * read.
 */
#include "OruTreeKeyboard.h"

#include "OruHostCodes.h"
#include "OruKeybdEvent.h"
#include "OruTreeView.h"
#include "OruTreeViewInput.h"

#include <algorithm>
#include <cmath>

OruTreeKeyboard::Action OruTreeKeyboard::ForKey(unsigned keyCode) {
    switch (keyCode) {
    case OruKey::Up:
        return LineUp;
    case OruKey::Down:
        return LineDown;
    case OruKey::PageUp:
        return PageUp;
    case OruKey::PageDown:
        return PageDown;
    case OruKey::Home:
        return First;
    case OruKey::End:
        return Last;
    case OruKey::Left:
        return Left;
    case OruKey::Right:
        return Right;
    case OruKey::Enter:
        return Activate;
    default:
        return Nothing;
    }
}

OruBaseUnknown_var OruTreeKeyboard::GetCursor() const { return OruBaseUnknown_var(_cursor.Get()); }

bool OruTreeKeyboard::Press(const OruKeybdEvent& event) {
    const Action action = ForKey(event.GetKeyCode());
    if (action == Nothing || event.GetKeyCodeType() != OruKeyCodeType::Special)
        return false;
    // The virtual height and the lines are read below, so they are brought up to date first.
    _view.OruViewBase::Update();
    const int total = TotalLines();
    // An empty tree still consumes the key.
    if (total <= 0)
        return true;
    const int index = CursorIndex();
    const int page = PageLines();
    switch (action) {
    case LineUp:
        Select(index < 0 ? 0 : index - 1);
        break;
    case LineDown:
        Select(index + 1);
        break;
    case PageUp:
        Select(index < 0 ? 0 : index - page);
        break;
    case PageDown:
        Select(index < 0 ? page - 1 : index + page);
        break;
    case First:
        Select(0);
        break;
    case Last:
        Select(total - 1);
        break;
    case Left:
    case Right:
    case Activate: {
        // With nothing to act on, Left, Right and Enter just select the first line.
        if (index < 0) {
            Select(0);
            break;
        }
        const OruBaseUnknown_var node = Show(index);
        if (!node)
            break;
        if (action == Left)
            Close(node, index);
        else if (action == Right)
            Open(node, index);
        else
            _view._input->ActivateNode(node);
        break;
    }
    case Nothing:
        break;
    }
    return true;
}

// Lines ------------------------------------------------------------------------------------------

int OruTreeKeyboard::TotalLines() const {
    // The virtual height holds one line more than the tree shows.
    return static_cast<int>(std::lround(_view.GetVirtualHeight() / _view._rowHeight)) - 1;
}

int OruTreeKeyboard::PageLines() {
    float x = 0, y = 0, w = 0, h = 0;
    _view.GetContentArea(x, y, w, h);
    // At least one line, so the page keys still move in a window lower than a row.
    return std::max(1, static_cast<int>(h / _view._rowHeight));
}

int OruTreeKeyboard::IndexOf(const OruBaseUnknown_var& node) {
    if (!node)
        return -1;
    const int line = _view.FindLine(node.Get());
    if (line >= 0)
        return static_cast<int>(_view.GetScrollY() / _view._rowHeight) + line;
    // Off the window: counted from the root through the expanded nodes.
    OruBaseUnknown* root = _view._root ? _view._root->GetLeaf() : nullptr;
    if (!root)
        return -1;
    int index = 0;
    bool found = false;
    _view.IndexInTree(index, OruBaseUnknown_var(root), node, found, 0);
    // A hidden root has no line, so its index 0 becomes -1 and counts as not found.
    index -= _view.RootLineOffset();
    return found && index >= 0 ? index : -1;
}

int OruTreeKeyboard::CursorIndex() {
    const int index = IndexOf(GetCursor());
    if (index >= 0)
        return index;
    // No cursor yet, or its node is no longer shown: the first selected line of the window.
    OruIViewController_var controller = _view.GetController();
    for (int line = 0; controller && line < _view.GetLineCount(); ++line)
        if (controller->IsSelected(_view.GetLine(line)->node))
            return IndexOf(_view.GetLine(line)->node);
    return -1;
}

OruBaseUnknown_var OruTreeKeyboard::Show(int index) {
    const float rowHeight = _view._rowHeight;
    const int first = static_cast<int>(_view.GetScrollY() / rowHeight);
    const int page = PageLines();
    if (index < first)
        _view.SetScrollY(static_cast<float>(index) * rowHeight, 0);
    else if (index >= first + page)
        _view.SetScrollY(static_cast<float>(index - page + 1) * rowHeight, 0);
    _view.OruViewBase::Update();
    // The scroll position is read again because the range may have limited the one just set.
    const OruTreeViewLine* line =
        _view.GetLine(index - static_cast<int>(_view.GetScrollY() / rowHeight));
    return line ? line->node : OruBaseUnknown_var();
}

void OruTreeKeyboard::Select(int index) {
    // Needs at least one line, which Press has checked; std::clamp must not get an upper bound
    // below the lower one.
    index = std::clamp(index, 0, TotalLines() - 1);
    const OruBaseUnknown_var node = Show(index);
    if (!node)
        return;
    SetCursor(node);
    _view._input->Select(node);
}

void OruTreeKeyboard::Open(const OruBaseUnknown_var& node, int index) {
    const OruTreeViewLine* line = _view.GetLine(_view.FindLine(node.Get()));
    if (!line || line->expander == 0)
        return;
    if (!_view.IsExpanded(node)) {
        _view._input->ExpandNode(node);
        return;
    }
    // Open already: to the first child, the line below when it is deeper.
    const OruBaseUnknown_var next = Show(index + 1);
    // Show may have rebuilt the lines, so both are looked up afresh and the earlier line pointer
    // is no longer used.
    const OruTreeViewLine* below = next ? _view.GetLine(_view.FindLine(next.Get())) : nullptr;
    const OruTreeViewLine* again = _view.GetLine(_view.FindLine(node.Get()));
    // If the line below is not a child, the view scrolls back to the node and the cursor stays.
    if (below && again && below->depth > again->depth)
        Select(index + 1);
    else
        Show(index);
}

void OruTreeKeyboard::Close(const OruBaseUnknown_var& node, int index) {
    const OruTreeViewLine* line = _view.GetLine(_view.FindLine(node.Get()));
    // An open node is closed first; on a closed node or a leaf the key goes to the parent.
    if (line && line->expander != 0 && _view.IsExpanded(node)) {
        _view._input->CollapseNode(node);
        return;
    }
    const int parent = IndexOf(_view.GetParent(node));
    if (parent >= 0 && parent != index)
        Select(parent);
}
