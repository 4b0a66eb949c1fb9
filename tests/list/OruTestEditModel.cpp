/*
 * Lays edited texts over the labels of the base model. SetLabel stores a text under the row's name
 * and column, GetLabel looks there first, and the reverts remove stored texts so that the base
 * label shows again.
 */
#include "OruTestEditModel.h"

#include "OruIListComboEditModel.h"
#include "OruIListEditModel.h"

ORU_IMPLEMENT_CLASS(OruTestEditModel, OruTestListModel, "OruTests");
ORU_DECLARE_DELEGATION(OruTestEditModel, OruIListEditModel,
                       OruIListEditModelDelegate<OruTestEditModel>);
ORU_DECLARE_DELEGATION(OruTestEditModel, OruIListComboEditModel,
                       OruIListComboEditModelDelegate<OruTestEditModel>);

OruUnicodeString OruTestEditModel::GetLabel(const OruBaseUnknown_var& object,
                                            const OruString& column) {
    // The key is the object's name, not its index, so an edit stays with its row after a sort. An
    // edited cell returns without calling the base, so it adds nothing to rowsAskedAbout.
    auto it = edited.find({OruTestName(object), column.Std()});
    if (it != edited.end())
        return OruUnicodeString(it->second.c_str());
    return OruTestListModel::GetLabel(object, column);
}

HRESULT OruTestEditModel::SetLabel(const OruBaseUnknown_var& object, const OruString& column,
                                   const OruUnicodeString& text) {
    // An object that is not in the model is refused before anything is stored or logged.
    if (RowOf(object) < 0)
        return E_INVALIDARG;
    edited[{OruTestName(object), column.Std()}] = text.ToUTF8();
    // A log of the calls: setting a cell twice adds two lines, and a revert removes none.
    setLabels.push_back(OruTestName(object) + " " + column.Std() + "=" + text.ToUTF8());
    return S_OK;
}

HRESULT OruTestEditModel::RevertRow(const OruBaseUnknown_var& object) {
    const std::string row = OruTestName(object);
    // erase returns the next iterator, so the loop steps forward itself only when it keeps an
    // entry.
    for (auto it = edited.begin(); it != edited.end();)
        it = it->first.first == row ? edited.erase(it) : std::next(it);
    return S_OK;
}

HRESULT OruTestEditModel::RevertAll() {
    edited.clear();
    return S_OK;
}

bool OruTestEditModel::IsEditable(const OruBaseUnknown_var& object, const OruString& column) {
    return RowOf(object) >= 0 && !readOnly.count(OruTestName(object) + " " + column.Std());
}

HRESULT OruTestEditModel::GetComboValues(const OruBaseUnknown_var&, const OruString& column,
                                         OruListValOruUnicodeString& values, int& editable) {
    auto it = comboValues.find(column.Std());
    // A column without combo values fails and leaves both outputs untouched.
    if (it == comboValues.end())
        return E_FAIL;
    for (const std::string& value : it->second)
        values.Append(OruUnicodeString(value.c_str()));
    editable = comboEditable ? 1 : 0;
    return S_OK;
}
