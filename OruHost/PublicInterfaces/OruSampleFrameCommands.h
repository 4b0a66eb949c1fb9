// A sample host application for the external-object factory: commands that do nothing but
// remember that they were started, with their class, library and argument, so that a page or a
// test can show what another application was asked to do. Each start dispatches STARTED on the
// shared publisher (GetPublisher()).
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"

#include <string>
#include <vector>

class ORUHOST_API OruSampleFrameCommands {
public:
    static constexpr const char* STARTED = "OruSampleFrameCommandStartedEvt";
    struct Started {
        std::string className, library, argument;
    };

    // Declares a journaling command of className in library.
    static void Declare(const char* className, const char* library);
    // The commands the compass starts from its quadrants ("OruTernOpenCmd" of "OruTernUI",
    // "OruPlumLoadCmd" of "OruPlumCmds").
    static void DeclareCompassCommands();
    // The commands started so far, oldest first.
    static const std::vector<Started>& GetStarted();
    static void ClearStarted();
    static OruCallbackManager* GetPublisher();
};
