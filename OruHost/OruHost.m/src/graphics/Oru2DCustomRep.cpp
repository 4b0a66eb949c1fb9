#include "Oru2DCustomRep.h"

ORU_IMPLEMENT_CLASS(Oru2DCustomRep, Oru2DRep, "OruHost");

Oru2DCustomRep* Oru2DCustomRep::CreateRep(OruDynamicGP* primitive) {
    auto* rep = new Oru2DCustomRep;
    rep->SetPrimitive(primitive);
    return rep;
}

void Oru2DCustomRep::Draw(OruRender& render) {
    // The primitive may drop the last reference to itself while it draws.
    OruDynamicGP_var keep = _primitive;
    if (keep)
        keep->Draw(render);
}
