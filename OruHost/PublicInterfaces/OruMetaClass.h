// Meta-classes: one per class or interface, made on first use and kept for the whole process.
#pragma once

#include "OruGUID.h"
#include "OruHostExport.h"

class OruBaseUnknown;

class ORUHOST_API OruMetaClass {
public:
    enum Kind { Implementation, Interface };

    OruMetaClass(const char* name, const OruMetaClass* base, const char* framework,
                 const OruGUID& id, Kind kind);
    OruMetaClass(const OruMetaClass&) = delete;
    OruMetaClass& operator=(const OruMetaClass&) = delete;

    const char* GetName() const { return _name; }
    const OruMetaClass* GetBase() const { return _base; }
    const char* GetFramework() const { return _framework; }
    const OruGUID& GetId() const { return _id; }
    Kind GetKind() const { return _kind; }

    // True when this class is, or derives from, the named class.
    bool IsKindOf(const char* className) const;
    bool IsKindOf(const OruMetaClass* other) const;

    static const OruMetaClass* FindByName(const char* name);
    static const OruMetaClass* FindById(const OruGUID& id);

private:
    const char* _name;
    const OruMetaClass* _base;
    const char* _framework;
    OruGUID _id;
    Kind _kind;
};

// In the body of a class deriving from OruBaseUnknown: the static meta-class accessors and the
// virtual GetMetaObject.
#define ORU_DECLARE_CLASS(Class)                                                                   \
public:                                                                                            \
    static const OruMetaClass* MetaObject();                                                       \
    static const char* ClassName();                                                                \
    static const OruGUID& ClassId();                                                               \
    const OruMetaClass* GetMetaObject() const override;                                            \
                                                                                                   \
private:

// In the body of an interface: the static accessors only; the object that implements the
// interface answers GetMetaObject.
#define ORU_DECLARE_INTERFACE(Iface)                                                               \
public:                                                                                            \
    static const OruMetaClass* MetaObject();                                                       \
    static const char* ClassName();                                                                \
    static const OruGUID& ClassId();                                                               \
                                                                                                   \
private:

#define ORU_IMPLEMENT_META_COMMON(Class, BaseMeta, Framework, Id, Kind)                            \
    const OruMetaClass* Class::MetaObject() {                                                      \
        static const OruMetaClass meta(#Class, BaseMeta, Framework, Id, Kind);                     \
        return &meta;                                                                              \
    }                                                                                              \
    [[maybe_unused]] const char* Class::ClassName() { return #Class; }                             \
    [[maybe_unused]] const OruGUID& Class::ClassId() { return MetaObject()->GetId(); }

// In a source file: defines the meta-class of an implementation class; its identifier comes from
// its name.
#define ORU_IMPLEMENT_CLASS(Class, Base, Framework)                                                \
    ORU_IMPLEMENT_META_COMMON(Class, Base::MetaObject(), Framework, OruGUID::FromName(#Class),     \
                              OruMetaClass::Implementation)                                        \
    const OruMetaClass* Class::GetMetaObject() const { return MetaObject(); }

// In a source file: defines the meta-class of an interface with its published identifier.
#define ORU_IMPLEMENT_INTERFACE(Iface, Base, Framework, IdText)                                    \
    ORU_IMPLEMENT_META_COMMON(Iface, Base::MetaObject(), Framework, OruGUID::FromString(IdText),   \
                              OruMetaClass::Interface)
