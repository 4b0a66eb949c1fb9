// A list cell as the record names it: a row object and a column. An empty column stands for the
// whole row (a row-header event), an empty object for the column's header.
#pragma once

#include "OruBaseUnknown.h"
#include "OruString.h"
#include "OruVar.h"
#include "OruViewExport.h"

class ORUVIEW_API OruListCellRecordReplay : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruListCellRecordReplay)
public:
    OruListCellRecordReplay() = default;
    OruListCellRecordReplay(const OruBaseUnknown_var& object, const OruString& column)
        : column(column), object(object) {}
    OruListCellRecordReplay(const OruListCellRecordReplay& other)
        : OruBaseUnknown(), column(other.column), object(other.object) {}

    OruString column;
    OruBaseUnknown_var object;

protected:
    ~OruListCellRecordReplay() override = default;
};

using OruListCellRecordReplay_var = OruVar<OruListCellRecordReplay>;
