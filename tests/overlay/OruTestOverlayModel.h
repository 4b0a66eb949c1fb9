// A text overlay model for the tests: named objects with 3D anchors, labels by property, commands
// by property; it answers the object-set interface and the text overlay versions chosen by
// `answers`, and writes down the calls that matter ("GetCommand3(A,Name)", "Launch4(A,Name,...)").
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruMathPointf.h"
#include "OruPathElement.h"
#include "OruTestObjects.h"
#include "OruViewModel.h"

#include <map>
#include <string>
#include <vector>

class OruTestOverlayModel : public OruViewModel {
    ORU_DECLARE_CLASS(OruTestOverlayModel)
public:
    enum Answers { ObjectSet = 1, Text1 = 2, Text2 = 4, Text3 = 8, Text4 = 16, All = 31 };

    struct Entry {
        OruVar<OruTestObject> object;
        bool anchored = true;
        OruMathPointf anchor;
        std::map<std::string, std::string> labels, icons, commandNames; // by property
        std::map<std::string, int> commands;
    };

    OruTestOverlayModel() = default;

    // A new object named name anchored at point; its label of every property is its name unless
    // set otherwise.
    Entry& Add(const char* name, const OruMathPointf& point);
    Entry& Find(const char* name);
    OruBaseUnknown_var ObjectOf(const char* name) {
        return OruBaseUnknown_var(Find(name).object.Get());
    }

    HRESULT GetObjects(OruListValOruBaseUnknown_var& objects);
    OruPathElement* GetPath(const OruBaseUnknown_var& object);
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& property);
    OruUnicodeString GetIcon(const OruBaseUnknown_var& object, const OruString& property);
    int GetStyle(const OruBaseUnknown_var& object, const OruString& property);
    HRESULT GetAnchor(const OruBaseUnknown_var& object, OruMathPointf& point);
    HRESULT GetProperties(OruListValOruString& list);
    int GetCommand(const OruBaseUnknown_var& object, const OruString& property);
    HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                          const OruPathElement& path, float x, float y);
    int GetCommand(const OruBaseUnknown_var& object, const OruString& property,
                   OruUnicodeString& commandName);
    HRESULT LaunchCommand(const OruBaseUnknown_var& object, const OruString& property,
                          const OruPathElement& path, float x, float y,
                          const OruUnicodeString& commandName);

    // The paths handed out that are still alive.
    int LivePaths() const;
    // A launch point as the calls write it down: "150,42.5".
    static std::string PointText(float x, float y);

    int answers = All;
    OruListValOruString properties{"Name"};
    std::vector<Entry> entries;
    std::vector<std::string> calls;

protected:
    ~OruTestOverlayModel() override = default;

private:
    Entry* EntryOf(const OruBaseUnknown_var& object);
    std::vector<OruBaseUnknown_WR> _paths;
};
