/*
 * Drives a gallery page without a user, from a script of steps or from recorded entries. Parse
 * turns each line of text into a checked Step, and Play turns each Step into injected mouse, key,
 * menu or popup actions. Play does no checks of its own on the numbers, so its steps must have the
 * shape Parse gives them. Both Play and Replay move the application's clock by a fixed amount per
 * step instead of waiting, and redraw into a recording render, so that the next input meets the
 * page as the last one left it.
 */
#include "OruGalleryInput.h"

#include "OruApplication.h"
#include "OruDlgCombo.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgPushItem.h"
#include "OruHostCodes.h"
#include "OruRecord.h"
#include "OruRecordFile.h"
#include "OruRecordingRender.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <sstream>

namespace {
// Clock time between two steps: longer than the viewer's double-click and repeat thresholds need.
constexpr int kStepMilliseconds = 40;

// How many whole numbers follow each verb. Verbs that take a word instead (key, type, popup, menu)
// stand here with 0 and read it in Parse before the numbers; a verb not listed is an unknown step.
// A new verb needs an entry here and a branch in Play.
const std::map<std::string, size_t>& Arity() {
    static const std::map<std::string, size_t> arity = {
        {"move", 2},  {"click", 2},  {"dclick", 2}, {"rclick", 2}, {"drag", 4},
        {"wheel", 3}, {"key", 0},    {"leave", 0},  {"wait", 1},   {"type", 0},
        {"popup", 0}, {"choose", 1}, {"menu", 0}};
    return arity;
}

bool ParseKey(std::string word, OruGalleryInput::Step& step) {
    static const std::map<std::string, unsigned> names = {
        {"down", OruKey::Down},        {"up", OruKey::Up},   {"left", OruKey::Left},
        {"right", OruKey::Right},      {"tab", OruKey::Tab}, {"enter", OruKey::Enter},
        {"home", OruKey::Home},        {"end", OruKey::End}, {"pageup", OruKey::PageUp},
        {"pagedown", OruKey::PageDown}};
    // Each prefix is tried once, in this order, so "shift+ctrl+down" is understood and
    // "ctrl+shift+down" is not. A prefix with nothing after it is not stripped, and the word is
    // then refused.
    for (auto [prefix, bit] : {std::pair<const char*, int>{"shift+", OruModifier::Range},
                               std::pair<const char*, int>{"ctrl+", OruModifier::Toggle}})
        if (word.size() > std::strlen(prefix) &&
            word.compare(0, std::strlen(prefix), prefix) == 0) {
            step.modifiers |= bit;
            word.erase(0, std::strlen(prefix));
        }
    auto it = names.find(word);
    if (it != names.end()) {
        step.key = it->second;
        return true;
    }
    // Any other key is one printable ASCII character, whose code serves as both key and character:
    // "a" gives 97 for each. A space cannot be written, since words are split at spaces.
    if (word.size() == 1 && word[0] > ' ' && word[0] < 0x7F) {
        step.key = step.character = static_cast<unsigned char>(word[0]);
        return true;
    }
    return false;
}

// The first command of class T under root (root included, depth first) that keep accepts, or null.
template <class T, class Keep> T* Find(OruCommand* root, const Keep& keep) {
    // Lets callers pass a dialog or menu that does not exist and simply find nothing.
    if (!root)
        return nullptr;
    if (auto* found = dynamic_cast<T*>(root); found && keep(*found))
        return found;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (T* found = Find<T>(root->GetChildFromChildNumber(i), keep))
            return found;
    return nullptr;
}

// The popup editor or combo shown under root, or null.
template <class T> T* FindShown(OruCommand* root) {
    return Find<T>(root, [](T& shown) { return shown.IsVisible(); });
}

// The entry of that name in the viewer's contextual menu, or null.
OruDlgPushItem* MenuEntry(OruCommand* root, const std::string& name) {
    return Find<OruDlgPushItem>(root,
                                [&](OruDlgPushItem& item) { return item.GetName().Std() == name; });
}

// What the user does in a shown popup: types a word into the editor, presses one of its keys or
// chooses a line of the combo.
void PlayOnPopup(const OruGalleryInput::Step& s, OruVizViewer* viewer) {
    // A popup may sit under the viewer itself or under its dialog, so both are searched, the
    // viewer first. If none is shown the step does nothing and reports nothing.
    auto* editor = FindShown<OruDlgEditor>(viewer);
    if (!editor)
        editor = FindShown<OruDlgEditor>(viewer->GetDialog());
    auto* combo = FindShown<OruDlgCombo>(viewer);
    if (!combo)
        combo = FindShown<OruDlgCombo>(viewer->GetDialog());
    if (s.verb == "choose") {
        if (combo) {
            combo->DropDown();
            // Parse guarantees the one number that "choose" reads here.
            combo->SelectLine(s.numbers[0]);
            combo->CloseUp();
        }
        return;
    }
    if (!editor)
        return;
    // The last branch stands for "focus": Parse lets only four words through for popup, and the
    // other three are handled before it.
    if (s.verb == "type")
        editor->TypeText(OruUnicodeString(s.text.c_str()));
    else if (s.text == "enter")
        editor->PressEnter();
    else if (s.text == "tab")
        editor->PressTab();
    else if (s.text == "escape")
        editor->PressEscape();
    else
        editor->LoseFocus();
}
} // namespace

