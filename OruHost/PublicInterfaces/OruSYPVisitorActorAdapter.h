// Default visitor actors, as extension bases answering OruISYPVisitorActor through a delegate.
// OruSYPVisitorActorAdapter shows the extended object to the visitor and has no content;
// OruSYPObjectVisitorActorAdapter adds the object's command children as its content, each through
// its own visitor actor when it has one.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

class OruSYPVisitor;

class ORUHOST_API OruSYPVisitorActorAdapter : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruSYPVisitorActorAdapter)
public:
    explicit OruSYPVisitorActorAdapter(OruBaseUnknown* extended);
    virtual int Accept(OruSYPVisitor& visitor);

protected:
    ~OruSYPVisitorActorAdapter() override = default;
    // The objects visited in the content; none here.
    virtual int AcceptContent(OruSYPVisitor& visitor);
};

class ORUHOST_API OruSYPObjectVisitorActorAdapter : public OruSYPVisitorActorAdapter {
    ORU_DECLARE_CLASS(OruSYPObjectVisitorActorAdapter)
public:
    explicit OruSYPObjectVisitorActorAdapter(OruBaseUnknown* extended);

protected:
    ~OruSYPObjectVisitorActorAdapter() override = default;
    int AcceptContent(OruSYPVisitor& visitor) override;
};
