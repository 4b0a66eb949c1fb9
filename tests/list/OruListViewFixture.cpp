/*
 * Sets up a list with a recording controller in a viewer, sends it keys, and reads back its cursor
 * and the primitives it drew. MakeList must run before the helpers that read the list. One helper
 * stands apart: it checks JSON against a schema by running python3.
 */
#include "OruListViewFixture.h"

#include "OruTestFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>

void OruListViewTest::SetUp() { OruDrawViewTest::SetUp(); }

void OruListViewTest::TearDown() {
    list = nullptr;
    model = nullptr;
    controller = nullptr;
    OruDrawViewTest::TearDown();
}

OruListView* OruListViewTest::MakeList(int style, int rowCount, bool cellMode, bool context) {
    list = new OruListView(viewer, "List", style | 2);
    OruTestAddColumns(list);
    // A model the test has set beforehand is kept, and rowCount is then ignored. This lets a test
    // supply a derived model, and a second MakeList reuses the first one's model.
    if (!model)
        model = OruAdopt(new OruTestListModel(rowCount));
    list->SetModel(OruIViewModel_var(model.Get()));
    controller = OruAdopt(new OruTestListController(cellMode, context));
    list->SetController(OruIViewController_var(controller.Get()));
    return list;
}

void OruListViewTest::Key(unsigned code, unsigned character, int modifiers) {
    viewer->InjectKeyPress(code, character, modifiers);
    viewer->InjectKeyRelease(code, character, modifiers);
}

std::pair<int, int> OruListViewTest::Cursor() const {
    // Stays -1, -1 if the list leaves the arguments alone.
    int column = -1, row = -1;
    list->GetCursorPosition(column, row);
    return {column, row};
}

std::vector<const OruRenderPrimitive*> OruListViewTest::TextsDrawn() {
    std::vector<const OruRenderPrimitive*> texts;
    for (const OruRenderPrimitive* p : DrawnBy(list))
        if (p->kind == OruRenderPrimitive::Text)
            texts.push_back(p);
    return texts;
}

const OruRenderPrimitive* OruListViewTest::FillAt(float x, float y) {
    for (const OruRenderPrimitive* p : DrawnBy(list))
        if (p->kind == OruRenderPrimitive::Polygon && p->GetPointCount() >= 4) {
            float xmin = p->pixels[0], ymin = p->pixels[1];
            // The pixels are a flat run of x, y pairs, hence the step of two.
            for (size_t i = 0; i + 1 < p->pixels.size(); i += 2) {
                xmin = std::min(xmin, p->pixels[i]);
                ymin = std::min(ymin, p->pixels[i + 1]);
            }
            if (xmin == x && ymin == y)
                return p;
        }
    return nullptr;
}

void OruListViewTest::ExpectWatcherSchema(const nlohmann::json& transactions,
                                          const char* fileName) {
    const std::string out = std::string(ORU_TEST_BINARY_DIR) + "/" + fileName;
    OruTestWriteFile(out, transactions.dump(2));
    // A fatal failure in a called helper does not leave this function by itself; without this
    // check an old or missing file would be validated.
    if (::testing::Test::HasFatalFailure())
        return;
    const std::string schema = std::string(ORU_TEST_SOURCE_DIR) + "/list/data/watcher.schema.json";
    // validate raises on a mismatch, which ends python with a non-zero status. The machine needs
    // python3 at this path, with jsonschema installed.
    const std::string command = "/usr/bin/python3 -c 'import json, sys, jsonschema; "
                                "jsonschema.validate(json.load(open(sys.argv[1])), "
                                "json.load(open(sys.argv[2])))' '" +
                                out + "' '" + schema + "'";
    EXPECT_TRUE(OruTestRun(command)) << command;
}
