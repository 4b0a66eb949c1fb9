// The editable list page: a parts list edited in place, under a caption that tells how. Part and
// Mass cells take typed text, Material a choice of fixed values, Finish a value chosen or typed;
// Id cells cannot be edited. A commit reaches every selected row (Shift or Control clicks select
// several), and a row header's menu undoes the edits of the selected rows or all edits; edited
// cells show on a yellow background until undone.
#pragma once

#include "OruEditableListModel.h"

#include "OruBaseUnknown_WR.h"
#include "OruDrawView.h"

#include <string>

class OruListEditor;

class OruListEditPageView : public OruDrawView {
public:
    static constexpr int kRows = 60;
    static constexpr int kCaptionHeight = 24;

    OruListEditPageView(OruCommand* father, const char* name);

    OruListEditor* GetEditor() const;
    OruEditableListModel* GetModel() const { return _model.Get(); }
    // A model update of the random-event test: a sort, a reverted row, all edits reverted or a
    // cell edited by the program.
    void Mutate(unsigned seed);

    void OnAfterResized() override;
    void Paint() override;

protected:
    ~OruListEditPageView() override = default;

private:
    void PlaceEditor();

    OruBaseUnknown_WR _editor;
    OruVar<OruEditableListModel> _model;
};
