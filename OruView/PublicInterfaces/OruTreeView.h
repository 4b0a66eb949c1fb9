// The tree view: the hierarchy of an OruITreeViewModel below a root object, one line per visible
// node with an expander, an icon and a label, and connector lines between parents and children.
// It keeps no copy of the tree, only the set of expanded nodes: every update walks the model from
// the root through the expanded nodes, building the lines that fall in the window and counting
// the whole expanded tree for the scroll range.
//
// Selection, activation and hover are the controller's (OruIViewController); expansion goes to
// OruITreeViewController when the controller answers it, else the view expands itself. Dragging
// pans the content, with the range modifier (Shift) it zooms the text.
//
// Coordinates are view-local pixels (x to the right, y downwards); line indexes count from 0, the
// first visible line. Depth limit: nodes of depth 255 are shown but never opened.
#pragma once

#include "OruGraphicAttributeSet.h"
#include "OruITreeViewModel.h"
#include "OruListValOruTreeViewLine.h"
#include "OruPathElement.h"
#include "OruScrollableView.h"
#include "OruTreeViewNodes.h"
#include "OruUnicodeString.h"
#include "OruVar.h"
#include "OruViewExport.h"

#include <memory>

class OruDynHashTable;
class OruGraphicWindow;
class OruTreeChildrenCache;
class OruTreeGeometry;
class OruTreeHiddenAncestors;
class OruTreeKeyboard;
class OruTreeViewInput;
class OruTreeViewPainter;

class ORUVIEW_API OruTreeView : public OruScrollableView, public OruTreeViewNodes {
    ORU_DECLARE_CLASS(OruTreeView)
public:
    // View style bits of the tree (2 and 0x800000 are the scrollable view's, 0x80 the base's).
    static constexpr int StyleNoDragPanZoom = 0x04;
    static constexpr int StyleExpandersOnly = 0x08; // no connector lines
    static constexpr int StyleCompactRows = 0x10;
    static constexpr int StyleRootHidden = 0x20;
    static constexpr int StyleNoLabelSettings = 0x40; // labels are not cropped
    static constexpr int StyleColorFillsLabel = 0x100;
    // Node style bits (OruITreeViewModel::GetStyle).
    static constexpr int NodeVeiled = 0x01;
    static constexpr int NodeActive = 0x02;
    static constexpr int NodeUnderlined = 0x04;
    static constexpr int NodePartial = 0x08;
    // The deepest node depth; such nodes are never opened.
    static constexpr int MaxDepth = 255;

    // A point of a line for GetPosition.
    enum Decoration {
        Line = 0,           // the indented origin
        Icon = 1,           // the icon's top-left corner
        Expander = 2,       // the expander cell's top-left corner (the indented origin)
        ExpanderCenter = 3, // the centre of the expander cell
        ExpanderBottom = 4, // the bottom of the expander column
        IconCenter = 5,     // the icon's left edge at mid-row
    };

    OruTreeView(OruCommand* father, const char* name, int style = 0);

    // Virtual operations added, in slot order --------------------------------------------------
    // The label box of line (0-based); highlight is 1 in the highlight pass.
    virtual void DrawNodeText(int line, int highlight);
    // The walk of node at depth and its expanded descendants (see the class comment).
    virtual void Update(int& line, int depth, float& width, const OruBaseUnknown_var& node,
                        const OruITreeViewModel_var& model);
    // Text height, row height, expander images and width, leaf size.
    virtual void UpdateDimensions();
    virtual void UpdateColors();
    // The point of line at depth; the second form takes the line's own depth and leaves x and y
    // untouched for a line that does not exist.
    virtual void GetPosition(int line, int depth, float& x, float& y, Decoration decoration);
    virtual void GetPosition(int line, float& x, float& y, Decoration decoration);
    using OruScrollableView::GetPosition;
    using OruScrollableView::Update;

    // Root and expansion ------------------------------------------------------------------------
    // The root path (one reference kept); its leaf is the tree's root node. Null for none.
    void SetRoot(OruPathElement* path);
    OruPathElement* GetRoot() const { return _root; }
    // Expanding a node that has a line scrolls it and its first children into view.
    void Expand(const OruBaseUnknown_var& node) override;
    void Collapse(const OruBaseUnknown_var& node) override;
    void CollapseAll();
    // Collapses node and every node below it in the model.
    void CollapseBranch(const OruBaseUnknown_var& node);
    int IsExpanded(const OruBaseUnknown_var& node) override;
    // Expands the ancestors of node and scrolls it to the middle of the view. E_FAIL for a null
    // node, without root path or model, or when node is not found below the root.
    HRESULT MakeVisibleGraph(const OruBaseUnknown_var& node);
    // The parent of a node on a line or above the window; empty otherwise.
    OruBaseUnknown_var GetParent(const OruBaseUnknown_var& node) override;
    // 1: the model's answers are kept until switched off (as during a scroll).
    void SetChildrenCache(int on);

