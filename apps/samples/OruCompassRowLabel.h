// A compass label of a list row: the row's cell texts by column name, the icon of its type on the
// "Name" line, and a path whose leaf is the row object, so that a text overlay on the list finds
// the row.
#pragma once

#include "OruIPLMCompassLabel.h"
#include "OruListViewModel.h"

class OruCompassRowLabel : public OruIPLMCompassLabel {
    ORU_DECLARE_CLASS(OruCompassRowLabel)
public:
    OruCompassRowLabel(OruListViewModel* list, const OruBaseUnknown_var& row);

    OruUnicodeString GetLabel(const OruString& property) override;
    OruUnicodeString GetIcon(const OruString& property) override;
    // The list places the labels: every row has the origin as anchor.
    HRESULT GetAnchor(OruMathPointf& point) override;
    OruPathElement* GetPath() override { return _path.Get(); }

protected:
    ~OruCompassRowLabel() override = default;

private:
    OruVar<OruListViewModel> _list;
    OruBaseUnknown_var _row;
    OruVar<OruPathElement> _path;
};
