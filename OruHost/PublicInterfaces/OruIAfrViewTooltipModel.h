// What the application frame asks of an object to show its tooltip.
#pragma once

#include "OruBaseUnknown.h"
#include "OruDictionary.h"
#include "OruHostExport.h"
#include "OruString.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

class OruVizViewer;
class OruCommand;
class OruNotification;

class ORUHOST_API OruIAfrViewTooltipModel : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIAfrViewTooltipModel)
public:
    virtual OruVizViewer* GetViewer() = 0;
    virtual OruUnicodeString GetTooltip() = 0;
    virtual OruString GetTooltipIconName() = 0;
    virtual OruUnicodeString GetTooltipLink(OruCommand* command) = 0;
    virtual OruCommand* GetCurrentWidget(OruNotification*& notification) = 0;
};

using OruIAfrViewTooltipModel_var = OruVar<OruIAfrViewTooltipModel>;

// Forwards the operations OruIAfrViewTooltipModel adds to T's operations of the same names; Iface
// is OruIAfrViewTooltipModel or an interface derived from it.
template <class Iface, class T>
class OruIAfrViewTooltipModelForward : public OruDelegate<Iface, T> {
public:
    explicit OruIAfrViewTooltipModelForward(T* impl) : OruDelegate<Iface, T>(impl) {}
    OruVizViewer* GetViewer() override { return this->_impl->GetViewer(); }
    OruUnicodeString GetTooltip() override { return this->_impl->GetTooltip(); }
    OruString GetTooltipIconName() override { return this->_impl->GetTooltipIconName(); }
    OruUnicodeString GetTooltipLink(OruCommand* command) override {
        return this->_impl->GetTooltipLink(command);
    }
    OruCommand* GetCurrentWidget(OruNotification*& notification) override {
        return this->_impl->GetCurrentWidget(notification);
    }
};

// Answers OruIAfrViewTooltipModel for an object of class T by calling T's operations of the same
// names.
template <class T>
using OruIAfrViewTooltipModelDelegate = OruIAfrViewTooltipModelForward<OruIAfrViewTooltipModel, T>;
