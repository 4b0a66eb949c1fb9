/*
 * Offers a set of sample boxes with a legend of their materials, and a player position that others
 * can follow. The legend is built once, in the constructor, and Fill hands it out with the boxes.
 * The player interface is served by a delegate that forwards to the filter, which holds the
 * position. Steps and direct settings both end in SetPosition, which limits the value and then
 * notifies the subscribers.
 */
#include "OruCompassSampleFilter.h"

#include "OruCompassSampleLegend.h"
#include "OruDictionary.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruCompassSampleFilter, OruIPLMCompassFilter2, "OruSamples");

namespace {
// Subscribe and SetPosition must use the same event name, or the callbacks are not reached.
const char* kPlayerEvent = "OruCompassSampleFilterPlayerEvt";

// Keeps no state of its own: position and subscriptions live in the filter, so whoever uses the
// player sees the same position as the filter.
class OruCompassSamplePlayer : public OruDelegate<OruIPLMCompassPlayer, OruCompassSampleFilter> {
public:
    explicit OruCompassSamplePlayer(OruCompassSampleFilter* impl) : OruDelegate(impl) {}
    HRESULT Pause() override { return S_OK; }
    HRESULT Play() override { return S_OK; }
    // Back and Next move by a tenth of the range; Next from 0.95 stops at 1, because SetPosition
    // clamps.
    HRESULT Back() override { return _impl->Step(-0.1f); }
    HRESULT Next() override { return _impl->Step(0.1f); }
    HRESULT SetPosition(float position) override { return _impl->SetPosition(position); }
    float GetPosition() override { return _impl->GetPosition(); }
    int Subscribe(OruEventSubscriber* subscriber, OruCallbackMethod method, void* data) override {
        return _impl->Subscribe(subscriber, method, data);
    }
    void Unsubscribe(OruEventSubscriber* subscriber, int cookie) override {
        _impl->Unsubscribe(subscriber, cookie);
    }
    OruUnicodeString GetSliderParameters() override {
        // The range 0 to 1 is shown as 0 to 10 seconds: a position of 0.25 reads "t = 2.5 s".
        return OruUnicodeString(OruString::Format("t = %.1f s", _impl->GetPosition() * 10));
    }
    unsigned GetMiniPlayerStyle() override { return 0; }
};
} // namespace

ORU_DECLARE_DELEGATION(OruCompassSampleFilter, OruIPLMCompassPlayer, OruCompassSamplePlayer);

// Each call makes new objects, so filters given the results of separate calls share no boxes.
OruCompassSampleFilter::Boxes OruCompassSampleFilter::MakeBoxes() {
    struct Box {
        const char *name, *material;
        OruMathPointf centre;
        float size;
        unsigned char r, g, b;
    };
    Boxes boxes;
    for (const Box& box : {Box{"Housing", "Aluminium", {-2.2f, 0.2f, 0}, 1.6f, 70, 130, 200},
                           Box{"Shaft", "Steel", {0.4f, -0.6f, 0.8f}, 1.0f, 200, 120, 40},
                           Box{"Cover", "Polymer", {2.4f, 0.9f, -0.5f}, 1.2f, 90, 170, 90}})
        boxes.push_back(OruAdopt(new OruCompassSampleObject(box.name, box.material, box.centre,
                                                            box.size, box.r, box.g, box.b)));
    return boxes;
}

OruCompassSampleFilter::OruCompassSampleFilter(Boxes boxes)
    : _objects(std::move(boxes)), _events(OruAdopt(new OruCallbackManager)) {
    // One entry for each box, in the order of the boxes; equal materials are not merged. The
    // colour is read here once, so a later change to a box does not reach the legend.
    for (const auto& box : _objects) {
        unsigned char rgb[3];
        box->GetColor(rgb);
        _legend.Append(OruBaseUnknown_var(OruAdopt(
            new OruCompassSampleLegend(box->GetMaterial().c_str(), rgb[0], rgb[1], rgb[2]))));
    }
}

HRESULT OruCompassSampleFilter::Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement&,
                                     OruListValOruBaseUnknown_var& objects,
                                     OruListValOruString& properties,
                                     OruListValOruBaseUnknown_var& legend) {
    // Counted before the early return, so calls that yield nothing count as well.
    ++_fills;
    if (mode.GetMode() == 0 && !mode.GetSimulationMode())
        return S_OK;
    for (const auto& object : _objects)
        objects.Append(OruBaseUnknown_var(object.Get()));
    properties.Append(OruString("Name"));
    properties.Append(OruString("Mass"));
    // Replaces what the caller's legend held, whereas objects and properties are appended to.
    legend = _legend;
    return S_OK;
}

HRESULT OruCompassSampleFilter::Step(float by) { return SetPosition(_position + by); }

HRESULT OruCompassSampleFilter::SetPosition(float position) {
    _position = std::clamp(position, 0.0f, 1.0f);
    // Sent after the position is stored, so a callback that asks for it gets the new value. It is
    // also sent when clamping leaves the position unchanged.
    _events->DispatchCallbacks(kPlayerEvent);
    return S_OK;
}

int OruCompassSampleFilter::Subscribe(OruEventSubscriber* subscriber, OruCallbackMethod method,
                                      void* data) {
    // The result is the cookie that Unsubscribe needs to remove this callback; a null subscriber
    // gets 0.
    return subscriber ? subscriber->AddCallback(_events.Get(), kPlayerEvent, method, data) : 0;
}

void OruCompassSampleFilter::Unsubscribe(OruEventSubscriber* subscriber, int cookie) {
    if (subscriber)
        subscriber->RemoveCallback(_events.Get(), cookie);
}
