/*
 * Answers from the list model at each call instead of keeping texts, so a label gives the cell's
 * current content; without a list the texts are empty.
 */
#include "OruCompassRowLabel.h"

ORU_IMPLEMENT_CLASS(OruCompassRowLabel, OruIPLMCompassLabel, "OruSamples");

OruCompassRowLabel::OruCompassRowLabel(OruListViewModel* list, const OruBaseUnknown_var& row)
    : _list(list), _row(row), _path(OruAdopt(new OruPathElement(row.Get()))) {}

OruUnicodeString OruCompassRowLabel::GetLabel(const OruString& property) {
    return _list ? _list->GetLabel(_row, property) : OruUnicodeString();
}

OruUnicodeString OruCompassRowLabel::GetIcon(const OruString& property) {
    // The icon comes from the "Type" column, though it is shown on the "Name" line.
    return _list && property == "Name" ? _list->GetIcon(_row, "Type") : OruUnicodeString();
}

HRESULT OruCompassRowLabel::GetAnchor(OruMathPointf& point) {
    point = OruMathPointf(0, 0, 0);
    return S_OK;
}
