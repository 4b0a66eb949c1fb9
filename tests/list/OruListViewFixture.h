// A fixture for list view tests: a list filling a viewer with a test model (OruTestListModel) and
// a controller that writes down what it is told (OruTestListController), driven as a user
// drives it:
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
#include "OruTestListController.h"
#include "OruTestListModel.h"

#include <nlohmann/json_fwd.hpp>

#include <utility>
#include <vector>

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
    // The keyboard cursor: its column and model row.
    std::pair<int, int> Cursor() const;
    // Text primitives drawn by the list, in order.
    std::vector<const OruRenderPrimitive*> TextsDrawn();
    // Filled polygons drawn by the list whose pixel box starts at (x, y).
    const OruRenderPrimitive* FillAt(float x, float y);
    // Writes watcher transactions into the build folder as fileName and checks them against the
    // published schema (list/data/watcher.schema.json) with python3's jsonschema.
    static void ExpectWatcherSchema(const nlohmann::json& transactions, const char* fileName);

    OruListView* list = nullptr;
    OruVar<OruTestListModel> model;
    OruVar<OruTestListController> controller;
};
