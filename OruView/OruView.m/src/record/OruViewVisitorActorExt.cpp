/*
 * Makes list and tree views answer OruISYPVisitorActor through one extension class; the behaviour
 * comes from its adapter base, which receives the extended view.
 */
#include "OruViewVisitorActorExt.h"

#include "OruISYPVisitorActor.h"
#include "OruListView.h"
#include "OruTreeView.h"
#include "OruViewExport.h"

ORU_IMPLEMENT_CLASS(OruViewVisitorActorExt, OruSYPObjectVisitorActorAdapter, ORUVIEW_FRAMEWORK);

ORU_DECLARE_EXTENSION(OruListView, OruISYPVisitorActor, OruViewVisitorActorExt);
ORU_DECLARE_EXTENSION(OruTreeView, OruISYPVisitorActor, OruViewVisitorActorExt);

OruViewVisitorActorExt::OruViewVisitorActorExt(OruBaseUnknown* extended)
    : OruSYPObjectVisitorActorAdapter(extended) {}
