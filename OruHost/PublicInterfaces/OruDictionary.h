// The dictionary of (class, interface) delegation pairs and of extensions, filled at load time by
// static registration. A query walks the class chain of the object and creates the delegate or the
// extension on first need; both are kept beside the object and share its reference count.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

class ORUHOST_API OruDictionary {
public:
    // Makes the delegate of owner for the pair; null when owner is not of the class.
    using DelegateFactory = OruBaseUnknown* (*)(OruBaseUnknown* owner);

    // className answers iid through a delegate made by factory.
    static void DeclareDelegation(const char* className, const OruGUID& iid,
                                  DelegateFactory factory);
    // className answers iid through an extension object of class extensionClass, made by factory
    // beside the extended object; the extension answers the interface itself.
    static void DeclareExtension(const char* className, const OruGUID& iid,
                                 const char* extensionClass, DelegateFactory factory);

    struct Entry {
        enum Kind { Delegation, Extension } kind;
        const char* extensionClass;
        DelegateFactory factory;
    };
    // The entry for one class (not its bases) and interface, or null.
    static const Entry* Find(const char* className, const OruGUID& iid);
    static int CountDeclarations();
};

// Base of the delegates that answer an interface for an object. The runtime binds each delegate to
// its owner when it makes it: references and queries then go to the owner, and the delegate lives
// exactly as long as the owner. An extension is any OruBaseUnknown made by its factory; it is bound
// the same way and reaches the extended object through GetIdentity().
template <class Iface, class Impl> class OruDelegate : public Iface {
public:
    explicit OruDelegate(Impl* impl) : _impl(impl) {}
    const OruMetaClass* GetMetaObject() const override { return _impl->GetMetaObject(); }

protected:
    Impl* _impl;
};

// Declares, in a source file, that Class answers Iface through DelegateClass (an OruDelegate).
#define ORU_DECLARE_DELEGATION(Class, Iface, DelegateClass)                                        \
    static const bool oru_delegation_##Class##_##Iface = [] {                                      \
        OruDictionary::DeclareDelegation(                                                          \
            #Class, Iface::ClassId(), [](OruBaseUnknown* owner) -> OruBaseUnknown* {               \
                Class* impl = dynamic_cast<Class*>(owner);                                         \
                return impl ? static_cast<Iface*>(new DelegateClass(impl)) : nullptr;              \
            });                                                                                    \
        return true;                                                                               \
    }()

// Declares, in a source file, that objects of Class answer Iface through an extension of class
// Extension, constructed as Extension(OruBaseUnknown* extended).
#define ORU_DECLARE_EXTENSION(Class, Iface, Extension)                                             \
    static const bool oru_extension_##Class##_##Iface##_##Extension = [] {                         \
        OruDictionary::DeclareExtension(                                                           \
            #Class, Iface::ClassId(), #Extension,                                                  \
            [](OruBaseUnknown* extended) -> OruBaseUnknown* { return new Extension(extended); });  \
        return true;                                                                               \
    }()
