/*
 * Feeds an overlay view with objects, labels, icons, anchors and commands from a list of entries
 * that a test fills in, and records some of the calls it gets as text. At load time it declares a
 * delegate for each of five interfaces, handed out only while the matching bit of answers is set,
 * so one class can play models of differing abilities. Queries find their entry by object and read
 * its maps by property. Paths are watched weakly, so a test can tell whether the view let them go.
 */
#include "OruTestOverlayModel.h"

#include "OruDictionary.h"
#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel3.h"
#include "OruITextOverlayViewModel4.h"

#include <algorithm>
#include <cstdio>

ORU_IMPLEMENT_CLASS(OruTestOverlayModel, OruViewModel, "OruViewTests");

namespace {
// Each interface is answered only while its bit is set in the model's `answers`.
template <class Iface, class Delegate> void Declare(int bit) {
    // Each pairing of Iface and Delegate has its own copy of this static, so the five declarations
    // don't overwrite each other's bit. Being static, it is also readable in the lambda without a
    // capture.
    static int answerBit;
    answerBit = bit;
    OruDictionary::DeclareDelegation("OruTestOverlayModel", Iface::ClassId(),
                                     [](OruBaseUnknown* owner) -> OruBaseUnknown* {
                                         auto* model = dynamic_cast<OruTestOverlayModel*>(owner);
                                         // Tested whenever a delegate is asked for, not when it is
                                         // declared, so a test can set the bits on each model
                                         // separately. An owner of another class gets null as
                                         // well.
                                         if (!model || !(model->answers & answerBit))
                                             return nullptr;
                                         return static_cast<Iface*>(new Delegate(model));
                                     });
}
// Exists for its initialiser, which makes the declarations as the program loads, so that no test
// has to call a setup function.
const bool declared = [] {
    using M = OruTestOverlayModel;
    Declare<OruIObjectSetViewModel, OruIObjectSetViewModelDelegate<M>>(M::ObjectSet);
    Declare<OruITextOverlayViewModel, OruITextOverlayViewModelDelegate<M>>(M::Text1);
    Declare<OruITextOverlayViewModel2, OruITextOverlayViewModel2Delegate<M>>(M::Text2);
    Declare<OruITextOverlayViewModel3, OruITextOverlayViewModel3Delegate<M>>(M::Text3);
    Declare<OruITextOverlayViewModel4, OruITextOverlayViewModel4Delegate<M>>(M::Text4);
    return true;
}();

// The fallback serves only a missing key. A key stored with an empty string gives that empty
// string, which lets a test ask for a blank label.
std::string Text(const std::map<std::string, std::string>& map, const OruString& key,
                 const std::string& fallback) {
    auto it = map.find(key.c_str());
    return it == map.end() ? fallback : it->second;
}
} // namespace

// Returns the stored entry, not the local one, so that the caller can go on to fill in its labels,
// icons and commands.
OruTestOverlayModel::Entry& OruTestOverlayModel::Add(const char* name, const OruMathPointf& point) {
    Entry entry;
    entry.object = OruAdopt(new OruTestObject(name));
    entry.anchor = point;
    entries.push_back(entry);
    return entries.back();
}

// With equal names the first one added wins. An unknown name fails the test but still has to
// return a reference, so the first entry is given; there must be at least one.
OruTestOverlayModel::Entry& OruTestOverlayModel::Find(const char* name) {
    for (Entry& e : entries)
        if (e.object->Name() == name)
            return e;
    ADD_FAILURE() << "no object " << name;
    return entries.front();
}

// Matches by address, not by name, so two objects with the same name stay distinct. Gives null for
// an object that isn't in the list.
OruTestOverlayModel::Entry* OruTestOverlayModel::EntryOf(const OruBaseUnknown_var& object) {
    for (Entry& e : entries)
        if (e.object.Get() == object.Get())
            return &e;
    return nullptr;
}

HRESULT OruTestOverlayModel::GetObjects(OruListValOruBaseUnknown_var& objects) {
    // Appends in the order the entries were added and keeps what the list already held.
    for (Entry& e : entries)
        objects.Append(OruBaseUnknown_var(e.object.Get()));
    return S_OK;
}

// Creates a new path on each call and remembers it only weakly, so the model never prolongs its
// life; the reference belongs to the caller.
OruPathElement* OruTestOverlayModel::GetPath(const OruBaseUnknown_var& object) {
    auto* path = new OruPathElement(object.Get());
    _paths.emplace_back(path);
    return path;
}

