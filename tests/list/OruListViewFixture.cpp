#include "OruListViewFixture.h"

#include "OruICellSelectionController.h"
#include "OruIListColorModel.h"
#include "OruIListViewContextController.h"

#include "OruHostCodes.h"

ORU_IMPLEMENT_CLASS(OruTestListModel, OruListViewModel, "OruTests");
ORU_IMPLEMENT_CLASS(OruTestColorListModel, OruTestListModel, "OruTests");
ORU_IMPLEMENT_CLASS(OruTestListController, OruRecordingController, "OruTests");
ORU_DECLARE_DELEGATION(OruTestColorListModel, OruIListColorModel,
                       OruIListColorModelDelegate<OruTestColorListModel>);

namespace {
// The controller's facets, each only when the test asked for it.
const bool kFacets = [] {
    OruDictionary::DeclareDelegation(
        "OruTestListController", OruICellSelectionController::ClassId(),
        [](OruBaseUnknown* owner) -> OruBaseUnknown* {
            auto* c = dynamic_cast<OruTestListController*>(owner);
            return c && c->cellMode
                       ? static_cast<OruICellSelectionController*>(
                             new OruICellSelectionControllerDelegate<OruTestListController>(c))
                       : nullptr;
        });
    OruDictionary::DeclareDelegation(
        "OruTestListController", OruIListViewContextController::ClassId(),
        [](OruBaseUnknown* owner) -> OruBaseUnknown* {
            auto* c = dynamic_cast<OruTestListController*>(owner);
            return c && c->context
                       ? static_cast<OruIListViewContextController*>(
                             new OruIListViewContextControllerDelegate<OruTestListController>(c))
                       : nullptr;
        });
    return true;
}();

OruUnicodeString Text(const std::string& s) { return OruUnicodeString(s.c_str()); }
} // namespace

// Model ------------------------------------------------------------------------------------------

OruTestListModel::OruTestListModel(int rowCount) {
    for (int i = 0; i < rowCount; ++i)
        rows.push_back(OruAdopt(new OruTestObject(("R" + std::to_string(i)).c_str())));
}

int OruTestListModel::GetItemCount(const OruBaseUnknown_var&) {
    ++itemCountCalls;
    return static_cast<int>(rows.size());
}

HRESULT OruTestListModel::GetItems(const OruBaseUnknown_var&, int first, int count,
                                   OruListValOruBaseUnknown_var& items) {
    ++itemsCalls;
    itemsCounts.push_back(count);
    for (int i = std::max(first, 0); i < first + count && i < static_cast<int>(rows.size()); ++i)
        items.Append(rows[static_cast<size_t>(i)]);
    return S_OK;
}

int OruTestListModel::RowOf(const OruBaseUnknown_var& object) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Get() == object.Get())
            return static_cast<int>(i);
    return -1;
}

void OruTestListModel::Asked(const OruBaseUnknown_var& object) {
    rowsAskedAbout.insert(RowOf(object));
}

OruUnicodeString OruTestListModel::GetLabel(const OruBaseUnknown_var& object,
                                            const OruString& column) {
    Asked(object);
    if (label)
        return label(RowOf(object), column.Std());
    return Text(OruTestName(object) + " " + column.Std());
}

OruUnicodeString OruTestListModel::GetIcon(const OruBaseUnknown_var& object,
                                           const OruString& column) {
    Asked(object);
    return icon ? icon(RowOf(object), column.Std()) : OruUnicodeString();
}

int OruTestListModel::GetStyle(const OruBaseUnknown_var& object, const OruString& column) {
    Asked(object);
    return style ? style(RowOf(object), column.Std()) : 1;
}

HRESULT OruTestListModel::Sort(const OruString& column, int direction) {
    sorts.push_back(column.Std() + " " + std::to_string(direction));
    std::reverse(rows.begin(), rows.end());
    return S_OK;
}

void OruTestListModel::Kill(int row) {
    rows[static_cast<size_t>(row)] = OruAdopt(new OruDeadTestObject);
}

