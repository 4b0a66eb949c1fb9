/*
 * Answers an overlay's questions from a list of named objects, each with a map from property to
 * label line. Label, icon and command requests go through LineOf, which recovers the sample object
 * from the handle and looks up the property; a miss gives an empty text or 0. The interfaces are
 * not base classes but are served through the delegations below. A launched command leaves the
 * model through onLaunch.
 */
#include "OruSampleOverlayModel.h"

#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel2.h"
#include "OruITextOverlayViewModel4.h"

ORU_IMPLEMENT_CLASS(OruSampleOverlayObject, OruBaseUnknown, "OruViewSamples");
ORU_IMPLEMENT_CLASS(OruSampleOverlayModel, OruViewModel, "OruViewSamples");
ORU_DECLARE_DELEGATION(OruSampleOverlayModel, OruIObjectSetViewModel,
                       OruIObjectSetViewModelDelegate<OruSampleOverlayModel>);
ORU_DECLARE_DELEGATION(OruSampleOverlayModel, OruITextOverlayViewModel,
                       OruITextOverlayViewModelDelegate<OruSampleOverlayModel>);
ORU_DECLARE_DELEGATION(OruSampleOverlayModel, OruITextOverlayViewModel2,
                       OruITextOverlayViewModel2Delegate<OruSampleOverlayModel>);
ORU_DECLARE_DELEGATION(OruSampleOverlayModel, OruITextOverlayViewModel4,
                       OruITextOverlayViewModel4Delegate<OruSampleOverlayModel>);

OruSampleOverlayObject* OruSampleOverlayModel::Add(const std::string& name,
                                                   const OruMathPointf& anchor) {
    // The vector owns the object and the returned pointer is borrowed. It survives later calls of
    // Add, since a growing vector moves its handles and not the objects.
    objects.push_back(OruAdopt(new OruSampleOverlayObject(name, anchor)));
    return objects.back().Get();
}

OruSampleOverlayObject* OruSampleOverlayModel::Find(const std::string& name) const {
    // Add accepts the same name twice; the one added first is found.
    for (const auto& object : objects)
        if (object->name == name)
            return object.Get();
    return nullptr;
}

OruSampleOverlayObject* OruSampleOverlayModel::ObjectOf(const OruBaseUnknown_var& object) {
    // Gives null for an empty handle as well as for an object of another class, so callers need
    // one test.
    return dynamic_cast<OruSampleOverlayObject*>(object.Get());
}

const OruSampleOverlayObject::Line* OruSampleOverlayModel::LineOf(const OruBaseUnknown_var& object,
                                                                  const OruString& property) {
    // Counts on behalf of GetLabel, GetIcon and GetCommand, which therefore do not count
    // themselves.
    ++calls;
    OruSampleOverlayObject* o = ObjectOf(object);
    if (!o)
        return nullptr;
    auto it = o->lines.find(property.c_str());
    // Points into the object's map, so it holds until that line is erased or the object dies.
    return it == o->lines.end() ? nullptr : &it->second;
}

HRESULT OruSampleOverlayModel::GetObjects(OruListValOruBaseUnknown_var& list) {
    ++calls;
    list.Reserve(static_cast<int>(objects.size()));
    for (const auto& object : objects)
        list.Append(OruBaseUnknown_var(object.Get()));
    return S_OK;
}

OruPathElement* OruSampleOverlayModel::GetPath(const OruBaseUnknown_var& object) {
    ++calls;
    // The model keeps no pointer to the new path, so its release falls to the caller.
    return new OruPathElement(object.Get());
}

OruUnicodeString OruSampleOverlayModel::GetLabel(const OruBaseUnknown_var& object,
                                                 const OruString& property) {
    const auto* line = LineOf(object, property);
    return line ? OruUnicodeString(line->label.c_str()) : OruUnicodeString();
}

OruUnicodeString OruSampleOverlayModel::GetIcon(const OruBaseUnknown_var& object,
                                                const OruString& property) {
    const auto* line = LineOf(object, property);
    return line ? OruUnicodeString(line->icon.c_str()) : OruUnicodeString();
}

int OruSampleOverlayModel::GetStyle(const OruBaseUnknown_var&, const OruString&) { return 0; }

HRESULT OruSampleOverlayModel::GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point) {
    ++calls;
    OruSampleOverlayObject* o = ObjectOf(object);
    // Clearing anchored withdraws the anchor without losing the stored position; on failure point
    // is left as it was.
    if (!o || !o->anchored)
        return E_FAIL;
    point = o->anchor;
    return S_OK;
}

HRESULT OruSampleOverlayModel::GetProperties(OruListValOruString& list) {
    ++calls;
    list = properties;
    return S_OK;
}

int OruSampleOverlayModel::GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                                      OruUnicodeString& commandName) {
    const auto* line = LineOf(object, property);
    // Without a line, commandName is left as it was. A line whose command is still 0 returns the
    // same 0 but does set the name.
    if (!line)
        return 0;
    commandName = OruUnicodeString(line->commandName.c_str());
    return line->command;
}

HRESULT OruSampleOverlayModel::LaunchCommand(const OruBaseUnknown_var& object,
                                             const OruString& property, const OruPathElement&,
                                             float x, float y,
                                             const OruUnicodeString& commandName) {
    ++calls;
    // Calling an empty std::function would throw, hence the test. The object handed over is null
    // when the handle is not of the sample class.
    if (onLaunch)
        onLaunch(ObjectOf(object), property, commandName, x, y);
    return S_OK;
}
