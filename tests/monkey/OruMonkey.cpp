#include "OruMonkey.h"
#include "Oru2DViewer.h"
#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgPushItem.h"
#include "OruDlgSubMenu.h"
#include "OruDlgTooltip.h"
#include "OruGalleryStage.h"
#include "OruHostCodes.h"
#include "OruRecordingRender.h"
#include "OruVidButton.h"
#include "OruVidCheckBox.h"
#include "OruVidFraWindow.h"
#include "OruVidLayScrollable.h"
#include "OruVidModelWidget.h"
#include "OruVidSelectableRect.h"
#include "OruVidTooltipFrame.h"
#include "OruVizViewer.h"

#include <cstdlib>
#include <functional>
#include <random>

namespace {

class Stream {
public:
    // Told of each pointer gesture's kind and point before the gesture is sent.
    using Watch = std::function<void(const char* kind, int x, int y)>;

    Stream(unsigned seed, OruGalleryStage& stage, int width, int height, Watch watch)
        : _random(seed), _stage(stage), _width(width), _height(height), _watch(std::move(watch)) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    OruVizViewer* Viewer() const { return _stage.GetViewer(); }
    // Mostly inside the viewer, sometimes just outside.
    int X() { return Int(-4, _width + 3); }
    int Y() { return Int(-4, _height + 3); }
    int Modifiers() {
        int m = 0;
        if (Chance(15))
            m |= OruModifier::Range;
        if (Chance(15))
            m |= OruModifier::Toggle;
        return m;
    }