bool OruGalleryInput::Parse(const std::string& text, std::vector<Step>& steps, std::string& error) {
    // Steps collect here and reach the caller only when the whole text is good, so a failure
    // leaves the caller's steps unchanged.
    std::vector<Step> parsed;
    std::istringstream in(text);
    std::string line;
    // Counts every line from 1, blank and comment lines included, so that the number in an error
    // matches the text.
    for (int number = 1; std::getline(in, line); ++number) {
        // Lines that end in CR LF keep the CR after getline; it would be refused below as a
        // control byte.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Read as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass. As signed values they
        // would be negative and fail the test against 0x20.
        for (unsigned char c : line)
            if ((c < 0x20 && c != '\t') || c == 0x7F) {
                error = "line " + std::to_string(number) + ": binary bytes, not a line of text";
                return false;
            }
        std::istringstream words(line);
        Step step;
        // Skips blank lines and those whose first word starts with '#'. A '#' later in the line is
        // no comment and counts as text.
        if (!(words >> step.verb) || step.verb[0] == '#')
            continue;
        auto arity = Arity().find(step.verb);
        if (arity == Arity().end()) {
            error = "line " + std::to_string(number) + ": unknown step " +
                    OruRecordFile::Quote(step.verb.substr(0, 40));
            return false;
        }
        if (step.verb == "menu" && !(words >> step.text)) {
            error = "line " + std::to_string(number) + ": menu wants the name of an entry";
            return false;
        }
        if (step.verb == "type" || step.verb == "popup") {
            static const char* const keys[] = {"enter", "tab", "escape", "focus"};
            const bool known = (words >> step.text) &&
                               (step.verb == "type" || std::find(std::begin(keys), std::end(keys),
                                                                 step.text) != std::end(keys));
            if (!known) {
                error =
                    "line " + std::to_string(number) + ": " + step.verb +
                    (step.verb == "type" ? " wants a word" : " wants enter, tab, escape or focus");
                return false;
            }
        }
        if (step.verb == "key") {
            std::string key;
            if (!(words >> key) || !ParseKey(key, step)) {
                error =
                    "line " + std::to_string(number) + ": key wants a key name or one character";
                return false;
            }
        }
        for (size_t i = 0; i < arity->second; ++i) {
            std::string word;
            char* end = nullptr;
            long value = 0;
            if (words >> word)
                value = std::strtol(word.c_str(), &end, 10);
            // The empty test must come first: with no word read, end is still null. "12a" fails
            // because end stops at the 'a', and a number too large for long comes back from strtol
            // as its limit, so the range refuses it. The range also keeps the products in Play's
            // drag well within int.
            if (word.empty() || *end != '\0' || value < -100000 || value > 100000) {
                error = "line " + std::to_string(number) + ": " + step.verb + " wants " +
                        std::to_string(arity->second) + " whole numbers";
                return false;
            }
            step.numbers.push_back(static_cast<int>(value));
        }
        std::string extra;
        // Refuses "click 10 20 30" and also "type two words", since a text is a single word.
        if (words >> extra) {
            error = "line " + std::to_string(number) + ": extra text " +
                    OruRecordFile::Quote(extra.substr(0, 40));
            return false;
        }
        parsed.push_back(std::move(step));
    }
    steps = std::move(parsed);
    return true;
}

bool OruGalleryInput::Read(const char* path, std::vector<Step>& steps, std::string& error) {
    std::string text;
    // Parse runs only if the file could be read within the size limit; either failure leaves its
    // message in error.
    return OruRecordFile::ReadText(path, kMaxFileBytes, text, error) && Parse(text, steps, error);
}