// Counts the paths handed out that still exist: after three calls with two paths released, it
// gives 1. The weak references themselves stay in the list.
int OruTestOverlayModel::LivePaths() const {
    return static_cast<int>(std::count_if(_paths.begin(), _paths.end(),
                                          [](const OruBaseUnknown_WR& w) { return w.Get(); }));
}

// A property without a label of its own shows the object's name, whereas an object the model
// doesn't know gives empty text.
OruUnicodeString OruTestOverlayModel::GetLabel(const OruBaseUnknown_var& object,
                                               const OruString& property) {
    Entry* e = EntryOf(object);
    return e ? OruUnicodeString(Text(e->labels, property, e->object->Name()).c_str())
             : OruUnicodeString();
}

OruUnicodeString OruTestOverlayModel::GetIcon(const OruBaseUnknown_var& object,
                                              const OruString& property) {
    Entry* e = EntryOf(object);
    return e ? OruUnicodeString(Text(e->icons, property, "").c_str()) : OruUnicodeString();
}

int OruTestOverlayModel::GetStyle(const OruBaseUnknown_var&, const OruString&) {
    // Records the call without its arguments, enough for a test to see whether and how often the
    // style was asked for.
    calls.push_back("GetStyle");
    return 0;
}

HRESULT OruTestOverlayModel::GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point) {
    Entry* e = EntryOf(object);
    // An unknown object and one marked as not anchored fail alike, and the point is left
    // untouched.
    if (!e || !e->anchored)
        return E_FAIL;
    point = e->anchor;
    return S_OK;
}

HRESULT OruTestOverlayModel::GetProperties(OruListValOruString& list) {
    // Replaces the caller's list, unlike GetObjects, which adds to it.
    list = properties;
    return S_OK;
}

int OruTestOverlayModel::GetCommand(const OruBaseUnknown_var& object, const OruString& property) {
    Entry* e = EntryOf(object);
    // Logged before the lookup, so questions about unknown objects are recorded too. The 3 or 4 in
    // the text tells which of the two overloads was called.
    calls.push_back("GetCommand3(" + OruTestName(object.Get()) + "," + property.c_str() + ")");
    // Without an entry there is no map to search, so a blank iterator stands in; the test of e
    // below keeps it from being compared.
    auto it = e ? e->commands.find(property.c_str()) : std::map<std::string, int>::iterator();
    return e && it != e->commands.end() ? it->second : 0;
}

int OruTestOverlayModel::GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                                    OruUnicodeString& commandName) {
    Entry* e = EntryOf(object);
    calls.push_back("GetCommand4(" + OruTestName(object.Get()) + "," + property.c_str() + ")");
    if (!e)
        return 0;
    // The name is set even when the property has no command and 0 is returned, in which case it is
    // usually empty. For an unknown object it isn't touched.
    commandName = OruUnicodeString(Text(e->commandNames, property, "").c_str());
    auto it = e->commands.find(property.c_str());
    return it != e->commands.end() ? it->second : 0;
}

HRESULT OruTestOverlayModel::LaunchCommand(const OruBaseUnknown_var& object,
                                           const OruString& property, const OruPathElement& path,
                                           float x, float y) {
    // The path's leaf is logged beside the object, so a test can check that the two agree as well
    // as where the click fell.
    calls.push_back("Launch3(" + OruTestName(object.Get()) + "," + property.c_str() + "," +
                    OruTestName(path.GetLeaf()) + "," + PointText(x, y) + ")");
    return S_OK;
}

HRESULT OruTestOverlayModel::LaunchCommand(const OruBaseUnknown_var& object,
                                           const OruString& property, const OruPathElement& path,
                                           float x, float y, const OruUnicodeString& commandName) {
    // Has the command name between the property and the leaf, so its text differs from the other
    // overload in more than the prefix.
    calls.push_back("Launch4(" + OruTestName(object.Get()) + "," + property.c_str() + "," +
                    commandName.ToUTF8() + "," + OruTestName(path.GetLeaf()) + "," +
                    PointText(x, y) + ")");
    return S_OK;
}

std::string OruTestOverlayModel::PointText(float x, float y) {
    char text[64];
    // %g drops trailing zeros, so expected strings stay short: 10 and 20.5 give "10,20.5". It
    // keeps six significant digits, so 1234567 would become 1.23457e+06.
    std::snprintf(text, sizeof text, "%g,%g", x, y);
    return text;
}