    void Click(int button) {
        int x = X(), y = Y(), m = Modifiers();
        _watch(button == OruMouseButton::Right ? "right click" : "click", x, y);
        Viewer()->InjectMousePress(x, y, button, m);
        Viewer()->InjectMouseRelease(x, y, button, m);
    }
    void DoubleClick() {
        int x = X(), y = Y(), m = Modifiers();
        _watch("double click", x, y);
        DoubleClickIn(Viewer(), x, y, m);
    }
    // A press, a release, the double click's press and its release.
    static void DoubleClickIn(OruVizViewer* viewer, int x, int y, int m) {
        viewer->InjectMousePress(x, y, OruMouseButton::Left, m);
        viewer->InjectMouseRelease(x, y, OruMouseButton::Left, m);
        viewer->InjectMouseDoubleClick(x, y, OruMouseButton::Left, m);
        viewer->InjectMouseRelease(x, y, OruMouseButton::Left, m);
    }
    void Drag() {
        int x = X(), y = Y(), m = Modifiers();
        _watch("drag", x, y);
        Viewer()->InjectMousePress(x, y, OruMouseButton::Left, m);
        for (int i = Int(1, 6); i > 0; --i) {
            x += Int(-40, 40);
            y += Int(-40, 40);
            Viewer()->InjectMouseMove(x, y, m);
            Tick();
        }
        Viewer()->InjectMouseRelease(x, y, OruMouseButton::Left, m);
    }
    void Key() {
        static const unsigned specials[] = {
            OruKey::Up,    OruKey::Down, OruKey::Left, OruKey::Right,  OruKey::Tab,
            OruKey::Enter, OruKey::Home, OruKey::End,  OruKey::PageUp, OruKey::PageDown};
        constexpr int kSpecials = static_cast<int>(sizeof specials / sizeof specials[0]);
        unsigned code = Chance(50)
                            ? specials[Int(0, kSpecials - 1)]
                            : static_cast<unsigned>(Chance(80) ? Int('a', 'z') : Int(' ', '~'));
        unsigned character = code < OruKey::FirstSpecial ? code : 0;
        int m = Modifiers();
        Viewer()->InjectKeyPress(code, character, m);
        Viewer()->InjectKeyRelease(code, character, m);
    }
    // A menu that popped up: a choice among its sensitive push items, or a dismissal.
    bool AnswerMenu() {
        Oru2DViewer* dialog = _stage.GetDialog();
        OruDlgContextualMenu* menu = dialog ? dialog->GetContextualMenu() : nullptr;
        if (!menu || !menu->IsVisible())
            return false;
        std::vector<OruDlgPushItem*> items;
        std::function<void(OruCommand*)> collect = [&](OruCommand* entries) {
            for (int i = 0; i < entries->GetChildCount(); ++i) {
                OruCommand* child = entries->GetChildFromChildNumber(i);
                if (auto* item = dynamic_cast<OruDlgPushItem*>(child); item && item->IsSensitive())
                    items.push_back(item);
                else if (auto* sub = dynamic_cast<OruDlgSubMenu*>(child); sub && sub->IsSensitive())
                    collect(sub);
            }
        };
        collect(menu);
        if (items.empty() || Chance(30)) {
            menu->Close();
            return false;
        }
        OruVar<OruDlgPushItem> item(items[static_cast<size_t>(Int(0, int(items.size()) - 1))]);
        return item->Activate() == S_OK;
    }
    // A toolkit window shown in the viewer (a column chooser): a click on one of its check
    // boxes, rows or buttons, a press of one of its own buttons, or its close box.
    bool UseWindow() {
        OruVidFraWindow* window = nullptr;
        for (int i = 0; Viewer() && i < Viewer()->GetChildCount() && !window; ++i)
            if (auto* w = dynamic_cast<OruVidFraWindow*>(Viewer()->GetChildFromChildNumber(i));
                w && w->IsShown())
                window = w;
        if (!window)
            return false;
        std::vector<OruVidWidget*> widgets;
        std::function<void(OruCommand*)> collect = [&](OruCommand* c) {
            for (int i = 0; i < c->GetChildCount(); ++i) {
                OruCommand* child = c->GetChildFromChildNumber(i);
                if (dynamic_cast<OruVidCheckBox*>(child) || dynamic_cast<OruVidButton*>(child) ||
                    dynamic_cast<OruVidSelectableRect*>(child) ||
                    dynamic_cast<OruVidModelWidget*>(child))
                    widgets.push_back(static_cast<OruVidWidget*>(child));
                collect(child);
            }
        };
        collect(window);
        OruVar<OruVidFraWindow> keep(window);
        if (widgets.empty() || Chance(8)) {
            if (Chance(50) && window->GetButtons())
                window->PressButton(window->GetButtons() & -window->GetButtons());
            else
                window->CloseBox();
            return true;
        }
        OruVar<OruVidWidget> widget(widgets[static_cast<size_t>(Int(0, int(widgets.size()) - 1))]);
        if (auto* box = dynamic_cast<OruVidCheckBox*>(widget.Get()))
            box->Click(Modifiers());
        else if (auto* button = dynamic_cast<OruVidButton*>(widget.Get()))
            button->Click(Modifiers());
        else if (auto* rect = dynamic_cast<OruVidSelectableRect*>(widget.Get()))
            rect->Click(Modifiers());
        else if (auto* model = dynamic_cast<OruVidModelWidget*>(widget.Get()))
            UseModelWidget(model);
        return true;
    }
    // A view held in a model widget gets a few gestures at once; then the pointer leaves the
    // widget's viewer for the rest of the stream.
    void UseModelWidget(OruVidModelWidget* model) {
        OruVar<OruVidModelWidget> keep(model);
        for (int i = Int(2, 8); i > 0; --i)
            ActOn(model);
        if (OruVizViewer* viewer = model->GetViewer())
            viewer->InjectMouseLeave();
    }
    // A model widget's own viewer: a click, a double click (a list editor edits the cell, a
    // tree's controller may show a tooltip), a wheel step or a move somewhere in what it shows.
    void ActOn(OruVidModelWidget* model) {
        OruVizViewer* viewer = model->GetViewer();
        if (!viewer)
            return;
        int left = 0, top = 0, w = 0, h = 0;
        LayOut(model, w, h);
        Shown(model, w, h, left, top);
        // Half the gestures aim at something the viewer draws there, as a user's do.
        const bool aimed = Chance(50);
        int x = 0, y = 0;
        for (int tries = 0; tries < 20; ++tries) {
            x = left + Int(0, std::max(0, w - 1));
            y = top + Int(0, std::max(0, h - 1));
            if (!aimed || viewer->Pick(x, y))
                break;
        }
        switch (Int(0, 3)) {
        case 0:
            viewer->InjectMousePress(x, y, 1, Modifiers());
            viewer->InjectMouseRelease(x, y, 1, Modifiers());
            break;
        case 1:
            viewer->InjectMouseMove(x, y, 0); // the pointer gets there first, as a user's does
            DoubleClickIn(viewer, x, y, Modifiers());
            break;
        case 2:
            viewer->InjectWheel(x, y, static_cast<float>(Int(-3, 3)), 0);
            break;
        default:
            viewer->InjectMouseMove(x, y, 0);
            viewer->InjectMouseLeave();
        }
    }
    // No backend lays the window out here: the first time, the model widget's viewer and the
    // scrollable layout around it get the sizes a window would give them (the layout a visible
    // part, the viewer at least the content's minimum). w and h get the part shown.
    void LayOut(OruVidModelWidget* model, int& w, int& h) {
        OruVizViewer* viewer = model->GetViewer();
        auto* scroll = dynamic_cast<OruVidLayScrollable*>(model->GetWidgetFather());
        viewer->GetGraphicSize(w, h);
        if (w < 2 || h < 2) {
            w = Int(80, _width);
            h = Int(60, _height);
            if (scroll)
                scroll->SetDimension(static_cast<float>(w), static_cast<float>(h));
            float minW = 0, minH = 0;
            model->GetMinimumDimension(minW, minH);
            viewer->SetGraphicSize(std::max(w, static_cast<int>(minW)),
                                   std::max(h, static_cast<int>(minH)));
        }
        float sw = 0, sh = 0;
        if (scroll)
            scroll->GetDimension(sw, sh);
        if (sw >= 1 && sh >= 1) {
            w = std::min(w, static_cast<int>(sw));
            h = std::min(h, static_cast<int>(sh));
        }
    }
    // Where the layout's bars put the part shown (w × h) in the model widget's viewer, as a
    // backend's would: a quantized direction shows its first step, the other its percentage of
    // what lies beyond the part. The pointer only reaches what is shown.
    static void Shown(OruVidModelWidget* model, int w, int h, int& left, int& top) {
        left = top = 0;
        auto* scroll = dynamic_cast<OruVidLayScrollable*>(model->GetWidgetFather());
        if (!scroll)
            return;
        int contentW = 0, contentH = 0;
        model->GetViewer()->GetGraphicSize(contentW, contentH);
        float percentH = 0, percentV = 0, quantumH = 0, quantumV = 0;
        int firstH = 0, firstV = 0;
        scroll->GetScrollPercentage(percentH, percentV);
        scroll->GetQuantization(quantumH, quantumV);
        scroll->GetFirstStep(firstH, firstV);
        const float density = scroll->GetDensity();
        auto origin = [density](int content, int shown, float percent, float quantum, int first) {
            const int beyond = std::max(0, content - shown);
            const int at = quantum > 0 ? static_cast<int>(first * quantum * density)
                                       : static_cast<int>(beyond * percent / 100.0f + 0.5f);
            return std::min(std::max(0, at), beyond);
        };
        left = origin(contentW, w, percentH, quantumH, firstH);
        top = origin(contentH, h, percentV, quantumV, firstV);
    }
    void Tick() { OruApplication::Get().AdvanceClock(Int(0, 120)); }

private:
    std::mt19937 _random;
    OruGalleryStage& _stage;
    int _width, _height;
    Watch _watch;
};

// An in-place editor of the dialog toolkit (a text field or a combo) that is shown.
bool IsShownEditor(OruCommand* command) {
    auto* dialog = dynamic_cast<OruDialog*>(command);
    return dialog && dialog->IsVisible() &&
           (dynamic_cast<OruDlgEditor*>(dialog) || dynamic_cast<OruDlgCombo*>(dialog));
}

// The user turns to something else: every editor still open under root loses the focus (a
// combo's window its activation), as a click elsewhere does.
void LeaveEditors(OruCommand* root) {
    std::vector<OruVar<OruDialog>> open;
    std::function<void(OruCommand*)> collect = [&](OruCommand* command) {
        for (int i = 0; i < command->GetChildCount(); ++i) {
            OruCommand* child = command->GetChildFromChildNumber(i);
            if (IsShownEditor(child))
                open.emplace_back(static_cast<OruDialog*>(child));
            collect(child);
        }
    };
    collect(root);
    for (const OruVar<OruDialog>& dialog : open) {
        if (auto* editor = dynamic_cast<OruDlgEditor*>(dialog.Get()); editor && editor->IsVisible())
            editor->LoseFocus();
        else if (dialog->IsVisible())
            dialog->Deactivate();
    }
}

// Dialogs under root still shown: menus left open, popups, in-place editors and combos.
void CollectShown(OruCommand* root, std::vector<std::string>& shown) {
    for (int i = 0; i < root->GetChildCount(); ++i) {
        OruCommand* child = root->GetChildFromChildNumber(i);
        if (auto* menu = dynamic_cast<OruDlgContextualMenu*>(child); menu && menu->IsVisible())
            shown.push_back(std::string("menu ") + child->GetName().c_str());
        else if (auto* dialog = dynamic_cast<OruDialog*>(child);
                 dialog && dialog->GetVisibility() == OruDialog::Popup)
            shown.push_back(std::string("popup ") + child->GetName().c_str());
        else if (IsShownEditor(child))
            shown.push_back(std::string("editor ") + child->GetName().c_str());
        CollectShown(child, shown);
    }
}

unsigned EnvNumber(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text && *text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fallback;
}

} // namespace

