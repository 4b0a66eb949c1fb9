// Objects to release once the current dispatch is over: whoever builds a notification for one
// send hands its reference here, and the application loop releases it after the dispatch.
#pragma once

#include "OruHostExport.h"

class OruBaseUnknown;

class ORUHOST_API OruCleaner {
public:
    // Takes over one reference of object (null: nothing) and releases it from the application
    // loop, after the work in progress.
    static void DeleteOnTransactionEnd(OruBaseUnknown* object);
};
