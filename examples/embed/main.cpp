// Builds a view with a model and a controller from the installed headers and library, and finds
// the installed icons, message catalogs, settings and style sheets wherever the installation lies.
#include <OruApplication.h>
#include <OruBaseUnknown.h>
#include <OruEnvironment.h>
#include <OruGetStaticIcon.h>
#include <OruIViewController.h>
#include <OruVidStyleSheet.h>
#include <OruViewBase.h>
#include <OruViewModel.h>

#include <cstdio>

// Counts the selections it is told of, so that main can check that a click on the view got through
// to its controller.
class CountingController : public OruIViewController {
    ORU_DECLARE_CLASS(CountingController)
public:
    int selections = 0;
    HRESULT OnSelect(const OruBaseUnknown_var&) override {
        ++selections;
        return S_OK;
    }
    HRESULT OnActivate(const OruBaseUnknown_var&) override { return S_OK; }
    HRESULT OnContext(const OruBaseUnknown_var&) override { return S_OK; }
    HRESULT OnMoveOver(const OruBaseUnknown_var&) override { return S_OK; }
    int IsSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsPreSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsActive(const OruBaseUnknown_var&) override { return 0; }
};
ORU_IMPLEMENT_CLASS(CountingController, OruIViewController, "EmbedExample");

// Reports the model itself as the object under any position, so a click needs no drawn content or
// layout to hit something.
class WholeView : public OruViewBase {
public:
    using OruViewBase::OruViewBase;
    HRESULT AnalysePosition(float, float, OruBaseUnknown_var& object) override {
        object = GetModel().Get();
        return S_OK;
    }
};

int main() {
    // The view is held by a plain pointer and ended by a destruction request, while the model and
    // controller stay in owning handles until main returns.
    auto* view = new WholeView(&OruApplication::Get(), "Embedded");
    auto model = OruAdopt(new OruViewModel);
    auto controller = OruAdopt(new CountingController);
    view->SetModel(OruIViewModel_var(model.Get()));
    view->SetController(OruIViewController_var(controller.Get()));
    view->OnClick(1, 1);
    // Exactly one selection must have arrived. The dirty state is read before Update is called,
    // and Update is skipped if either earlier test fails.
    bool ok = controller->selections == 1 && view->IsDirty() && model->Update() == S_OK;
    // This only asks for destruction; RunPending then handles the request before main goes on, and
    // view is not used afterwards.
    view->RequestDelayedDestruction();
    OruApplication::Get().RunPending();

    std::printf("resources: %s\n", OruGetResourceDirectory().Std().c_str());
    bool icon = OruGetStaticIcon("I_Folder", 16, 1.0f) != nullptr;
    // The last argument is the fallback text, so getting it back counts as a message that was not
    // found.
    bool message = OruMsgCatalog::BuildMessage("OruSplitterView", "Splitter.ShortHelp", nullptr, 0,
                                               "(missing)") != OruUnicodeString("(missing)");
    // Only the returned status decides the result; the level read is not examined.
    int level = -1;
    bool setting =
        OruSettingRepository::GetRepository("Dialog")->ReadSetting("IconLookLevel", level) == S_OK;
    const OruVidStyleSheet* sheet = OruVidStyleSheet::Find("OruVidViewAdaptor.sypstyle");
    bool style = sheet && sheet->HasTemplate("AdaptorLongTooltipGeneral");
    std::printf("icon %s, message catalog %s, settings %s, style sheet %s\n",
                icon ? "found" : "MISSING", message ? "found" : "MISSING",
                setting ? "found" : "MISSING", style ? "found" : "MISSING");
    // Joined only after the report is printed, so one run names each missing resource even when an
    // earlier check failed. A single failure makes the exit code 1.
    ok = ok && icon && message && setting && style;
    std::printf("embed-example: %s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
