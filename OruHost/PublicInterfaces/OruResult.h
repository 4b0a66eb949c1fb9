// HRESULT-style result codes shared by the host and the library.
#pragma once

#include <cstdint>

using HRESULT = long;

// The codes are the host's 32-bit values with the failure bit as the sign, so that every failure
// is negative also where long has 64 bits.
constexpr HRESULT OruFailureCode(uint32_t code) {
    return static_cast<HRESULT>(static_cast<int32_t>(code));
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = OruFailureCode(0x80004005u);
constexpr HRESULT E_NOTIMPL = OruFailureCode(0x80004001u);
constexpr HRESULT E_NOINTERFACE = OruFailureCode(0x80004002u);
constexpr HRESULT E_INVALIDARG = OruFailureCode(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = OruFailureCode(0x8007000Eu);

inline bool ORU_SUCCEEDED(HRESULT hr) { return hr >= 0; }
inline bool ORU_FAILED(HRESULT hr) { return hr < 0; }
