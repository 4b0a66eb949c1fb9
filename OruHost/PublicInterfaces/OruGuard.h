// Keeps exceptions inside: a public operation runs its body through OruGuarded and reports a
// failure by its result code instead.
#pragma once

#include "OruResult.h"

#include <new>

// The result of body(), or E_OUTOFMEMORY / E_FAIL when it throws.
template <class Body> HRESULT OruGuarded(Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
