/*
 * Walks a tree of commands for a visitor and counts the objects visited. Accept shows the visitor
 * the identity object first and asks AcceptContent for the rest. The base class has no content,
 * while the object version goes through a command's children and, by way of each child's own
 * actor, down the tree. The delegate makes Accept reachable through the interface.
 */
#include "OruSYPVisitorActorAdapter.h"

#include "OruCommand.h"
#include "OruDictionary.h"
#include "OruISYPVisitorActor.h"
#include "OruSYPVisitor.h"

ORU_IMPLEMENT_CLASS(OruSYPVisitorActorAdapter, OruBaseUnknown, "OruHost");
ORU_IMPLEMENT_CLASS(OruSYPObjectVisitorActorAdapter, OruSYPVisitorActorAdapter, "OruHost");

namespace {
class VisitorActorDelegate : public OruDelegate<OruISYPVisitorActor, OruSYPVisitorActorAdapter> {
public:
    using OruDelegate::OruDelegate;
    int Accept(OruSYPVisitor& visitor) override { return _impl->Accept(visitor); }
};
} // namespace

ORU_DECLARE_DELEGATION(OruSYPVisitorActorAdapter, OruISYPVisitorActor, VisitorActorDelegate);

OruSYPVisitorActorAdapter::OruSYPVisitorActorAdapter(OruBaseUnknown*) {}

int OruSYPVisitorActorAdapter::Accept(OruSYPVisitor& visitor) {
    // When the visitor declines the content, the object itself still counts, hence 1. A command
    // with two children that have no actor gives 1 + 2 = 3.
    if (!visitor.Visit(GetIdentity()))
        return 1;
    return 1 + AcceptContent(visitor);
}

int OruSYPVisitorActorAdapter::AcceptContent(OruSYPVisitor&) { return 0; }

OruSYPObjectVisitorActorAdapter::OruSYPObjectVisitorActorAdapter(OruBaseUnknown* extended)
    : OruSYPVisitorActorAdapter(extended) {}

int OruSYPObjectVisitorActorAdapter::AcceptContent(OruSYPVisitor& visitor) {
    auto* command = dynamic_cast<OruCommand*>(GetIdentity());
    if (!command)
        return 0;
    int visited = 0;
    for (int i = 0; i < command->GetChildCount(); ++i) { // children are 0-based
        OruCommand* child = command->GetChildFromChildNumber(i);
        if (!child)
            continue;
        OruISYPVisitorActor_var actor(child);
        if (actor)
            visited += actor->Accept(visitor);
        else {
            visitor.Visit(child); // a child without an actor has no content to walk
            ++visited;
        }
    }
    return visited;
}
