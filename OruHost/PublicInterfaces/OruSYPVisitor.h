// A visitor of the host's introspection: walks user-interface objects that answer
// OruISYPVisitorActor. Visit returns 1 to go on into the object's content, 0 to skip it.
#pragma once

#include "OruHostExport.h"

class OruBaseUnknown;

class ORUHOST_API OruSYPVisitor {
public:
    virtual ~OruSYPVisitor() = default;
    virtual int Visit(OruBaseUnknown* object) = 0;
};
