// Lets list and tree views answer the host's visitor interface, walked like any other object.
#pragma once

#include "OruSYPVisitorActorAdapter.h"
#include "OruViewExport.h"

class ORUVIEW_API OruViewVisitorActorExt : public OruSYPObjectVisitorActorAdapter {
    ORU_DECLARE_CLASS(OruViewVisitorActorExt)
public:
    explicit OruViewVisitorActorExt(OruBaseUnknown* extended);

protected:
    ~OruViewVisitorActorExt() override = default;
};
