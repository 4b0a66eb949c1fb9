// An editable test list model: the rows of OruTestListModel whose cells keep the texts they are
// given (SetLabel) until reverted, with cells a test declares not editable and columns edited
// with a combo of given values.
#pragma once

#include "OruTestListModel.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class OruTestEditModel : public OruTestListModel {
    ORU_DECLARE_CLASS(OruTestEditModel)
public:
    using OruTestListModel::OruTestListModel;

    // The edited text, else the test model's label.
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override;

    HRESULT SetLabel(const OruBaseUnknown_var& object, const OruString& column,
                     const OruUnicodeString& text);
    HRESULT ValidateRow(const OruBaseUnknown_var&) { return S_OK; }
    HRESULT RevertRow(const OruBaseUnknown_var& object);
    HRESULT RevertAll();
    HRESULT CommitAll() { return S_OK; }
    bool IsEditable(const OruBaseUnknown_var& object, const OruString& column);
    HRESULT GetComboValues(const OruBaseUnknown_var& object, const OruString& column,
                           OruListValOruUnicodeString& values, int& editable);

    // "R2 B" cells that are not editable.
    std::set<std::string> readOnly;
    // Columns edited with a combo, and whether its field takes typed text.
    std::map<std::string, std::vector<std::string>> comboValues;
    bool comboEditable = false;
    // Edited texts by row name and column; "R2 B=text", in the order set.
    std::map<std::pair<std::string, std::string>, std::string> edited;
    std::vector<std::string> setLabels;

protected:
    ~OruTestEditModel() override = default;
};
