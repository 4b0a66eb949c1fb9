// The application frame's external-object factory: objects of other applications made by class
// name and library, with an argument, through the runtime's component factory. An object that
// answers OruIAfrCommandStarter is started with the argument as soon as it is made (a command of
// another application).
#pragma once

#include "OruBaseUnknown.h"
#include "OruEnvironment.h"
#include "OruHostExport.h"
#include "OruString.h"

class ORUHOST_API OruExternalObjectFactory {
public:
    // A new object, one reference for the caller, or null.
    using Maker = OruComponentFactory::Creator;
    // Declares (or replaces) the maker of className in library.
    static void Declare(const char* className, const char* library, Maker maker);
    static void Forget(const char* className, const char* library);
    // A new object of className from library, started with argument; one reference for the
    // caller. Null for a class the library does not declare.
    static OruBaseUnknown* Create(const char* className, const char* library,
                                  const OruString& argument);
};
