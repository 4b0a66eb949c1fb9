// Result codes: failures are negative, with the host's 32-bit values.
#include "OruResult.h"

#include <gtest/gtest.h>

TEST(ResultCodes, FailuresAreNegativeAndKeepTheirHostValues) {
    // With the top bit set, each of these is negative in a signed 32-bit type: 0x80004005 is
    // -2147467259. The cast back to unsigned compares the exact bits.
    const std::pair<HRESULT, uint32_t> failures[] = {{E_FAIL, 0x80004005u},
                                                     {E_NOTIMPL, 0x80004001u},
                                                     {E_NOINTERFACE, 0x80004002u},
                                                     {E_INVALIDARG, 0x80070057u},
                                                     {E_OUTOFMEMORY, 0x8007000Eu}};
    for (const auto& f : failures) {
        EXPECT_TRUE(ORU_FAILED(f.first)) << std::hex << f.second;
        EXPECT_EQ(static_cast<uint32_t>(f.first), f.second);
    }
    EXPECT_TRUE(ORU_SUCCEEDED(S_OK));
    // S_FALSE is a success too, so a comparison with S_OK is no substitute for ORU_SUCCEEDED.
    EXPECT_TRUE(ORU_SUCCEEDED(S_FALSE));
}
