// The editable list of the gallery's list page: a parts list whose cells keep the texts a user
// types until they are reverted. Part and Mass are edited as text, Material with a fixed combo,
// Finish with a combo that also takes typed text; Id is not editable. Sorting orders the rows by
// their texts as they are now, edits included.
#pragma once

#include "OruListViewModel.h"

#include <string>
#include <vector>

class OruIColumnModel;

class OruEditableListModel : public OruListViewModel {
    ORU_DECLARE_CLASS(OruEditableListModel)
public:
    static constexpr int kColumnCount = 5;

    explicit OruEditableListModel(int rowCount);
    static const char* ColumnName(int column);
    static void AddColumnsTo(OruIColumnModel* columns);

    int GetItemCount(const OruBaseUnknown_var& parent) override;
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override;
    OruUnicodeString GetLabel(const OruBaseUnknown_var& object, const OruString& column) override;
    int GetStyle(const OruBaseUnknown_var& object, const OruString& column) override;
    HRESULT Sort(const OruString& column, int direction) override;

    // Editing (OruIListEditModel and OruIListComboEditModel, through their delegates).
    HRESULT SetLabel(const OruBaseUnknown_var& object, const OruString& column,
                     const OruUnicodeString& text);
    HRESULT ValidateRow(const OruBaseUnknown_var& object);
    HRESULT RevertRow(const OruBaseUnknown_var& object);
    HRESULT RevertAll();
    HRESULT CommitAll();
    bool IsEditable(const OruBaseUnknown_var& object, const OruString& column);
    HRESULT GetComboValues(const OruBaseUnknown_var& object, const OruString& column,
                           OruListValOruUnicodeString& values, int& editable);

    // Every row's texts in the current order, one line per row, cells joined by " | ", edited
    // cells marked with '*'.
    std::string Describe();

protected:
    ~OruEditableListModel() override = default;

private:
    class Row;
    Row* RowOf(const OruBaseUnknown_var& object) const;
    static int ColumnIndex(const OruString& column);

    std::vector<OruBaseUnknown_var> _rows; // in the current order
};
