// The compass's controller: the view base reports selections (clicks), activations (double
// clicks), context requests and hovering over the compass's widgets, and the controller turns
// them into the widgets' notifications and states. It answers OruIViewController.
#pragma once

#include "OruBaseUnknown.h"
#include "OruIViewController.h"
#include "OruVar.h"
#include "OruViewExport.h"

class OruPLMCompass;

class ORUVIEW_API OruPLMCompassController : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruPLMCompassController)
public:
    explicit OruPLMCompassController(OruPLMCompass* compass);

    // The compass is going: the controller acts on nothing any more.
    void Detach() { _compass = nullptr; }
    const OruBaseUnknown_var& GetHovered() const { return _hovered; }

    HRESULT OnSelect(const OruBaseUnknown_var& obj);
    HRESULT OnActivate(const OruBaseUnknown_var& obj);
    // The legend menu: "Show" and "Hide" items in the compass's contextual menu.
    HRESULT OnContext(const OruBaseUnknown_var& obj);
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj);
    int IsSelected(const OruBaseUnknown_var& obj);
    int IsPreSelected(const OruBaseUnknown_var& obj);
    int IsActive(const OruBaseUnknown_var& obj);

protected:
    ~OruPLMCompassController() override = default;

private:
    void CloseComboList();

    OruPLMCompass* _compass;
    OruBaseUnknown_var _hovered;
};
