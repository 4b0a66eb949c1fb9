// The compass samples' filter: for any mode but "none", each of its boxes is labelled with its
// name and mass, and the legend lists their materials. It is also the player of the strip: a
// position from 0 to 1 stepped by back and next.
#pragma once

#include "OruCompassSampleObject.h"
#include "OruIPLMCompassFilter2.h"
#include "OruIPLMCompassPlayer.h"

#include <vector>

class OruCompassSampleFilter : public OruIPLMCompassFilter2 {
    ORU_DECLARE_CLASS(OruCompassSampleFilter)
public:
    using Boxes = std::vector<OruVar<OruCompassSampleObject>>;
    // Three boxes: "Housing", "Shaft" and "Cover".
    static Boxes MakeBoxes();
    explicit OruCompassSampleFilter(Boxes boxes = MakeBoxes());

    const Boxes& GetObjects() const { return _objects; }
    int GetFillCount() const { return _fills; }
    // Player operations (answered through a delegate).
    HRESULT Step(float by);
    float GetPosition() const { return _position; }
    HRESULT SetPosition(float position);
    int Subscribe(OruEventSubscriber* subscriber, OruCallbackMethod method, void* data);
    void Unsubscribe(OruEventSubscriber* subscriber, int cookie);

    HRESULT Fill(const OruPLMCompassMode& mode, const OruListPtrOruPathElement& selection,
                 OruListValOruBaseUnknown_var& objects, OruListValOruString& properties,
                 OruListValOruBaseUnknown_var& legend) override;

protected:
    ~OruCompassSampleFilter() override = default;

private:
    Boxes _objects;
    OruListValOruBaseUnknown_var _legend;
    float _position = 0.35f;
    int _fills = 0;
    OruVar<OruCallbackManager> _events;
};
