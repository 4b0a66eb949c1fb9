// The list view: the rows of a list model (OruIListViewModel) in the columns of a column model
// (OruIColumnModel), under a header line with one titled cell per visible column. Each cell shows
// an optional icon and a text cropped to the column's width on a background that alternates by row
// or follows the cell's style bits and the model's colours; the controller tells which cells are
// selected and pre-selected. The view keeps only the objects of the rows on screen (the window)
// and asks everything else of the model at each state update, so its cost does not grow with the
// number of rows.
//
// Pointer and keys: a click selects a cell and moves the keyboard cursor, a click on a header
// sorts on it (style 0x8000), a drag on a header separator resizes a column, a double click
// activates a cell or auto-sizes a column on a separator, a right click asks for a context menu,
// the arrows and tab move the cursor, enter or a character activates the cursor cell for editing.
//
// Coordinates are view-local pixels (x to the right, y downwards). Rows are model rows counted
// from 0 unless said otherwise; columns are named, or counted among the visible columns from 0.
#pragma once

#include "DRECT.h"
#include "OruIColumnModel.h"
#include "OruIListViewModel.h"
#include "OruListVal.h"
#include "OruNotification.h"
#include "OruScrollableView.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

#include <memory>
#include <vector>

class OruListViewLayout;
class OruListViewLooks;
struct OruListViewPassInterfaces;

ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruListViewSortDefinitionNotification)

class ORUVIEW_API OruListView : public OruScrollableView {
    ORU_DECLARE_CLASS(OruListView)
public:
    // Style bits read by the list.
    static constexpr int StyleHeaderToRightEdge = 0x2000; // also the vertical bar
    static constexpr int StyleHeadersWhenEmpty = 0x4000;  // also the horizontal bar
    static constexpr int StyleSortOnHeaderClick = 0x8000;
    static constexpr int StyleNoMoveReport = 0x10000;
    static constexpr int StyleAutoSizeTitle = 0x20000;
    static constexpr int StyleNoHeader = 0x40000;

    // Cell style bits (OruIListViewModel::GetStyle) that place the text and icon.
    static constexpr int CellRightAligned = 0x800;
    static constexpr int CellIconAtRight = 0x1000000;
    static constexpr int CellIconIndented = 0x2000000;

    OruListView(OruCommand* father, const char* name, int style = 0);

    // Column model ---------------------------------------------------------------------------
    // The list's own OruColumnModel until replaced; replacing does not invalidate.
    void GetColumnModel(OruIColumnModel_var& model) const;
    void SetColumnModel(const OruIColumnModel_var& model);
    // Add and remove act on the list's own kind of column model only; both invalidate.
    HRESULT AddColumn(const OruString& column, const OruUnicodeString& title, int width);
    HRESULT RemoveColumn(const OruString& column);
    HRESULT SetColumnWidth(const OruString& column, int width);
    int GetColumnWidth(const OruString& column) const;
    // Neither invalidates nor sorts.
    HRESULT GetColumnOrder(OruListValOruString& order) const;
    HRESULT SetColumnOrder(const OruListValOruString& order);
    HRESULT GetSortDefinition(OruString& column, int& direction) const;
    HRESULT SetSortDefinition(const OruString& column, int direction);

    // Layout -----------------------------------------------------------------------------------
    // A column of empty row-header boxes at the left.
    void SetRowHeadersEnabled(bool enabled);
    bool GetRowHeadersEnabled() const { return _rowHeadersEnabled; }
    // Widens a column to its title (style 0x20000) and the cells on screen; at least two row
    // heights. Does not invalidate.
    void AutoSizeColumn(const OruString& column);
    void AutoSizeColumns();
    // The line of a model row counted from 1, while it is on screen; E_FAIL and zeros otherwise.
    HRESULT GetRowPosition(int row, float& x, float& y, float& w, float& h);
    // The model row (counted from 1) of an object on screen, -1 for another.
    int GetItemRow(const OruBaseUnknown_var& object);
    // The header cell of a column in the pixels of the hosting widget's viewer.
    void GetColumnHeaderCoordsRelativeToAssociatedViewer(const OruString& column, DRECT& rect);
    // The colour under the list (the hosting widget's or the viewer's background), channels
    // 0..1; false without a viewer.
    bool GetUnderColor(float& r, float& g, float& b) const;
    // The metrics of the last state update, in pixels.
    float GetRowHeight() const;
    float GetHeaderHeight() const;
    float GetIconSize() const;
    float GetTextHeight() const;
    // The focused container whose rows are shown; empty for the top level.
    OruBaseUnknown_var FocusParent() const;
    // The objects on screen, top to bottom; the model row of the first.
    const OruListValOruBaseUnknown_var& GetWindow() const { return _shown.objects; }
    int GetFirstRow() const;
    int GetItemCount() const { return _shown.itemCount; }
    int GetVisibleRowCount() const { return _shown.visibleRowCount; }
    // The vertical scroll in double precision (content pixels); see OruListViewLayout.
    double GetExactScrollY();
    void SetExactScrollY(double y);

