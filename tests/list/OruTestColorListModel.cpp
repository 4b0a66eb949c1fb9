/*
 * Answers colour requests from functions the test supplies. Each getter turns the object into a
 * row number where there is one, calls its function with a local colour, and lets one shared
 * helper turn the outcome into a result code and four numbers.
 */
#include "OruTestColorListModel.h"

#include "OruIListColorModel.h"

ORU_IMPLEMENT_CLASS(OruTestColorListModel, OruTestListModel, "OruTests");
ORU_DECLARE_DELEGATION(OruTestColorListModel, OruIListColorModel,
                       OruIListColorModelDelegate<OruTestColorListModel>);

// Colour model -----------------------------------------------------------------------------------

namespace {
// On E_FAIL the four outputs are left as the caller had them. The colour comes by reference, so it
// holds what the test's function wrote whatever order the arguments are evaluated in.
HRESULT Answer(bool given, const OruTestColorListModel::Colour& c, int& r, int& g, int& b, int& a) {
    if (!given)
        return E_FAIL;
    r = c.r;
    g = c.g;
    b = c.b;
    a = c.a;
    return S_OK;
}
} // namespace

HRESULT OruTestColorListModel::GetColorModelVersion(int& version) {
    version = 1;
    return S_OK;
}

HRESULT OruTestColorListModel::GetCellTextColor(const OruBaseUnknown_var& object,
                                                const OruString& column, int& r, int& g, int& b,
                                                int& a) {
    // Zeroed first, so a function that returns true without filling it in gives 0, 0, 0, 0 and not
    // stray values.
    Colour c{};
    return Answer(cellText && cellText(RowOf(object), column.Std(), c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetStyleTextColor(int style, int& r, int& g, int& b, int& a) {
    Colour c{};
    return Answer(styleText && styleText(style, c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetCellBackgroundColor(const OruBaseUnknown_var& object,
                                                      const OruString& column, int& r, int& g,
                                                      int& b, int& a) {
    Colour c{};
    return Answer(cellBackground && cellBackground(RowOf(object), column.Std(), c), c, r, g, b, a);
}

HRESULT OruTestColorListModel::GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a) {
    Colour c{};
    return Answer(styleBackground && styleBackground(style, c), c, r, g, b, a);
}
