// A text overlay model for the gallery and the benchmarks: named objects with a 3D anchor and,
// per property, a label line (text, icon, optional command). It answers the object set and the
// text overlay model in versions 1, 2 and 4; a launched command is handed to `onLaunch`.
#pragma once

#include "OruBaseUnknown.h"
#include "OruListVal.h"
#include "OruMathPointf.h"
#include "OruPathElement.h"
#include "OruViewModel.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class OruSampleOverlayObject : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruSampleOverlayObject)
public:
    struct Line {
        std::string label, icon, commandName;
        int command = 0;
    };
    OruSampleOverlayObject(std::string name, const OruMathPointf& anchor)
        : name(std::move(name)), anchor(anchor) {}

    std::string name;
    OruMathPointf anchor;
    bool anchored = true;
    std::map<std::string, Line> lines; // by property

protected:
    ~OruSampleOverlayObject() override = default;
};

class OruSampleOverlayModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruSampleOverlayModel)
public:
    using Launch = std::function<void(OruSampleOverlayObject* object, const OruString& property,
                                      const OruUnicodeString& commandName, float x, float y)>;

    OruSampleOverlayModel() = default;

    OruSampleOverlayObject* Add(const std::string& name, const OruMathPointf& anchor);
    OruSampleOverlayObject* Find(const std::string& name) const;
    // The object itself (not counted), for a handle the overlay passes.
    static OruSampleOverlayObject* ObjectOf(const OruBaseUnknown_var& object);

    HRESULT GetObjects(OruListValOruBaseUnknown_var& objects);
    OruPathElement* GetPath(const OruBaseUnknown_var& object);
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& property);
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& property);
    int GetStyle(const OruBaseUnknown_var& object, const OruString& property);
    HRESULT GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point);
    HRESULT GetProperties(OruListValOruString& list);
    int GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                   OruUnicodeString& commandName);
    HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                          const OruPathElement& path, float x, float y,
                          const OruUnicodeString& commandName);

    OruListValOruString properties;
    std::vector<OruVar<OruSampleOverlayObject>> objects;
    Launch onLaunch;
    long calls = 0; // every model call the overlay made

protected:
    ~OruSampleOverlayModel() override = default;

private:
    const OruSampleOverlayObject::Line* LineOf(const OruBaseUnknown_var& object,
                                               const OruString& property);
};
