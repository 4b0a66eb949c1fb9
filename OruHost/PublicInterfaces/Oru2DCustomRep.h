// A 2D representation drawn by a dynamic primitive of the library.
#pragma once

#include "Oru2DRep.h"
#include "OruDynamicGP.h"

class ORUHOST_API Oru2DCustomRep : public Oru2DRep {
    ORU_DECLARE_CLASS(Oru2DCustomRep)
public:
    // A new representation (one reference for the caller) holding primitive (may be null).
    static Oru2DCustomRep* CreateRep(OruDynamicGP* primitive = nullptr);

    void SetPrimitive(OruDynamicGP* primitive) { _primitive = primitive; }
    OruDynamicGP* GetPrimitive() const { return _primitive; }

    // Calls the primitive's Draw.
    void Draw(OruRender& render) override;

protected:
    Oru2DCustomRep() = default;
    ~Oru2DCustomRep() override = default;

private:
    OruDynamicGP_var _primitive;
};

using Oru2DCustomRep_var = OruVar<Oru2DCustomRep>;