    // Cursor and cells -------------------------------------------------------------------------
    // Clamped to the visible columns and the rows; E_FAIL without a column model.
    HRESULT SetCursor(int column, int row);
    void GetCursorPosition(int& column, int& row) const;
    // The column and the object of the cursor cell; E_FAIL when its row is not on screen.
    HRESULT GetCursor(OruString& column, OruBaseUnknown_var& object);
    // Scrolls so that the cell is shown whole.
    HRESULT ShowCell(int column, int row);
    // Moves the cursor by a delta from the last selected cell, shows and selects it.
    HRESULT DecalToPosition(const int& dColumn, const int& dRow);
    void SelectCell(const OruBaseUnknown_var& object, const OruString& column);
    void ActivateCell(const OruBaseUnknown_var& object, const OruString& column);
    void ActivateCellForEdit();
    // Sorts on column: the other direction when it is the sort column already.
    void ToggleSort(const OruString& column);
    // The key that started an edit: its character (13 for a double click) and key-code type.
    unsigned GetCharCode() const { return _editKey.charCode; }
    void SetCharCode(unsigned code) { _editKey.charCode = code; }
    int GetKeyCodeType() const { return _editKey.keyCodeType; }
    void SetKeyCodeType(int type) { _editKey.keyCodeType = type; }
    bool isColWidthChanging() const { return !_resize.column.IsEmpty(); }
    // Sent by the list to itself before the model sorts.
    static OruNotification* GetSortDefinitionNotification();

    // Virtual operations added, in slot order --------------------------------------------------
    virtual int IsQuickEditModeAndShiftPressed();
    virtual void EndEditionContext();
    // Draws one line at y for a model row counted from 1; in a highlight pass only the frames and
    // the selected cells.
    virtual void DrawItem(int y, const OruBaseUnknown_var& object, int highlightPass, int row);
    // The cell under the point without margins: S_OK always, -1 for none.
    virtual HRESULT AnalysePosition(float x, float y, int& column, int& row);
    virtual HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object, OruString& column,
                                    int& inHeader, int& onSeparator, int& inRowHeader);
    virtual HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object, OruString& column,
                                    int& inHeader, int& onSeparator);
    // Whether the selected rows of a cell-selection controller are lowlit.
    virtual int GetLowlight();
    virtual void DrawHeaderRect(float x, float y, float w, float h);
    virtual void DrawHeaders();
    virtual HRESULT GetIconHeaders(const OruString& column, OruUnicodeString& iconName);
    virtual void AfterToggleSort(const OruString& column, const int& direction);
    virtual HRESULT GetCellSelectedColor(const OruString& column, int* r, int* g, int* b, int* a);

    // Overrides ----------------------------------------------------------------------------------
    using OruScrollableView::CreateObjectPath;
    OruPathElement* CreateObjectPath() override;
    void OnClick(float x, float y) override;
    void OnDoubleClick(float x, float y) override;
    void OnRightClick(float x, float y) override;
    void OnDrag(float x, float y, float dx, float dy, int phase) override;
    void OnMoveOver(float x, float y) override;
    void OnLeave() override;
    void OnKey(const OruKeybdEvent& event) override;
    HRESULT OnKeyboardAction(const OruKeybdEvent& event, unsigned& handled) override;
    void ScrollDownBy(float pixels) override;
    void OnRepeatClick(float x, float y) override;
    // A scroll during the state update (the bars clamping to a new size) is part of it.
    void OnScroll() override;
    void UpdateState() override;
    void CleanupState() override;
    HRESULT AnalysePosition(float x, float y, OruBaseUnknown_var& object) override;
    // Record and replay: a cell (OruListCellRecordReplay) is named "12&Name" (the twelfth
    // top-level row, column Name) or "0&Size" (the Size header), unless the model names it
    // (OruIListViewRecordReplayModel); records without the list's level name a row by its label.
    HRESULT Replay(const char* event, const OruBaseUnknown_var& record) override;
    OruUnicodeString GetRecordId(const OruBaseUnknown_var& record) override;
    OruBaseUnknown_var GetReplayObject(const OruUnicodeString& id) override;
    OruUnicodeString GetTooltip() override;
    void Paint() override;
    void PaintForHighlight() override;
    void PaintForPick() override;

