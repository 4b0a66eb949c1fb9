// Environment variables, settings repositories, message catalogs, resources and the factory of
// components by class name.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruListVal.h"
#include "OruString.h"
#include "OruUnicodeString.h"

#include <functional>
#include <map>
#include <string>

// The value of an environment variable, or null when unset.
ORUHOST_API const char* OruGetEnv(const char* name);

// The resources folder: "$OruInstallPath/resources" when that folder exists, otherwise the one
// found from the folder libOruHost was loaded from: "resources" in that folder (a build tree links
// it to the source tree's), then "../share/OruView/resources" (an installed prefix, wherever it
// was moved). Empty when none exists.
ORUHOST_API OruString OruGetResourceDirectory();
// The path of a resource file: name itself when it is absolute, else name in the resources
// folder; empty for an empty name, or a relative one without a resources folder.
ORUHOST_API std::string OruGetResourcePath(const char* name);

// A repository of settings ("Tree", "FrameGeneral", ...), read from
// <settings dir>/<name>.settings, kept in memory. The settings directory is $ORU_SETTINGS_DIR when
// set, otherwise resources/settings. A write dispatches OruSettingRepository::ModifiedEvent().
class ORUHOST_API OruSettingRepository : public OruCallbackManager {
    ORU_DECLARE_CLASS(OruSettingRepository)
public:
    static OruSettingRepository* GetRepository(const char* name);
    static const char* ModifiedEvent() { return "OruSettingRepositoryModifiedEvt"; }

    // S_OK with the value when the key is set and parses, E_FAIL otherwise.
    HRESULT ReadSetting(const char* key, int& value) const;
    HRESULT ReadSetting(const char* key, double& value) const;
    HRESULT ReadSetting(const char* key, OruString& value) const;
    int ReadInt(const char* key, int defaultValue) const;
    double ReadDouble(const char* key, double defaultValue) const;

    void WriteSetting(const char* key, const char* value);
    void WriteSetting(const char* key, int value);
    void RemoveSetting(const char* key);
    // Drops every value and reads the file again (tests use it after changing the directory).
    void Reload();

    const OruString& GetRepositoryName() const { return _name; }

private:
    explicit OruSettingRepository(const char* name);
    ~OruSettingRepository() override = default;
    OruString _name;
    std::map<std::string, std::string> _values;
};

// Message catalogs: <resources>/msg/<catalog>.msg, lines `Key = "text";` where /P1 ... /P9 stand
// for the parameters. A missing catalog or key gives the default text, with the parameters applied.
class ORUHOST_API OruMsgCatalog {
public:
    static OruUnicodeString BuildMessage(const char* catalog, const char* key,
                                         const OruUnicodeString* parameters = nullptr,
                                         int count = 0, const char* defaultText = "");
    // Forgets the catalogs read so far.
    static void Flush();
};

// Components made by class name (the external-object factory).
class ORUHOST_API OruComponentFactory {
public:
    using Creator = std::function<OruBaseUnknown*()>;
    // Declares (or replaces) the creator of className.
    static void Declare(const char* className, Creator creator);
    static void Forget(const char* className);
    // A new object (one reference for the caller), or null for an unknown class.
    static OruBaseUnknown* CreateInstance(const char* className);
};

// The runtime's instantiation by class name: the new component's interface iid in *out (one
// reference for the caller). E_FAIL with *out null for an unknown class or one without iid.
ORUHOST_API HRESULT OruInstantiateComponent(const char* className, const OruGUID& iid,
                                            OruBaseUnknown** out);

#define ORU_DECLARE_COMPONENT(Class)                                                               \
    static const bool oru_component_##Class = [] {                                                 \
        OruComponentFactory::Declare(#Class, []() -> OruBaseUnknown* { return new Class(); });     \
        return true;                                                                               \
    }()
