// An object that the host's introspection visitors can walk.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

class OruSYPVisitor;

class ORUHOST_API OruISYPVisitorActor : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruISYPVisitorActor)
public:
    // Shows the object to the visitor and, when it asks, the object's content; the number of
    // objects visited.
    virtual int Accept(OruSYPVisitor& visitor) = 0;

protected:
    ~OruISYPVisitorActor() override = default;
};

using OruISYPVisitorActor_var = OruVar<OruISYPVisitorActor>;