    // What the last update built ------------------------------------------------------------
    int GetLineCount() const { return _lines.Size(); }
    // Line index from 0; null outside.
    const OruTreeViewLine* GetLine(int line) const;
    float GetRowHeight() const { return _rowHeight; }
    float GetTextHeight() const { return _textHeight; }
    float GetExpanderWidth() const { return _expanderWidth; }
    float GetIconScale() const { return _iconScale; }
    float GetTouchFactor() const { return _touchFactor; }
    int GetLeafSize() const { return _leafSize; }

    // Host hooks ---------------------------------------------------------------------------------
    // Sets the drill selector of the viewer dialog that owns the view's viewer.
    void ChangeDrillSelection(const int& mode);

    // Record ids ----------------------------------------------------------------------------------
    // The path of names of path ("Top/Assembly/Bolt#2"); empty without path or tree model.
    static OruUnicodeString PathElement2String(const OruBaseUnknown_var& model,
                                               OruPathElement* path);
    // The path that id names below rootPath (a new one, for the caller), or null.
    static OruPathElement* String2PathElement(const OruBaseUnknown_var& model,
                                              OruPathElement* rootPath, const OruUnicodeString& id);

    // Overrides ----------------------------------------------------------------------------------
    // From the top of the root path down to object; null for a node the tree does not show.
    OruPathElement* CreateObjectPath(const OruBaseUnknown_var& object) override;
    using OruScrollableView::CreateObjectPath;
    void OnClick(float x, float y) override;
    void OnDoubleClick(float x, float y) override;
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    void OnMoveOver(float x, float y) override;
    void OnLeave() override;
    // Up/Down, Page Up/Down, Home/End, Left/Right and Enter move, open, close and activate as
    // OruTreeKeyboard says; other keys are left unhandled for the host.
    HRESULT OnKeyboardAction(const OruKeybdEvent& event, unsigned& handled) override;
    // E_NOTIMPL while the view follows its window's device events (the wheel is handled there).
    HRESULT OnDeviceAction(OruNotification* notification, unsigned& handled) override;
    void UpdateState() override;
    void CleanupState() override;
    // Only the node region of a line gives an object.
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    HRESULT Replay(const char* event, const OruBaseUnknown_var& object) override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& object) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;
    OruUnicodeString GetTooltip() override;
    void SetViewer(OruVizViewer* viewer) override;
    void PaintForHighlight() override;
    void Paint() override;
    void PaintForPick() override;
    void OnAfterResized() override;
    void OnScroll() override;
    void OnScrollStart() override;
    void OnScrollStop() override;
    void OnModelChange() override;

protected:
    ~OruTreeView() override;
    // The node under (x, y) with the region: onExpander on an expander cell, onIndent in the
    // connector area (node empty there or not). E_FAIL outside the lines or without a node.
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& node, int& onExpander,
                            int& onIndent);
    LeafSizeTarget* GetLeafSizeTarget() override;

private:
    friend class OruTreeKeyboard;
    friend class OruTreeViewInput;
    friend class OruTreeViewPainter;
    class LineMeasurer;
    class LeafSize;

    OruITreeViewModel_var TreeModel() const;
    // The line index of node (by identity), or -1.
    int FindLine(OruBaseUnknown* node) const;
    int RootLineOffset() const;
    OruTreeGeometry Geometry();
    void ExpansionChanged();
    bool ExpandBranch(const OruBaseUnknown_var& from, const OruBaseUnknown_var& target, int depth);
    void IndexInTree(int& index, const OruBaseUnknown_var& node, const OruBaseUnknown_var& target,
                     bool& found, int depth);
    void FollowDeviceEvents(OruVizViewer* viewer);
    void OnDevice(OruNotification* notification);
    void FollowModel();
    // The selection's look follows whether the tree takes the keys.
    void FollowFocus();

    OruListValOruTreeViewLine _lines;
    std::unique_ptr<OruTreeHiddenAncestors> _hidden;
    OruPathElement* _root = nullptr;
    std::unique_ptr<OruDynHashTable> _expandedSet;
    std::unique_ptr<OruTreeChildrenCache> _childrenCache;
    std::unique_ptr<OruTreeViewPainter> _painter;
    std::unique_ptr<OruTreeViewInput> _input;
    std::unique_ptr<OruTreeKeyboard> _keyboard;
    std::unique_ptr<LeafSize> _leafSizeTarget;
    float _lastScrollY = 0; // the vertical scroll position OnScroll saw last
    float _rowHeight = 1, _textHeight = 1, _labelTextSize = 1, _expanderWidth = 1;
    int _leafSize = 0; // characters, -1 no limit; 0 until the first sizing with style 0x80
    float _iconScale = 1, _touchFactor = 1;
    int _settingsCallbackId = 0;
    int _lastHeight = 0;
    int _deviceCallbackId = 0;
    OruVar<OruGraphicWindow> _deviceWindow;
    int _modelUpdateCallbackId = 0;
    OruBaseUnknown_WR _followedModel;
};

using OruTreeView_var = OruVar<OruTreeView>;
