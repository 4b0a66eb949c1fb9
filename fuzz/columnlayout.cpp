// Column layout texts: a text either applies entirely or changes nothing, and the layout it leaves
// reads back to itself.
#include "OruColumnModel.h"

#include <cstdint>
#include <cstdlib>

namespace {
OruVar<OruColumnModel> MakeModel() {
    auto model = OruAdopt(new OruColumnModel);
    model->AddColumn("Name", "Name", 120);
    model->AddColumn("Size", "Size", 80);
    model->AddColumn("Date", "Date", 150);
    model->HideColumn("Size");
    model->SetSortDefinition("Name", 1);
    return model;
}

OruUnicodeString Layout(OruColumnModel* model) {
    OruUnicodeString text;
    if (OruColumnModel::Serialize(model, text) != S_OK)
        std::abort(); // what UnSerialize stores must always write back
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OruVar<OruColumnModel> model = MakeModel();
    const OruUnicodeString before = Layout(model);
    OruUnicodeString text = OruUnicodeString::BuildFromUTF8(reinterpret_cast<const char*>(data),
                                                            static_cast<int>(size));
    HRESULT hr = OruColumnModel::UnSerialize(model, text);
    const OruUnicodeString after = Layout(model);
    if (hr != S_OK) {
        if (hr != E_FAIL || after != before)
            std::abort();
        return 0;
    }
    if (OruColumnModel::UnSerialize(model, after) != S_OK || Layout(model) != after)
        std::abort();
    return 0;
}
