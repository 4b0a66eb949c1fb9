// A small program that shows the library at work without a window: a view bound to a model and a
// controller, a model update that invalidates it, and pointer events that reach the controller.
#include "OruApplication.h"
#include "OruIViewController.h"
#include "OruViewBase.h"
#include "OruViewModel.h"

#include <cstdio>
#include <string>

namespace {

// PrintingController::Say() casts the objects it is handed back to this type to print the name.
class Item : public OruBaseUnknown {
    ORU_DECLARE_CLASS(Item)
public:
    explicit Item(const char* name) : name(name) {}
    std::string name;
};
ORU_IMPLEMENT_CLASS(Item, OruBaseUnknown, "OruViewAlive");

// Two items side by side, 100 pixels each.
class TwoItemView : public OruViewBase {
public:
    explicit TwoItemView(OruCommand* father) : OruViewBase(father, "TwoItemView") {
        _items[0] = OruAdopt(new Item("left"));
        _items[1] = OruAdopt(new Item("right"));
    }
    void UpdateState() override { std::printf("view: laid out again from the model\n"); }
    // Hit test on x alone; y is ignored. From 0 up to but not including 100 gives the left item,
    // from 100 up to but not including 200 the right one, and anything else an empty object. A
    // miss still returns S_OK, so callers must look at the object, not at the result.
    HRESULT AnalysePosition(float x, float, OruBaseUnknown_var& object) override {
        object = x >= 0 && x < 200 ? _items[x < 100 ? 0 : 1] : OruBaseUnknown_var();
        return S_OK;
    }

private:
    OruBaseUnknown_var _items[2];
};

class PrintingController : public OruIViewController {
    ORU_DECLARE_CLASS(PrintingController)
public:
    HRESULT OnSelect(const OruBaseUnknown_var& o) override { return Say("selected", o); }
    HRESULT OnActivate(const OruBaseUnknown_var& o) override { return Say("activated", o); }
    HRESULT OnContext(const OruBaseUnknown_var& o) override { return Say("context on", o); }
    HRESULT OnMoveOver(const OruBaseUnknown_var& o) override { return Say("pointer over", o); }
    // These three queries keep no state: they answer 0 for every object, even one just reported as
    // selected.
    int IsSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsPreSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsActive(const OruBaseUnknown_var&) override { return 0; }

private:
    // The cast yields null for an empty object or one that is not an Item, and "nothing" is
    // printed then.
    HRESULT Say(const char* what, const OruBaseUnknown_var& o) {
        auto* item = dynamic_cast<Item*>(o.Get());
        std::printf("controller: %s %s\n", what, item ? item->name.c_str() : "nothing");
        return S_OK;
    }
};
ORU_IMPLEMENT_CLASS(PrintingController, OruIViewController, "OruViewAlive");

} // namespace

int main() {
    OruApplication& app = OruApplication::Get();
    auto* view = new TwoItemView(&app);
    auto model = OruAdopt(new OruViewModel);
    auto controller = OruAdopt(new PrintingController);
    view->SetModel(OruIViewModel_var(model.Get()));
    view->SetController(OruIViewController_var(controller.Get()));
    view->SetPosition(0, 0, 200, 50);

    view->Update();
    std::printf("application: the data changed\n");
    // Registered views are told before this call returns, so the view already knows of the change
    // when its own Update() follows.
    model->Update();
    view->Update();
    view->OnMoveOver(30, 10);
    view->OnClick(150, 10);
    view->OnDoubleClick(30, 10);
    // 30 and 150 above fall on the left and right items; 250 is past the end of both, so the hit
    // test gives an empty object.
    view->OnMoveOver(250, 10);
    view->OnLeave();

    // Destruction is only requested here, so the pending work is run before main returns. The view
    // pointer must not be used after that.
    view->RequestDelayedDestruction();
    app.RunPending();
    std::printf("OruView is alive.\n");
    return 0;
}