OruMonkey::Options OruMonkey::OptionsFor(const OruGalleryPage& page) {
    Options options;
    unsigned seed = EnvNumber("ORU_MONKEY_SEED", 20260101u);
    for (const char* c = page.name; *c; ++c)
        seed = seed * 31u + static_cast<unsigned char>(*c);
    options.seed = seed;
    options.events = static_cast<int>(EnvNumber("ORU_MONKEY_EVENTS", 2000u));
    return options;
}

const std::vector<std::string>& OruMonkey::Kinds() {
    static const std::vector<std::string> kinds = {"move", "click", "double click", "right click",
                                                   "drag", "wheel", "key",          "leave"};
    return kinds;
}

OruMonkey::Report OruMonkey::Run(const OruGalleryPage& page, const Options& options) {
    Report report;
    OruGalleryStage stage(options.width, options.height);
    stage.Open(page);
    const int listenersAtOpen = stage.GetViewer()->GetEventListenerCount();
    // A kind reaches the page when a representation lies under its point; asked until the first.
    auto watch = [&](const char* kind, int x, int y) {
        if (!report.reached.count(kind) && stage.GetViewer()->Pick(x, y))
            report.reached.insert(kind);
    };
    Stream s(options.seed, stage, options.width, options.height, watch);
    OruRecordingRender recording;
    int pointerX = -1, pointerY = -1; // where the last move left the pointer
    for (; report.events < options.events; ++report.events) {
        if (options.sample && options.sampleEvery > 0 && report.events % options.sampleEvery == 0)
            options.sample(report.events);
        OruVizViewer* viewer = stage.GetViewer();
        int pick = s.Int(1, 100);
        if (pick <= 28) {
            const int m = s.Modifiers(), y = s.Y(), x = s.X();
            watch("move", x, y);
            viewer->InjectMouseMove(x, y, m);
            pointerX = x;
            pointerY = y;
        } else if (pick <= 42) {
            s.Click(OruMouseButton::Left);
        } else if (pick <= 48) {
            s.DoubleClick();
        } else if (pick <= 55) {
            s.Click(OruMouseButton::Right);
            report.menuChoices += s.AnswerMenu() ? 1 : 0;
            // A chooser the choice opened gets a few clicks at once.
            for (int i = 0; i < 4 && s.UseWindow(); ++i)
                ++report.windowActions;
        } else if (pick <= 65) {
            s.Drag();
        } else if (pick <= 73) {
            const int m = s.Modifiers();
            const float delta = static_cast<float>(s.Int(-3, 3));
            // A tilt (or a touchpad's sideways part) now and then.
            const float tilt = s.Chance(25) ? static_cast<float>(s.Int(-2, 2)) : 0.0f;
            const int y = s.Y(), x = s.X();
            watch("wheel", x, y);
            viewer->InjectWheel(x, y, delta, m, tilt);
        } else if (pick <= 86) {
            // Keys reach the views that listen while the pointer acts on them.
            if (viewer->GetEventListenerCount() > listenersAtOpen)
                report.reached.insert("key");
            s.Key();
        } else if (pick <= 89) {
            if (s.UseWindow()) {
                ++report.windowActions;
            } else {
                watch("leave", pointerX, pointerY);
                viewer->InjectMouseLeave();
            }
        } else if (pick <= 94) {
            recording.Clear();
            viewer->Draw(recording);
            ++report.redraws;
        } else if (pick <= 97) {
            viewer->Pick(s.X(), s.Y());
            ++report.picks;
        } else if (pick <= 99) {
            if (stage.GetHooks().mutateModels) {
                stage.GetHooks().mutateModels(static_cast<unsigned>(s.Int(0, 1 << 30)));
                ++report.mutations;
            }
        } else {
            viewer->SetGraphicSize(s.Int(80, options.width), s.Int(60, options.height));
        }
        s.Tick();
    }
    // The user lets go: the pointer leaves, an editor still open loses the focus, and what was
    // posted or due runs. An editor that stays open is left over, like a menu.
    stage.GetViewer()->InjectMouseLeave();
    LeaveEditors(stage.GetDialog());
    OruApplication::Get().AdvanceClock(1000);
    OruApplication::Get().RunPending();
    CollectShown(stage.GetDialog(), report.openPopups);
    // The dialog toolkit's tooltips and the widget toolkit's tooltip frame.
    report.tooltipsShown =
        OruDlgTooltip::GetShownCount() + (OruVidTooltipFrame::Get().IsShown() ? 1 : 0);
    report.extraListeners = stage.GetViewer()->GetEventListenerCount() - listenersAtOpen;
    recording.Clear();
    stage.GetViewer()->Draw(recording);
    report.finalPrimitives = recording.GetCount();
    report.leftovers = stage.Close();
    return report;
}
