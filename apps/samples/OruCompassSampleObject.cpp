/*
 * Answers a compass's questions about one box: its label and icon by property name, its anchor,
 * and its visibility, whose changes go out through the box's own callback manager. Commands take a
 * second way in: the delegate class holds a pointer to the box and passes both command calls on to
 * it.
 */
#include "OruCompassSampleObject.h"

#include "OruDictionary.h"

ORU_IMPLEMENT_CLASS(OruCompassSampleObject, OruIPLMCompassLabel2, "OruSamples");

namespace {
// Dispatch and subscription must use this same name, or changes would reach nobody.
const char* kVisibilityEvent = "OruCompassSampleObjectVisibilityEvt";

class OruCompassSampleObjectCmd
    : public OruDelegate<OruIPLMCompassLabelCmd, OruCompassSampleObject> {
public:
    explicit OruCompassSampleObjectCmd(OruCompassSampleObject* impl) : OruDelegate(impl) {}
    int GetCommand(OruBaseUnknown_var object, const OruString& property) override {
        return _impl->GetCommand(object, property);
    }
    HRESULT LaunchCommand(const OruString& property, const OruPathElement& path, float x,
                          float y) override {
        return _impl->LaunchCommand(property, path, x, y);
    }
};
} // namespace

ORU_DECLARE_DELEGATION(OruCompassSampleObject, OruIPLMCompassLabelCmd, OruCompassSampleObjectCmd);

OruCompassSampleObject::OruCompassSampleObject(const char* name, const char* material,
                                               const OruMathPointf& centre, float size,
                                               unsigned char r, unsigned char g, unsigned char b)
    : _name(name), _material(material), _centre(centre), _size(size), _rgb{r, g, b},
      _events(OruAdopt(new OruCallbackManager)) {
    // Made once, so GetPath returns the same path object for the box's whole life.
    _path = OruAdopt(new OruPathElement());
}

void OruCompassSampleObject::SetVisible(bool visible) {
    // Setting the present state again dispatches nothing.
    if (visible == _visible)
        return;
    // Stored before the dispatch, so a callback that asks IsVisible gets the new state.
    _visible = visible;
    _events->DispatchCallbacks(kVisibilityEvent);
}

OruUnicodeString OruCompassSampleObject::GetLabel(const OruString& property) {
    if (property == OruString("Name"))
        return OruUnicodeString(_name.c_str());
    // The mass is the cube of the size times 7.8: size 2 gives "62.4 kg".
    if (property == OruString("Mass"))
        return OruUnicodeString(OruString::Format("%.1f kg", _size * _size * _size * 7.8));
    return OruUnicodeString();
}

OruUnicodeString OruCompassSampleObject::GetIcon(const OruString& property) {
    return property == OruString("Name") ? OruUnicodeString("I_SamplePart") : OruUnicodeString();
}

HRESULT OruCompassSampleObject::GetAnchor(OruMathPointf& point) {
    point = _centre;
    return S_OK;
}

int OruCompassSampleObject::SubscribeVisibility(OruEventSubscriber* subscriber,
                                                OruCallbackMethod method, void* data) {
    // Without a subscriber nothing is registered and the cookie is 0.
    return subscriber ? subscriber->AddCallback(_events.Get(), kVisibilityEvent, method, data) : 0;
}

void OruCompassSampleObject::UnsubscribeVisibility(OruEventSubscriber* subscriber, int cookie) {
    if (subscriber)
        subscriber->RemoveCallback(_events.Get(), cookie);
}

int OruCompassSampleObject::GetCommand(OruBaseUnknown_var, const OruString& property) {
    return property == OruString("Mass") ? 1 : 0;
}

HRESULT OruCompassSampleObject::LaunchCommand(const OruString&, const OruPathElement&, float,
                                              float) {
    // Counts the launch whatever the property, path or position; GetLaunchCount reads it.
    ++_launches;
    return S_OK;
}
