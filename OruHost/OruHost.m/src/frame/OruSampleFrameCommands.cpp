/*
 * Provides frame commands that do no work of their own but leave a trace. Declare registers a
 * maker with the external object factory; when a command made by it is started, it writes its
 * class, library and argument in a shared journal and the shared publisher announces STARTED.
 */
#include "OruSampleFrameCommands.h"

#include "OruExternalObjectFactory.h"
#include "OruIAfrCommandStarter.h"
#include "OruMetaClass.h"

namespace {
std::vector<OruSampleFrameCommands::Started>& Journal() {
    static auto* journal = new std::vector<OruSampleFrameCommands::Started>;
    return *journal;
}

// One started command: its start is written in the journal.
class OruSampleFrameCommand : public OruIAfrCommandStarter {
    ORU_DECLARE_CLASS(OruSampleFrameCommand)
public:
    OruSampleFrameCommand(std::string className, std::string library)
        : _className(std::move(className)), _library(std::move(library)) {}
    HRESULT Start(const OruString& argument) override {
        Journal().push_back({_className, _library, argument.Std()});
        // The journal is written first, so a subscriber finds the new start as the last entry.
        OruSampleFrameCommands::GetPublisher()->DispatchCallbacks(OruSampleFrameCommands::STARTED);
        return S_OK;
    }
    HRESULT SetData(const OruListValFloat&) override { return S_OK; }

private:
    // Private, so that outside code cannot delete a command directly.
    ~OruSampleFrameCommand() override = default;
    std::string _className, _library;
};
} // namespace

ORU_IMPLEMENT_CLASS(OruSampleFrameCommand, OruIAfrCommandStarter, "OruHost");

void OruSampleFrameCommands::Declare(const char* className, const char* library) {
    // The maker outlives this call, so it captures copies and not the caller's pointers.
    std::string name = className ? className : "", from = library ? library : "";
    OruExternalObjectFactory::Declare(className, library, [name, from]() -> OruBaseUnknown* {
        return new OruSampleFrameCommand(name, from);
    });
}

void OruSampleFrameCommands::DeclareCompassCommands() {
    Declare("OruTernOpenCmd", "OruTernUI");
    Declare("OruPlumLoadCmd", "OruPlumCmds");
}

const std::vector<OruSampleFrameCommands::Started>& OruSampleFrameCommands::GetStarted() {
    // This is the live journal: later starts and ClearStarted change it.
    return Journal();
}

void OruSampleFrameCommands::ClearStarted() { Journal().clear(); }

OruCallbackManager* OruSampleFrameCommands::GetPublisher() {
    static OruCallbackManager* publisher = new OruCallbackManager;
    return publisher;
}
