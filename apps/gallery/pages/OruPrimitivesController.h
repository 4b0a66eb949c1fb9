// The controller of the primitives page: it pre-selects the tile under the pointer, selects the
// clicked one, switches anti-aliasing when the outlines tile is activated, and writes each call
// to standard output ("controller OnSelect labels") when ORU_GALLERY_LOG_CONTROLLER is set, so
// that a recorded session and its replay can be compared.
#pragma once

#include "OruPrimitivesModel.h"

#include "OruIViewController.h"
#include "OruVar.h"

class OruPrimitivesController : public OruIViewController {
    ORU_DECLARE_CLASS(OruPrimitivesController)
public:
    explicit OruPrimitivesController(OruPrimitivesModel* model);

    HRESULT OnSelect(const OruBaseUnknown_var& obj) override;
    HRESULT OnActivate(const OruBaseUnknown_var& obj) override;
    HRESULT OnContext(const OruBaseUnknown_var& obj) override;
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj) override;
    int IsSelected(const OruBaseUnknown_var& obj) override;
    int IsPreSelected(const OruBaseUnknown_var& obj) override;
    int IsActive(const OruBaseUnknown_var& obj) override;

protected:
    ~OruPrimitivesController() override = default;

private:
    void Log(const char* call, const OruBaseUnknown_var& obj) const;
    // Holds obj in held and updates the model when that changes anything.
    void Follow(OruBaseUnknown_var& held, const OruBaseUnknown_var& obj);

    OruVar<OruPrimitivesModel> _model;
    OruBaseUnknown_var _selected, _hovered, _active;
    bool _logging;
};
