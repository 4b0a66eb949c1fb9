// Dates read in every order of the locale: any text gives a valid time or the default one, and a
// valid time printed in the locale's short date reads back to itself.
#include "OruEnvironment.h"
#include "OruListViewSort.h"
#include "OruLocale.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the date order, the rest is the text.
    static const char* const orders[] = {"MDY", "DMY", "YMD"};
    static int current = -1;
    int order = data[0] % 3;
    if (order != current) {
        OruSettingRepository::GetRepository(OruLocale::RepositoryName())
            ->WriteSetting("DateOrder", orders[order]);
        current = order;
    }
    OruUnicodeString text = OruUnicodeString::BuildFromUTF8(reinterpret_cast<const char*>(data + 1),
                                                            static_cast<int>(size - 1));
    OruTime time = OruListViewSort::ParseDate(text);
    if (!time.IsValid() && time != OruTime())
        std::abort();
    if (time.IsValid() && time.GetYear() >= 100 &&
        OruListViewSort::ParseDate(time.Format("%x %H:%M:%S")) != time)
        std::abort();
    int month = OruListViewSort::ConvertMonth(text.ToUpper());
    if (month < 0 || month > 12)
        std::abort();
    return 0;
}