void OruGalleryInput::Redraw(OruVizViewer* viewer) {
    // The render lives only for this call: the drawing is done for its effect on the viewer, not
    // for a picture.
    OruRecordingRender render;
    viewer->Draw(render);
}

int OruGalleryInput::Replay(OruVizViewer* viewer, bool redrawEveryEntry) {
    OruApplication& app = OruApplication::Get();
    OruRecord* record = OruRecord::GetMain();
    int replayed = 0;
    Redraw(viewer); // the page as it is shown before the first entry
    while (record->ReplayNext()) {
        ++replayed;
        // The clock moves before the redraw test, so a redraw requested during the move is seen in
        // the same pass.
        app.AdvanceClock(kStepMilliseconds);
        if (redrawEveryEntry || viewer->IsRedrawRequested())
            Redraw(viewer);
    }
    return replayed;
}

void OruGalleryInput::Play(const std::vector<Step>& steps, OruVizViewer* viewer) {
    OruApplication& app = OruApplication::Get();
    const int left = OruMouseButton::Left, right = OruMouseButton::Right;
    Redraw(viewer);
    for (const Step& s : steps) {
        const std::vector<int>& n = s.numbers;
        if (s.verb == "move") {
            viewer->InjectMouseMove(n[0], n[1], 0);
        } else if (s.verb == "click" || s.verb == "rclick") {
            int button = s.verb == "click" ? left : right;
            // The pointer goes to the spot first, so the press arrives where the mouse already is.
            viewer->InjectMouseMove(n[0], n[1], 0);
            viewer->InjectMousePress(n[0], n[1], button, 0);
            viewer->InjectMouseRelease(n[0], n[1], button, 0);
        } else if (s.verb == "dclick") {
            viewer->InjectMouseMove(n[0], n[1], 0);
            viewer->InjectMousePress(n[0], n[1], left, 0);
            viewer->InjectMouseRelease(n[0], n[1], left, 0);
            // The double-click event takes the place of the second press, hence the second
            // release. The clock stands still throughout.
            viewer->InjectMouseDoubleClick(n[0], n[1], left, 0);
            viewer->InjectMouseRelease(n[0], n[1], left, 0);
        } else if (s.verb == "drag") {
            viewer->InjectMouseMove(n[0], n[1], 0);
            viewer->InjectMousePress(n[0], n[1], left, 0);
            for (int i = 1; i <= 5; ++i) {
                // Five moves lead to the target. Multiplying before dividing keeps the steps even
                // and makes the last land exactly: from 10 to 27 they are 13, 16, 20, 23 and 27.
                // With the tick after the step, a drag takes 6 * 40 = 240 ms.
                viewer->InjectMouseMove(n[0] + (n[2] - n[0]) * i / 5, n[1] + (n[3] - n[1]) * i / 5,
                                        0);
                app.AdvanceClock(kStepMilliseconds);
            }
            viewer->InjectMouseRelease(n[2], n[3], left, 0);
        } else if (s.verb == "wheel") {
            viewer->InjectWheel(n[0], n[1], static_cast<float>(n[2]), 0);
        } else if (s.verb == "key") {
            viewer->InjectKeyPress(s.key, s.character, s.modifiers);
            viewer->InjectKeyRelease(s.key, s.character, s.modifiers);
        } else if (s.verb == "leave") {
            viewer->InjectMouseLeave();
        } else if (s.verb == "menu") {
            // The contextual menu is taken from the viewer that fathers the dialog. A missing
            // dialog, father, menu or entry each ends in null, and the step does nothing.
            OruViewer* dialog = dynamic_cast<OruViewer*>(
                viewer->GetDialog() ? viewer->GetDialog()->GetDialogFather() : nullptr);
            if (OruDlgPushItem* item =
                    MenuEntry(dialog ? dialog->GetContextualMenu() : nullptr, s.text))
                item->Activate();
        } else if (s.verb == "type" || s.verb == "popup" || s.verb == "choose") {
            PlayOnPopup(s, viewer);
        } else if (s.verb == "wait") {
            // A negative wait counts as 0. The usual tick below is added, so "wait 500" moves the
            // clock by 540 ms.
            app.AdvanceClock(n[0] > 0 ? n[0] : 0);
        }
        app.AdvanceClock(kStepMilliseconds);
        Redraw(viewer);
    }
}
