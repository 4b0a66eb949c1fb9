/*
 * Lets generic code create the label view factory through OruICreateInstance: the extension ties
 * that interface to the factory class, and the delegate forwards the call to CreateInstance here,
 * which makes a new factory each time.
 */
#include "OruViewCompassLabelViewFactoryImpl.h"
#include "OruViewCompassLabelViewFactory.h"

#include "OruDictionary.h"
#include "OruICreateInstance.h"

ORU_IMPLEMENT_CLASS(OruViewCompassLabelViewFactoryImpl, OruBaseUnknown, ORUVIEW_FRAMEWORK);

namespace {
class CreateInstanceDelegate
    : public OruDelegate<OruICreateInstance, OruViewCompassLabelViewFactoryImpl> {
public:
    explicit CreateInstanceDelegate(OruViewCompassLabelViewFactoryImpl* impl) : OruDelegate(impl) {}
    HRESULT CreateInstance(void** instance) override { return _impl->CreateInstance(instance); }
};
} // namespace
ORU_DECLARE_DELEGATION(OruViewCompassLabelViewFactoryImpl, OruICreateInstance,
                       CreateInstanceDelegate);
ORU_DECLARE_EXTENSION(OruViewCompassLabelViewFactory, OruICreateInstance,
                      OruViewCompassLabelViewFactoryImpl);

OruViewCompassLabelViewFactoryImpl::OruViewCompassLabelViewFactoryImpl(OruBaseUnknown*) {}

// The pointer is cast to OruBaseUnknown before it becomes void*, so the caller must cast it back
// to that same type.
HRESULT OruViewCompassLabelViewFactoryImpl::CreateInstance(void** instance) {
    if (!instance)
        return E_FAIL;
    *instance = static_cast<OruBaseUnknown*>(new OruViewCompassLabelViewFactory());
    return S_OK;
}
