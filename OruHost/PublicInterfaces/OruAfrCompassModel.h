// The application frame's description of what a compass labels: a selection set and the object
// it belongs to. The frame's record service turns it into a compass model of the library.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruVar.h"

class ORUHOST_API OruAfrCompassModel : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruAfrCompassModel)
public:
    OruAfrCompassModel(OruBaseUnknown* selectionSet, OruBaseUnknown* object)
        : _selectionSet(selectionSet), _object(object) {}
    OruBaseUnknown* GetSelectionSet() const { return _selectionSet.Get(); }
    OruBaseUnknown* GetObject() const { return _object.Get(); }

protected:
    ~OruAfrCompassModel() override = default;

private:
    OruBaseUnknown_var _selectionSet, _object;
};
