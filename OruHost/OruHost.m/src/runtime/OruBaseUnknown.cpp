/*
 * Gives objects their reference counts, interface lookup and weak references. A query tries the
 * extension being asked, then the identity's own classes and delegates, then the extensions listed
 * in the dictionary. Delegates and extensions are built on first use, kept in the aux block and
 * bound to their owner, whose count they share, so the group lives and dies together. When the
 * count reaches zero, the weak references are emptied and the bound objects destroyed before the
 * object itself is deleted.
 */
#include "OruBaseUnknown.h"
#include "OruBaseUnknown_WR.h"
#include "OruDictionary.h"
#include "OruVar.h"

#include <string>
#include <utility>
#include <vector>

// Shared by an object and its weak references; outlives the object while references remain.
class OruWeakBlock {
public:
    OruBaseUnknown* object = nullptr;
    // Counts weak references only. The block is deleted by Dispose if this is 0 by then, otherwise
    // by the Reset that later brings it to 0.
    long weakCount = 0;
};

// What is kept beside an object, made only when first needed.
class OruBaseUnknownAux {
public:
    OruWeakBlock* weak = nullptr;
    std::vector<std::pair<OruGUID, OruBaseUnknown*>> delegates;
    // Keyed by extension class rather than interface id, so one extension can serve several
    // interfaces.
    std::vector<std::pair<std::string, OruBaseUnknown*>> extensions;

    // Empties the weak references and destroys what is kept beside the object.
    void Dispose() {
        // Dispose can run twice, from Release and again from the base destructor, which catches
        // anything the derived destructors caused to be made. Each member is emptied as it is
        // handled, so nothing is destroyed twice.
        if (weak) {
            // Must come before the bound objects go: a weak reference may hold an alias to one of
            // them, and Get returns that alias for as long as this pointer is set.
            weak->object = nullptr;
            if (weak->weakCount == 0)
                delete weak;
            weak = nullptr;
        }
        while (!extensions.empty()) {
            OruBaseUnknown* e = extensions.back().second;
            extensions.pop_back();
            Destroy(e);
        }
        while (!delegates.empty()) {
            OruBaseUnknown* d = delegates.back().second;
            delegates.pop_back();
            Destroy(d);
        }
    }

    static void Destroy(OruBaseUnknown* p) {
        // Bound objects forward their counts; free them directly.
        p->_role = OruBaseUnknown::Role::Object;
        p->_owner = nullptr;
        // With the owner cleared and the count at 1, the Release below reaches zero at once and
        // takes the normal path, so the object's own aux data goes too.
        p->_refCount = 1;
        p->Release();
    }
};

namespace {
// Count value of an object whose destruction has begun: references taken and dropped while its
// destructors run must not destroy it a second time.
constexpr unsigned long kDying = 1ul << 30;
} // namespace

const OruMetaClass* OruBaseUnknown::MetaObject() {
    static const OruMetaClass meta("OruBaseUnknown", nullptr, "OruHost",
                                   OruGUID::FromString("00000000-0000-0000-C000-000000000046"),
                                   OruMetaClass::Interface);
    return &meta;
}
const char* OruBaseUnknown::ClassName() { return "OruBaseUnknown"; }
const OruGUID& OruBaseUnknown::ClassId() { return MetaObject()->GetId(); }
const OruMetaClass* OruBaseUnknown::GetMetaObject() const { return MetaObject(); }

OruBaseUnknown::OruBaseUnknown() = default;

OruBaseUnknown::~OruBaseUnknown() {
    if (_aux) {
        _aux->Dispose();
        delete _aux;
    }
}

unsigned long OruBaseUnknown::AddRef() {
    if (_owner)
        return _owner->AddRef();
    return ++_refCount;
}

unsigned long OruBaseUnknown::Release() {
    if (_owner)
        return _owner->Release();
    // Without this test the unsigned count would wrap round to its largest value.
    if (_refCount == 0)
        return 0;
    if (--_refCount == 0) {
        // From here a balanced AddRef and Release go from kDying to kDying + 1 and back, never to
        // 0, while GetRefCount reports 0.
        _refCount = kDying;
        // Weak references read empty and extensions go before the derived destructors run.
        if (_aux)
            _aux->Dispose();
        delete this;
        return 0;
    }
    return _refCount >= kDying ? 0 : _refCount;
}

