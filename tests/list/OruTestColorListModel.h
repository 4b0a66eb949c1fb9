// The test list model, also giving colours (OruIListColorModel); unset answers give no colour.
#pragma once

#include "OruTestListModel.h"

// The colour getters are not virtual; the colour interface reaches them through a delegate
// declared in the source file.
class OruTestColorListModel : public OruTestListModel {
    ORU_DECLARE_CLASS(OruTestColorListModel)
public:
    struct Colour {
        // Passed on as they are, with no range check.
        int r, g, b, a;
    };
    using CellColour = std::function<bool(int row, const std::string& column, Colour&)>;
    using StyleColour = std::function<bool(int style, Colour&)>;

    explicit OruTestColorListModel(int rowCount) : OruTestListModel(rowCount) {}

    HRESULT GetColorModelVersion(int& version);
    HRESULT GetCellTextColor(const OruBaseUnknown_var& object, const OruString& column, int& r,
                             int& g, int& b, int& a);
    HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a);
    HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& object, const OruString& column,
                                   int& r, int& g, int& b, int& a);
    HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a);

    // A function returns true when it has filled in the colour and false for none. The row is the
    // present index, or -1 for an object the model does not hold.
    CellColour cellText, cellBackground;
    StyleColour styleText, styleBackground;

protected:
    ~OruTestColorListModel() override = default;
};