// Colour model -----------------------------------------------------------------------------------

namespace {
HRESULT Answer(bool given, const OruTestColorListModel::Colour& c, int& r, int& g, int& b, int& a) {
    if (!given)
        return E_FAIL;
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
    return S_OK;
}
} // namespace

HRESULT OruTestColorListModel::GetColorModelVersion(int& version) {
    version = 1;
    return S_OK;
}

HRESULT OruTestColorListModel::GetCellTextColor(const OruBaseUnknown_var& object,
                                                const OruString& column, int& r, int& g, int& b,
                                                int& a) {
    Colour c{};
    return Answer(cellText && cellText(RowOf(object), column.Std(), c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetStyleTextColor(int style, int& r, int& g, int& b, int& a) {
    Colour c{};
    return Answer(styleText && styleText(style, c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetCellBackgroundColor(const OruBaseUnknown_var& object,
                                                      const OruString& column, int& r, int& g,
                                                      int& b, int& a) {
    Colour c{};
    return Answer(cellBackground && cellBackground(RowOf(object), column.Std(), c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a) {
    Colour c{};
    return Answer(styleBackground && styleBackground(style, c), c, r, g, b, a);
}

// Controller -------------------------------------------------------------------------------------

void OruTestListController::Note(const char* what, const OruBaseUnknown_var& obj,
                                 const OruString& column) {
    calls.push_back(std::string(what) + "(" + OruTestName(obj) + ", " + column.Std() + ")");
}

int OruTestListController::IsSelected(const OruBaseUnknown_var& obj) {
    return selected.count(OruTestName(obj)) ? 1 : 0;
}
int OruTestListController::IsPreSelected(const OruBaseUnknown_var& obj) {
    return preSelected.count(OruTestName(obj)) ? 1 : 0;
}
int OruTestListController::IsSelected(const OruBaseUnknown_var& obj, const OruString& column) {
    return selected.count(OruTestName(obj) + " " + column.Std()) ? 1 : 0;
}
int OruTestListController::IsPreSelected(const OruBaseUnknown_var& obj, const OruString& column) {
    return preSelected.count(OruTestName(obj) + " " + column.Std()) ? 1 : 0;
}
int OruTestListController::ACellIsSelectedInTheColumn(const OruString&) { return 0; }
HRESULT OruTestListController::OnSelect(const OruBaseUnknown_var& obj, const OruString& column) {
    Note("OnSelect", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnMoveOver(const OruBaseUnknown_var& obj, const OruString& column) {
    Note("OnMoveOver", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnColHeaderContext(const OruString& column) {
    Note("OnColHeaderContext", OruBaseUnknown_var(), column);
    return S_OK;
}
HRESULT OruTestListController::OnCellContext(const OruBaseUnknown_var& obj,
                                             const OruString& column) {
    Note("OnCellContext", obj, column);
    return S_OK;
}
HRESULT OruTestListController::OnRowHeaderContext(const OruBaseUnknown_var& obj) {
    Note("OnRowHeaderContext", obj, OruString());
    return S_OK;
}

// Fixture ----------------------------------------------------------------------------------------

void OruListViewTest::SetUp() { OruDrawViewTest::SetUp(); }

void OruListViewTest::TearDown() {
    list = nullptr;
    model = nullptr;
    controller = nullptr;
    OruDrawViewTest::TearDown();
}

OruListView* OruListViewTest::MakeList(int style, int rowCount, bool cellMode, bool context) {
    list = new OruListView(viewer, "List", style | 2);
    list->AddColumn("A", "Alpha", 80);
    list->AddColumn("B", "Beta", 60);
    list->AddColumn("C", "Gamma", 100);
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
            for (size_t i = 0; i + 1 < p->pixels.size(); i += 2) {
                xmin = std::min(xmin, p->pixels[i]);
                ymin = std::min(ymin, p->pixels[i + 1]);
            }
            if (xmin == x && ymin == y)
                return p;
        }
    return nullptr;
}
