// Counted handles. OruVar<T> holds one reference on a T; built from another object it queries the
// interface T and stays empty when the object lacks it. Each interface names its own handle type,
// for instance `using OruIViewModel_var = OruVar<OruIViewModel>;`.
#pragma once

#include "OruBaseUnknown.h"

#include <cstddef>
#include <type_traits>
#include <utility>

template <class T> class OruVar {
public:
    OruVar() = default;
    OruVar(std::nullptr_t) {}

    // From a pointer of the handle's own type (or a derived one): one more reference, no query.
    template <class U, std::enable_if_t<std::is_base_of<T, U>::value, int> = 0>
    OruVar(U* object) : _ptr(object) {
        if (_ptr)
            _ptr->AddRef();
    }

    // From any other object: a query for T.
    template <class U, std::enable_if_t<!std::is_base_of<T, U>::value &&
                                            std::is_base_of<OruBaseUnknown, U>::value,
                                        int> = 0>
    explicit OruVar(U* object) {
        Query(object);
    }

    OruVar(const OruVar& other) : _ptr(other._ptr) {
        if (_ptr)
            _ptr->AddRef();
    }
    OruVar(OruVar&& other) noexcept : _ptr(other._ptr) { other._ptr = nullptr; }

    template <class U,
              std::enable_if_t<std::is_base_of<T, U>::value && !std::is_same<T, U>::value, int> = 0>
    OruVar(const OruVar<U>& other) : OruVar(other.Get()) {}

    template <class U, std::enable_if_t<!std::is_base_of<T, U>::value, int> = 0>
    explicit OruVar(const OruVar<U>& other) {
        Query(other.Get());
    }

    ~OruVar() { Reset(); }

    OruVar& operator=(const OruVar& other) {
        OruVar copy(other);
        Swap(copy);
        return *this;
    }
    OruVar& operator=(OruVar&& other) noexcept {
        if (this != &other) {
            Reset();
            _ptr = other._ptr;
            other._ptr = nullptr;
        }
        return *this;
    }
    OruVar& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    template <class U, std::enable_if_t<std::is_base_of<T, U>::value, int> = 0>
    OruVar& operator=(U* object) {
        OruVar copy(object);
        Swap(copy);
        return *this;
    }

    // Takes over a reference that the caller already holds (a new object, a query result).
    static OruVar Adopt(T* object) {
        OruVar v;
        v._ptr = object;
        return v;
    }
    // Gives the reference up to the caller.
    T* Detach() {
        T* p = _ptr;
        _ptr = nullptr;
        return p;
    }

    T* Get() const { return _ptr; }
    T* operator->() const { return _ptr; }
    T& operator*() const { return *_ptr; }
    operator T*() const { return _ptr; }
    bool operator!() const { return _ptr == nullptr; }
    explicit operator bool() const { return _ptr != nullptr; }

    void Reset() {
        if (_ptr) {
            T* p = _ptr;
            _ptr = nullptr;
            p->Release();
        }
    }
    void Swap(OruVar& other) noexcept { std::swap(_ptr, other._ptr); }

private:
    void Query(OruBaseUnknown* object) {
        if (!object)
            return;
        OruBaseUnknown* out = nullptr;
        if (object->QueryInterface(T::ClassId(), &out) == S_OK && out)
            _ptr = static_cast<T*>(out);
    }

    T* _ptr = nullptr;
};

template <class A, class B> bool operator==(const OruVar<A>& a, const OruVar<B>& b) {
    return static_cast<const void*>(a.Get()) == static_cast<const void*>(b.Get());
}
template <class A, class B> bool operator!=(const OruVar<A>& a, const OruVar<B>& b) {
    return !(a == b);
}

using OruBaseUnknown_var = OruVar<OruBaseUnknown>;

// Wraps a newly made object without taking a second reference.
template <class T> OruVar<T> OruAdopt(T* object) { return OruVar<T>::Adopt(object); }

// Same object, whatever interface each handle holds.
ORUHOST_API bool OruIsSameObject(OruBaseUnknown* a, OruBaseUnknown* b);