unsigned long OruBaseUnknown::GetRefCount() const {
    if (_owner)
        return _owner->GetRefCount();
    return _refCount >= kDying ? 0 : _refCount;
}

OruBaseUnknownAux& OruBaseUnknown::Aux() {
    if (!_aux)
        _aux = new OruBaseUnknownAux;
    return *_aux;
}

// Sends later AddRef, Release and GetRefCount calls to the owner. The link back is not counted:
// the owner already holds the bound object, and a counted link would keep both alive for good.
void OruBaseUnknown::BindToOwner(OruBaseUnknown* owner, Role role) {
    _owner = owner;
    _role = role;
}

const char* OruBaseUnknown::IsA() const { return GetMetaObject()->GetName(); }

int OruBaseUnknown::IsAKindOf(const char* className) const {
    return GetMetaObject()->IsKindOf(className) ? 1 : 0;
}

HRESULT OruBaseUnknown::QueryInterface(const char* interfaceName, OruBaseUnknown** out) {
    if (out)
        *out = nullptr;
    const OruMetaClass* meta = OruMetaClass::FindByName(interfaceName);
    if (!meta)
        return E_NOINTERFACE;
    return QueryInterface(meta->GetId(), out);
}

HRESULT OruBaseUnknown::QueryInterface(const OruGUID& iid, OruBaseUnknown** out) {
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    // A delegate speaks for its owner, which is an object or an extension of one.
    OruBaseUnknown* self = _role == Role::Delegate ? _owner : this;
    static const OruGUID& base = ClassId(); // asked for every node of a tree: kept
    // Comparing addresses settles the usual case cheaply; comparing values catches copies of the
    // id.
    if (&iid == &base || iid == base) {
        // Every class chain ends here, so the answer is known without a walk: an extension
        // answers for itself, anything else for its identity. Views ask it for every node.
        OruBaseUnknown* answer = self->_role == Role::Extension ? self : GetIdentity();
        answer->AddRef();
        *out = answer;
        return S_OK;
    }
    // An extension is asked before its owner, so an interface both of them have is answered by the
    // extension.
    if (self->_role == Role::Extension && self->QueryOwn(iid, out) == S_OK)
        return S_OK;
    OruBaseUnknown* root = GetIdentity();
    if (root->QueryOwn(iid, out) == S_OK)
        return S_OK;
    return root->QueryThroughDictionary(iid, out);
}

// Searches the class chain from the most derived class up, and only then looks for a delegation
// registered under one of those classes. On success the caller receives one counted reference.
HRESULT OruBaseUnknown::QueryOwn(const OruGUID& iid, OruBaseUnknown** out) {
    const OruMetaClass* top = GetMetaObject();
    for (const OruMetaClass* m = top; m; m = m->GetBase()) {
        if (m->GetId() == iid) {
            AddRef();
            *out = this;
            return S_OK;
        }
    }
    for (const OruMetaClass* m = top; m; m = m->GetBase()) {
        const OruDictionary::Entry* entry = OruDictionary::Find(m->GetName(), iid);
        if (!entry || entry->kind != OruDictionary::Entry::Delegation)
            continue;
        OruBaseUnknownAux& aux = Aux();
        for (auto& d : aux.delegates) {
            if (d.first == iid) {
                d.second->AddRef();
                *out = d.second;
                return S_OK;
            }
        }
        // A factory that returns null leaves nothing in the cache, so the next query calls it
        // again.
        OruBaseUnknown* delegate = entry->factory(this);
        if (!delegate)
            return E_NOINTERFACE;
        // Binding comes before AddRef, so that the caller's reference is counted on the owner and
        // not on the delegate.
        delegate->BindToOwner(this, Role::Delegate);
        aux.delegates.emplace_back(iid, delegate);
        delegate->AddRef();
        *out = delegate;
        return S_OK;
    }
    return E_NOINTERFACE;
}

