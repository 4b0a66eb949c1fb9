// A labelled object of the compass samples: a box of a 3D scene with a name and a mass, an anchor
// at its centre, a visibility that can change, and a command behind its mass line.
#pragma once

#include "OruIPLMCompassLabel2.h"
#include "OruIPLMCompassLabelCmd.h"

#include <string>

// It answers OruIPLMCompassLabelCmd through a delegate.
class OruCompassSampleObject : public OruIPLMCompassLabel2 {
    ORU_DECLARE_CLASS(OruCompassSampleObject)
public:
    OruCompassSampleObject(const char* name, const char* material, const OruMathPointf& centre,
                           float size, unsigned char r, unsigned char g, unsigned char b);

    const std::string& GetName() const { return _name; }
    const std::string& GetMaterial() const { return _material; }
    const OruMathPointf& GetCentre() const { return _centre; }
    float GetSize() const { return _size; }
    void GetColor(unsigned char rgb[3]) const {
        rgb[0] = _rgb[0], rgb[1] = _rgb[1], rgb[2] = _rgb[2];
    }
    // Hides or shows the label; subscribers are told.
    void SetVisible(bool visible);
    int GetLaunchCount() const { return _launches; }

    OruUnicodeString GetLabel(const OruString& property) override;
    OruUnicodeString GetIcon(const OruString& property) override;
    HRESULT GetAnchor(OruMathPointf& point) override;
    OruPathElement* GetPath() override { return _path.Get(); }
    int IsVisible() override { return _visible ? 1 : 0; }
    int SubscribeVisibility(OruEventSubscriber* subscriber, OruCallbackMethod method,
                            void* data) override;
    void UnsubscribeVisibility(OruEventSubscriber* subscriber, int cookie) override;
    int GetCommand(OruBaseUnknown_var object, const OruString& property);
    HRESULT LaunchCommand(const OruString& property, const OruPathElement& path, float x, float y);

protected:
    ~OruCompassSampleObject() override = default;

private:
    std::string _name, _material;
    OruMathPointf _centre;
    float _size;
    unsigned char _rgb[3];
    bool _visible = true;
    int _launches = 0;
    OruVar<OruPathElement> _path;
    OruVar<OruCallbackManager> _events;
};
