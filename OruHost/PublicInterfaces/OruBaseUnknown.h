// The root of every object of the component runtime: reference counting, interface queries,
// meta-classes, and the objects kept beside it (delegates, extensions, the weak-reference block).
#pragma once

#include "OruHostExport.h"
#include "OruMetaClass.h"
#include "OruResult.h"

class OruBaseUnknownAux;

class ORUHOST_API OruBaseUnknown {
public:
    // A new object holds one reference: its creator's.
    OruBaseUnknown();
    OruBaseUnknown(const OruBaseUnknown&) = delete;
    OruBaseUnknown& operator=(const OruBaseUnknown&) = delete;

    virtual unsigned long AddRef();
    virtual unsigned long Release();

    // 0 on success, with one new reference in *out; E_NOINTERFACE otherwise (*out set to null).
    // The object itself answers every class and interface of its meta-class chain; then come the
    // delegation pairs declared for its classes, then its extensions.
    virtual HRESULT QueryInterface(const OruGUID& iid, OruBaseUnknown** out);
    HRESULT QueryInterface(const char* interfaceName, OruBaseUnknown** out);

    virtual const OruMetaClass* GetMetaObject() const;
    const char* IsA() const;
    int IsAKindOf(const char* className) const;

    static const OruMetaClass* MetaObject();
    static const char* ClassName();
    static const OruGUID& ClassId();

    // The object whose identity this one shares: the owner for a delegate or an extension,
    // this object otherwise. Inline: views ask it of every node they walk.
    OruBaseUnknown* GetIdentity() {
        OruBaseUnknown* p = this;
        while (p->_owner)
            p = p->_owner;
        return p;
    }

    // Current count of references, for tests and diagnostics.
    unsigned long GetRefCount() const;

protected:
    virtual ~OruBaseUnknown();

    // Makes this object a delegate or an extension of owner: its references are owner's, and it is
    // destroyed with owner.
    enum class Role { Object, Delegate, Extension };
    void BindToOwner(OruBaseUnknown* owner, Role role);

private:
    friend class OruBaseUnknownAux;
    friend class OruWeakBlock;
    friend class OruBaseUnknown_WR;
    HRESULT QueryOwn(const OruGUID& iid, OruBaseUnknown** out);
    HRESULT QueryThroughDictionary(const OruGUID& iid, OruBaseUnknown** out);
    OruBaseUnknownAux& Aux();

    unsigned long _refCount = 1;
    Role _role = Role::Object;
    OruBaseUnknown* _owner = nullptr;
    OruBaseUnknownAux* _aux = nullptr;
};

// A query that returns the object or null, without a new reference; used as a checked downcast.
ORUHOST_API OruBaseUnknown* OruSysDynamicCast(const OruMetaClass* meta, OruBaseUnknown* object,
                                              const char* name = nullptr);
