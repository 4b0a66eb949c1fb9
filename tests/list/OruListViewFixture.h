// Fakes and a fixture for list view tests: a model of named rows whose cells a test shapes and
// whose calls it counts, a controller that writes down what it is told (with the cell-selection
// and context facets when asked), and a list filling a viewer, driven as a user drives it:
//
//   OruListView* list = MakeList();            // columns A (80), B (60), C (100); 20 rows
//   Click(30, RowY(2));                        // the third line
//   EXPECT_EQ(controller->calls.back(), "OnSelect(R2)");
//
// The viewer keeps its fixed-metric font at its default height 12: rows of 16 pixels under a
// header of 18; the vertical bar stands at the right.
#pragma once

#include "OruDrawViewTest.h"
#include "OruListView.h"
#include "OruListViewModel.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// An object whose component is gone: it answers no query.
class OruDeadTestObject : public OruBaseUnknown {
public:
    HRESULT QueryInterface(const OruGUID&, OruBaseUnknown** out) override {
        if (out)
            *out = nullptr;
        return E_NOINTERFACE;
    }

protected:
    ~OruDeadTestObject() override = default;
};

class OruTestListModel : public OruListViewModel {
    ORU_DECLARE_CLASS(OruTestListModel)
public:
    // Rows named "R0", "R1", ...
    explicit OruTestListModel(int rowCount);

    int GetItemCount(const OruBaseUnknown_var& parent) override;
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override;
    // "<row name> <column>" unless label is set.
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override;
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& column) override;
    int GetStyle(const OruBaseUnknown_var& object, const OruString& column) override;
    // Writes "<column> <direction>" down and reverses the rows.
    HRESULT Sort(const OruString& column, int direction) override;

    // The row of an object, -1 for none.
    int RowOf(const OruBaseUnknown_var& object) const;
    // The row's object dies.
    void Kill(int row);

    std::vector<OruBaseUnknown_var> rows;
    std::function<OruUnicodeString(int row, const std::string&column)> label, icon;
    std::function<int(int row, const std::string& column)> style;
    int itemCountCalls = 0, itemsCalls = 0;
    std::vector<int> itemsCounts; // the count of every GetItems
    std::set<int> rowsAskedAbout; // rows asked a label, icon or style
    std::vector<std::string> sorts;

protected:
    ~OruTestListModel() override = default;

private:
    void Asked(const OruBaseUnknown_var& object);
};

// A model that also gives colours (OruIListColorModel); unset answers give no colour.
class OruTestColorListModel : public OruTestListModel {
    ORU_DECLARE_CLASS(OruTestColorListModel)
public:
    struct Colour {
        int r, g, b, a;
    };
    using CellColour = std::function<bool(int row, const std::string& column, Colour&)>;
    using StyleColour = std::function<bool(int style, Colour&)>;

    explicit OruTestColorListModel(int rowCount) : OruTestListModel(rowCount) {}

    HRESULT GetColorModelVersion(int& version);
    HRESULT GetCellTextColor(const OruBaseUnknown_var& object, const OruString& column, int& r,
                             int& g, int& b, int& a);
    HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a);
    HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& object, const OruString& column,
                                   int& r, int& g, int& b, int& a);
    HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a);

    CellColour cellText, cellBackground;
    StyleColour styleText, styleBackground;

protected:
    ~OruTestColorListModel() override = default;
};

// A controller writing down its calls as "OnSelect(R2)" or, through the cell-selection facet,
// "OnSelect(R2, B)"; context calls as "OnCellContext(R2, B)". Selected and pre-selected rows or
// cells are given by the test.
class OruTestListController : public OruRecordingController {
    ORU_DECLARE_CLASS(OruTestListController)
public:
    OruTestListController(bool cellMode, bool context) : cellMode(cellMode), context(context) {}

    using OruRecordingController::IsPreSelected;
    using OruRecordingController::IsSelected;
    using OruRecordingController::OnMoveOver;
    using OruRecordingController::OnSelect;
    int IsSelected(const OruBaseUnknown_var& obj) override;
    int IsPreSelected(const OruBaseUnknown_var& obj) override;
    // Cell selection.
    int IsSelected(const OruBaseUnknown_var& obj, const OruString& column);
    int IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column);
    int ACellIsSelectedInTheColumn(const OruString& column);
    HRESULT OnSelect(const OruBaseUnknown_var& obj, const OruString& column);
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column);
    // Context.
    HRESULT OnColHeaderContext(const OruString& column);
    HRESULT OnCellContext(const OruBaseUnknown_var& obj, const OruString& column);
    HRESULT OnRowHeaderContext(const OruBaseUnknown_var& obj);

    const bool cellMode, context;
    // Row names ("R2"), or cells ("R2 B") in cell mode.
    std::set<std::string> selected, preSelected;

protected:
    ~OruTestListController() override = default;

private:
    void Note(const char* what, const OruBaseUnknown_var& obj, const OruString& column);
};

class OruListViewTest : public OruDrawViewTest {
protected:
    static constexpr int kRowHeight = 16, kHeaderHeight = 18;

    void SetUp() override;
    void TearDown() override;

    // A list under the viewer with columns A (80), B (60) and C (100) and its model and a
    // controller set; style 2 (the bar at the right) is always added.
    OruListView* MakeList(int style = 0, int rows = 20, bool cellMode = false,
                          bool context = false);
    // The middle of a line's height, in viewer pixels.
    static int RowY(int line) { return kHeaderHeight + line * kRowHeight + kRowHeight / 2; }
    void Key(unsigned code, unsigned character = 0, int modifiers = 0);
    // Text primitives drawn by the list, in order.
    std::vector<const OruRenderPrimitive*> TextsDrawn();
    // Filled polygons drawn by the list whose pixel box starts at (x, y).
    const OruRenderPrimitive* FillAt(float x, float y);

    OruListView* list = nullptr;
    OruVar<OruTestListModel> model;
    OruVar<OruTestListController> controller;
};
