/*
 * Puts a list with its model and controller into a dialog viewer, drives it with injected mouse
 * events, and turns what follows into short strings a test can compare. SetUp makes the viewer;
 * MakeList hangs the list under it and must run before the helpers that click or read the
 * selection, menu or columns. The menu model logs a line at each fill and adds an entry, so the
 * log and the menu text can be checked against each other. Choose activates a menu entry and runs
 * pending work before it returns. TearDown drops the fixture's pointers before the base class
 * tears down.
 */
#include "OruListControllerFixture.h"
#include "OruViewSelectorListFrame.h"

#include "Oru2DViewer.h"
#include "OruApplication.h"
#include "OruCellSelectionController.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgPushItem.h"
#include "OruDlgSubMenu.h"
#include "OruHostCodes.h"
#include "OruIColumnModel2.h"
#include "OruRemotePushItem.h"
#include "OruVidCheckBox.h"
#include "OruVidSelectableRect.h"
#include "OruViewMoreCmd.h"
#include "OruVizViewer.h"

ORU_IMPLEMENT_CLASS(OruMenuListModel, OruTestListModel, "OruTests");
// The Fill methods are not virtual and the class does not derive from the menu interface, so this
// declaration is what ties them to it, through a delegate built on the class.
ORU_DECLARE_DELEGATION(OruMenuListModel, OruIListViewCtxMenuModel,
                       OruIListViewCtxMenuModelDelegate<OruMenuListModel>);

namespace {
// Names a row by its present index, not by the name its object was made with. After a sort of 40
// rows, which reverses them, the object made as R0 reads "R39"; an object the model does not hold
// reads "R-1".
std::string Name(const OruBaseUnknown_var& obj, OruTestListModel* model) {
    return "R" + std::to_string(model->RowOf(obj));
}

// The item is made with the menu as its parent and the pointer is not kept here.
void AddEntry(OruDialog* menu, const std::string& name) {
    new OruRemotePushItem(menu, OruString(name.c_str()));
}
} // namespace

HRESULT OruMenuListModel::FillColumnHeaderMenu(const OruString& column, OruDialog*& menu) {
    // The witness runs before the entry is added, so it reports the state at the moment of the
    // request. With a witness that returns "R3 R4", column B logs "header B R3 R4"; without one
    // the line ends after the column.
    fills.push_back(std::string("header ") + column.c_str() + (witness ? " " + witness() : ""));
    AddEntry(menu, "Model:Header");
    return S_OK;
}

HRESULT OruMenuListModel::FillRowHeaderMenu(const OruBaseUnknown_var& obj, OruDialog*& menu) {
    fills.push_back("row " + Name(obj, this) + (witness ? " " + witness() : ""));
    AddEntry(menu, "Model:Row");
    return S_OK;
}

HRESULT OruMenuListModel::FillCellMenu(const OruBaseUnknown_var& obj, const OruString& column,
                                       OruDialog*& menu) {
    // A cell line holds the row, then the column, then the witness text: "cell R3 B R3".
    fills.push_back("cell " + Name(obj, this) + " " + column.c_str() +
                    (witness ? " " + witness() : ""));
    AddEntry(menu, "Model:Cell");
    return S_OK;
}

void OruCountingListView::UpdateHightlight(OruBaseUnknown* object) {
    // Counts the request, then passes it on, so the list still does its own highlighting.
    ++highlights;
    OruListView::UpdateHightlight(object);
}

void OruListControllerTest::SetUp() {
    // The base must run first: the dialog is created under root, which this class does not set.
    OruCommandTest::SetUp();
    auto* dialog = new Oru2DViewer(root, "Dialog", 0, 300, 200);
    viewer = dialog->GetVizViewer();
}

void OruListControllerTest::TearDown() {
    // Cleared before the base tears down, so the raw pointers do not dangle and the model
    // reference is given up early.
    list = nullptr;
    controller = nullptr;
    model = nullptr;
    viewer = nullptr;
    OruCommandTest::TearDown();
}

OruCountingListView* OruListControllerTest::MakeList(bool cells, int rows) {
    // Style 2 puts the vertical bar at the right.
    list = new OruCountingListView(viewer, "List", 2);
    OruTestAddColumns(list);
    model = OruAdopt(new OruMenuListModel(rows));
    list->SetModel(OruIViewModel_var(model.Get()));
    controller = cells ? new OruCellSelectionController(list) : new OruListViewController(list);
    // The callback captures a copy of the shared pointer rather than the fixture, so the counter
    // stays alive as long as the callback does. A second MakeList in the same test goes on
    // counting from the old value.
    auto count = _notifications;
    controller->AddAnalyseNotificationCB(
        controller, OruBasicViewController::GetSelectionNotification(),
        [count](OruCommand*, OruCommand*, OruNotification*, void*) {
            ++*count;
            return 0;
        });
    list->Update();
    return list;
}