HRESULT OruBaseUnknown::QueryThroughDictionary(const OruGUID& iid, OruBaseUnknown** out) {
    for (const OruMetaClass* m = GetMetaObject(); m; m = m->GetBase()) {
        const OruDictionary::Entry* entry = OruDictionary::Find(m->GetName(), iid);
        if (!entry || entry->kind != OruDictionary::Entry::Extension)
            continue;
        OruBaseUnknownAux& aux = Aux();
        OruBaseUnknown* extension = nullptr;
        // If two interfaces name the same extension class, asking for the second finds the
        // extension built for the first.
        for (auto& e : aux.extensions)
            if (e.first == entry->extensionClass)
                extension = e.second;
        if (!extension) {
            extension = entry->factory(this);
            if (!extension)
                return E_NOINTERFACE;
            extension->BindToOwner(this, Role::Extension);
            aux.extensions.emplace_back(entry->extensionClass, extension);
        }
        // The dictionary only chooses the extension, which must still answer for the interface
        // itself. If it does not, the query ends here and entries of base classes are not tried.
        return extension->QueryOwn(iid, out);
    }
    return E_NOINTERFACE;
}

OruBaseUnknown* OruSysDynamicCast(const OruMetaClass* meta, OruBaseUnknown* object,
                                  const char* name) {
    if (!object)
        return nullptr;
    const OruMetaClass* m = object->GetMetaObject();
    // A match on either the class or the name is enough. Unlike QueryInterface, this takes no
    // reference and does not look at delegates or extensions.
    if ((meta && m->IsKindOf(meta)) || (name && m->IsKindOf(name)))
        return object;
    return nullptr;
}

bool OruIsSameObject(OruBaseUnknown* a, OruBaseUnknown* b) {
    // Two nulls count as the same object; a null and an object do not.
    if (!a || !b)
        return a == b;
    return a->GetIdentity() == b->GetIdentity();
}

// Weak references ---------------------------------------------------------------------------------

OruBaseUnknown_WR::OruBaseUnknown_WR(OruBaseUnknown* object) { *this = object; }

OruBaseUnknown_WR::OruBaseUnknown_WR(const OruBaseUnknown_WR& other)
    : _block(other._block), _alias(other._alias) {
    if (_block)
        ++_block->weakCount;
}

OruBaseUnknown_WR& OruBaseUnknown_WR::operator=(const OruBaseUnknown_WR& other) {
    if (this != &other) {
        OruWeakBlock* b = other._block;
        OruBaseUnknown* alias = other._alias;
        if (b)
            ++b->weakCount;
        Reset();
        _block = b;
        _alias = alias;
    }
    return *this;
}

OruBaseUnknown_WR& OruBaseUnknown_WR::operator=(OruBaseUnknown* object) {
    Reset();
    if (object) {
        OruBaseUnknown* identity = object->GetIdentity();
        // The count also reads 0 throughout destruction, because of kDying.
        if (identity->GetRefCount() == 0)
            return *this; // already dying: nothing to refer to
        OruBaseUnknownAux& aux = identity->Aux();
        if (!aux.weak) {
            aux.weak = new OruWeakBlock;
            aux.weak->object = identity;
        }
        _block = aux.weak;
        ++_block->weakCount;
        // Keep the pointer the caller gave (it may be an interface of the object).
        if (object != identity)
            _alias = object;
    }
    return *this;
}

OruBaseUnknown_WR::~OruBaseUnknown_WR() { Reset(); }

OruBaseUnknown* OruBaseUnknown_WR::Get() const {
    if (!_block || !_block->object)
        return nullptr;
    return _alias ? _alias : _block->object;
}

void OruBaseUnknown_WR::Reset() {
    if (_block) {
        // While the object lives, its aux block still points at the weak block, so a count of 0
        // alone does not delete it.
        if (--_block->weakCount == 0 && !_block->object)
            delete _block;
        _block = nullptr;
    }
    _alias = nullptr;
}