protected:
    ~OruListView() override;
    bool TakesDragItself() override { return isColWidthChanging(); }

    // The font entry of the list's texts: the one for "SET_DEFAULT_FONT_HEIGHT" when set, else
    // the view's; and the size to draw titles with (0: the view's).
    int ListFontIndex() const;
    float TitleSize() const;
    const OruListViewLayout& GetLayout() const { return *_layout; }

    // Records an event on a cell; a pointer resting on one row records one "OnMoveOver".
    using OruScrollableView::Record;
    HRESULT Record(const char* event, const OruBaseUnknown_var& object, OruString column);
    // The row object and column of a replayed object: a cell record's, or the object alone.
    static void GetReplayValues(const OruBaseUnknown_var& replayObject, OruBaseUnknown_var& object,
                                OruString& column);
    // The visible columns' names.
    void VisibleColumns(OruListValOruString& names) const;
    // While the host records, writes the list's software record level "OruListView" into the
    // record unless it holds it: by the first list made while recording, or at the first cell
    // recorded by a list made before the recording started.
    void MarkRecordLevel();
    // The model's list interface, or empty.
    OruIListViewModel_var ListModel() const;

private:
    // DecalToPosition for any key's move: by the deltas, or to the first (edge -1) or the last
    // (edge +1) column or row.
    HRESULT MoveCursor(int dColumn, long long dRow, int columnEdge, int rowEdge);
    // Whether the cell (model row, column name) is the one the keys move from: the last selected
    // cell, else the cursor.
    bool IsKeyCursorCell(int row, const OruString& column) const;
    // Metrics and attribute sets.
    void UpdateLook();
    // The layout's inputs as the view, its column model and its scroll are now; names gets the
    // visible columns.
    void FillLayoutInputs(OruListViewLayout& layout, OruListValOruString& names);
    // The window's object on a line, and the line of a window position (from 1); -1 for none.
    OruBaseUnknown_var ObjectOnLine(int line) const;
    int LineOfWindowPosition(int position) const;
    void DrawCell(const OruListViewPassInterfaces& pass, const OruBaseUnknown_var& object,
                  const OruString& column, int row, float x, float y, float w, int highlightPass,
                  bool selected, bool preSelected, bool lowlit);
    void SetContrastText(const OruGraphicAttributeSet& base, int r, int g, int b, int a);
    void ScrollYTo(double y);
    double MaxScrollY() const;
    // The position of a pointer event in the content's pixels (hosted views scroll as a whole).
    void ToContent(float& x, float& y);
    void ReportMoveOver(const OruBaseUnknown_var& object, const OruString& column);
    // The pointer is over no row: the controller is told once.
    void ReportNoRow();
    // The focus look (selection colour, cursor frame) follows whether the list takes the keys.
    void FollowFocus();

    // The view's state, each part with the one place that changes it ----------------------------
    // The rows on screen: filled by UpdateState, emptied by CleanupState. SetCursor asks the
    // model for the count while there is none.
    struct Shown {
        OruListValOruBaseUnknown_var objects;
        std::vector<int> lines; // window positions (from 1) of the live objects, one per line
        int itemCount = 0;
        int firstRow = 0;        // the model row of the window's first object
        int visibleRowCount = 0; // lines whose top lies inside the view
    };
    // A column being resized by a drag on its header separator: armed at the drag's start,
    // dropped at its end (OnDrag).
    struct ColumnResize {
        OruString column; // empty while no column is resized
        int startWidth = 0;
    };
    // The last selected cell and the scroll it was selected at, where the keyboard cursor
    // restarts (SelectCell).
    struct SavedCell {
        int row = -1; // model row; -1 before the first selection or off screen
        double scrollY = 0;
        OruString column;
    };
    // The keyboard cursor: a visible column's index and a model row, -1 while unset; clamped by
    // SetCursor, its only writer.
    struct Cursor {
        int column = -1, row = -1;
    };
    // The exact vertical scroll, valid while the bars still hold `seen` (ScrollYTo, and
    // GetExactScrollY when a bar or the wheel moved).
    struct ScrollPosition {
        double y = 0;
        float seen = 0;
    };
    // Whether the controller was last told of a row under the pointer, so that moving off the
    // rows tells it of none, once (ReportMoveOver, its only writer).
    struct Hover {
        bool onRow = false;
    };
    // The key that opened an editor (OnKey, OnDoubleClick and the setters).
    struct EditKey {
        unsigned charCode = static_cast<unsigned>(-1);
        int keyCodeType = -1;
    };

    Shown _shown;
    ColumnResize _resize;
    SavedCell _saved;
    Cursor _cursor;
    ScrollPosition _scroll;
    EditKey _editKey;
    Hover _hover;
    OruBaseUnknown_var _lastRecordedObject;   // the row of the last recorded event
    std::unique_ptr<OruListViewLooks> _looks; // what the passes draw with
    std::unique_ptr<OruListViewLayout> _layout;
    OruIColumnModel_var _columnModel;
    bool _rowHeadersEnabled = false;
    bool _inAdaptor = false;
    bool _paintInProgress = false; // Paint does not re-enter itself
    bool _updating = false;        // the scrolls of a state update are part of it
    int _defaultFontHeight = 0;
};

using OruListView_var = OruVar<OruListView>;