void OruListControllerTest::Click(int x, int y, int modifiers) {
    // Press and release share position and modifiers, with no move between them, so this is a
    // click and not a drag.
    viewer->InjectMousePress(x, y, OruMouseButton::Left, modifiers);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Left, modifiers);
}

void OruListControllerTest::RightClick(int x, int y) {
    viewer->InjectMousePress(x, y, OruMouseButton::Right, 0);
    viewer->InjectMouseRelease(x, y, OruMouseButton::Right, 0);
}

void OruListControllerTest::Move(int x, int y) { viewer->InjectMouseMove(x, y, 0); }

// Walks the model's rows, so the order of clicking does not show: row 7 picked before row 3 still
// gives "R3 R7". The numbers are present indexes, which a sort changes.
std::string OruListControllerTest::Selected() {
    std::string out;
    for (int row = 0; row < static_cast<int>(model->rows.size()); ++row)
        if (controller->IsSelected(model->rows[static_cast<size_t>(row)]))
            out += (out.empty() ? "R" : " R") + std::to_string(row);
    return out;
}

OruDlgContextualMenu* OruListControllerTest::Menu() const { return list->GetMenu(); }

namespace {
// Children that are not dialogs are skipped. The insensitive mark comes before the submenu's
// braces, so an insensitive submenu Columns holding A and B reads "Columns[-]{A B}".
std::string Entries(const OruCommand* menu) {
    std::string out;
    for (int i = 0; i < menu->GetChildCount(); ++i) {
        auto* entry = dynamic_cast<OruDialog*>(menu->GetChildFromChildNumber(i));
        if (!entry)
            continue;
        out += (out.empty() ? "" : " ") + std::string(entry->GetName().c_str());
        if (!entry->IsSensitive())
            out += "[-]";
        if (dynamic_cast<OruDlgSubMenu*>(entry))
            out += "{" + Entries(entry) + "}";
    }
    return out;
}

// Searches depth first in child order, so the first push item of that name wins. A child with the
// right name that is not a push item does not match, but its own children are still searched.
OruDlgPushItem* FindItem(OruCommand* menu, const char* name) {
    for (int i = 0; i < menu->GetChildCount(); ++i) {
        OruCommand* child = menu->GetChildFromChildNumber(i);
        if (auto* item = dynamic_cast<OruDlgPushItem*>(child); item && child->GetName() == name)
            return item;
        if (OruDlgPushItem* inner = FindItem(child, name))
            return inner;
    }
    return nullptr;
}
} // namespace

std::string OruListControllerTest::MenuText() const { return Entries(Menu()); }

// Does not look at whether the entry is sensitive; a test that cares reads the "[-]" in MenuText.
bool OruListControllerTest::Choose(const char* name) {
    OruDlgPushItem* item = FindItem(Menu(), name);
    if (!item)
        return false;
    item->Activate();
    // Runs what the activation left pending, so the test can check the result as soon as this
    // returns.
    OruApplication::Get().RunPending();
    return true;
}

OruViewSelectorListFrame* OruListControllerTest::Selector() const {
    OruViewMoreCmd* more = controller ? controller->GetMoreCommand() : nullptr;
    return more ? more->GetSelectorFrame() : nullptr;
}

std::string OruListControllerTest::ChooserRows() const {
    OruViewSelectorListFrame* frame = Selector();
    // Keeps a missing chooser apart from one without rows, which gives an empty string.
    if (!frame)
        return "(none)";
    std::string out;
    // Labels and check boxes are matched by index, so the frame must hold a check box for each
    // label.
    for (size_t i = 0; i < frame->GetLabels().size(); ++i) {
        out += (out.empty() ? "" : " ") + std::string(frame->GetLabels()[i]->GetName().c_str());
        if (frame->GetLabels()[i]->GetSelected())
            out += "*";
        out += ":" + std::to_string(frame->GetCheckBoxes()[i]->GetChecked());
    }
    return out;
}

std::string OruListControllerTest::VisibleColumns() const {
    OruListValOruString order;
    list->GetColumnOrder(order);
    std::string out;
    for (const OruString& name : order)
        out += (out.empty() ? "" : " ") + std::string(name.c_str());
    return out;
}
