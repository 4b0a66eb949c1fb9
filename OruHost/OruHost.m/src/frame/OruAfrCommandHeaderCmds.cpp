// The frame's objects around command headers, made by class name: the command that starts (or
// repeats, or stops) a header's command, the holder of the data a tool hands over first, and the
// extension that answers the compass's west toolbar from the frame's list of headers.
#include "OruCommandHeader.h"
#include "OruDictionary.h"
#include "OruEnvironment.h"
#include "OruIAfrCommandStarter.h"
#include "OruIPLMCompassToolbar.h"

#include <cstring>

ORU_IMPLEMENT_INTERFACE(OruIPLMCompassToolbar, OruBaseUnknown, "OruHost",
                        "3F1B7C20-5E4A-4C1D-8B2E-7A9D1C0E5001")

namespace {
bool Strip(OruString& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    if (text.Std().compare(0, n, prefix) != 0)
        return false;
    text = OruString(text.Std().substr(n));
    return true;
}
} // namespace

// Both objects are callback managers: a started command tells its end on itself.
class OruAfrCommandObject : public OruCallbackManager {
public:
    class Starter : public OruDelegate<OruIAfrCommandStarter, OruAfrCommandObject> {
    public:
        using OruDelegate::OruDelegate;
        HRESULT Start(const OruString& argument) override { return _impl->Start(argument); }
        HRESULT SetData(const OruListValFloat& data) override { return _impl->SetData(data); }
    };
    virtual HRESULT Start(const OruString&) { return E_NOTIMPL; }
    virtual HRESULT SetData(const OruListValFloat&) { return E_NOTIMPL; }
};

// "OruAfrStartCommandHeaderCmd": its argument names the header, "repeat:" or "stop:" first.
class OruAfrStartCommandHeaderCmd : public OruAfrCommandObject {
    ORU_DECLARE_CLASS(OruAfrStartCommandHeaderCmd)
public:
    HRESULT Start(const OruString& argument) override {
        OruString name = argument;
        bool stop = Strip(name, "stop:");
        bool repeat = !stop && Strip(name, "repeat:");
        OruCommandHeader* header = OruCommandHeader::Find(name);
        if (!header)
            return E_FAIL;
        if (stop)
            return header->End(true) == S_OK ? S_OK : S_FALSE;
        return header->Start(this, repeat);
    }
};

// "OruAfrSetCommandHeaderData": the geometry of the tool that starts a header next.
class OruAfrSetCommandHeaderData : public OruAfrCommandObject {
    ORU_DECLARE_CLASS(OruAfrSetCommandHeaderData)
public:
    HRESULT SetData(const OruListValFloat& data) override {
        OruCommandHeader::SetCommandData(data);
        return S_OK;
    }
};

ORU_IMPLEMENT_CLASS(OruAfrStartCommandHeaderCmd, OruCallbackManager, "OruHost");
ORU_IMPLEMENT_CLASS(OruAfrSetCommandHeaderData, OruCallbackManager, "OruHost");
ORU_DECLARE_COMPONENT(OruAfrStartCommandHeaderCmd);
ORU_DECLARE_COMPONENT(OruAfrSetCommandHeaderData);
ORU_DECLARE_DELEGATION(OruAfrStartCommandHeaderCmd, OruIAfrCommandStarter,
                       OruAfrCommandObject::Starter);
ORU_DECLARE_DELEGATION(OruAfrSetCommandHeaderData, OruIAfrCommandStarter,
                       OruAfrCommandObject::Starter);

// The frame's extension of the compass's west toolbar: the headers of the frame's compass list.
class OruAfrCompassToolbarExt : public OruIPLMCompassToolbar {
    ORU_DECLARE_CLASS(OruAfrCompassToolbarExt)
public:
    explicit OruAfrCompassToolbarExt(OruBaseUnknown*) {}

    OruListValOruUnicodeString GetHeaderNames() override {
        return OruCommandHeader::GetCompassToolbar();
    }
    bool GetHeaderIcons(const OruUnicodeString& name, OruString& normal, OruString& highlighted,
                        OruString& pressed) override {
        OruCommandHeader* header = Find(name);
        if (!header)
            return false;
        header->GetIcons(normal, highlighted, pressed);
        return !normal.IsEmpty();
    }
    bool IsHeaderAvailable(const OruUnicodeString& name) override {
        OruCommandHeader* header = Find(name);
        return header && header->IsAvailable();
    }
    OruUnicodeString GetHeaderShortHelp(const OruUnicodeString& name) override {
        OruCommandHeader* header = Find(name);
        return header ? header->GetShortHelp() : OruUnicodeString();
    }
    HRESULT SubscribeToHeader(const OruString& name, OruEventSubscriber* subscriber,
                              OruCallbackMethod callback) override {
        OruCommandHeader* header = OruCommandHeader::Find(name);
        if (!header || !subscriber)
            return E_FAIL;
        for (const char* event : {OruCommandHeader::StartedEvt, OruCommandHeader::CancelEvt,
                                  OruCommandHeader::DeleteEvt, OruCommandHeader::BecomeAvailableEvt,
                                  OruCommandHeader::BecomeUnavailableEvt})
            subscriber->AddCallback(header, event, callback);
        return S_OK;
    }

protected:
    ~OruAfrCompassToolbarExt() override = default;

private:
    static OruCommandHeader* Find(const OruUnicodeString& name) {
        return OruCommandHeader::Find(name.ConvertToUTF8());
    }
};

ORU_IMPLEMENT_CLASS(OruAfrCompassToolbarExt, OruIPLMCompassToolbar, "OruHost");

namespace {
// Declared by the toolbar's class name: the host does not know the library's classes. The frame
// answers only while it has a compass toolbar list.
const bool toolbarExtension = [] {
    OruDictionary::DeclareExtension("OruPLMCompassWestToolbar", OruIPLMCompassToolbar::ClassId(),
                                    "OruAfrCompassToolbarExt",
                                    [](OruBaseUnknown* extended) -> OruBaseUnknown* {
                                        if (!OruCommandHeader::HasCompassToolbar())
                                            return nullptr;
                                        return new OruAfrCompassToolbarExt(extended);
                                    });
    return true;
}();
} // namespace
