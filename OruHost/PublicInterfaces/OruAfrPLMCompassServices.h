// The application frame's services for compasses: which compass an object uses, whether
// compasses scale with their viewer, and the compass models of the frame's record service.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"

#include <functional>

class ORUHOST_API OruAfrPLMCompassServices {
public:
    // The frame's scalable state; compasses set it (OruPLMCompass::SetCompassScalable).
    static int _scalable;
    static bool IsCompassScalable() { return _scalable != 0; }
    // The frame's beta marker: which workbench's beta features are on; empty when none.
    static const char* GetBetaMarker();
    static void SetBetaMarker(const char* marker);

    // Attachments: an object uses a compass. Both are kept as weak references; an attachment
    // whose object or compass is gone is forgotten. E_FAIL for a null argument; attaching an
    // object again replaces its compass.
    static HRESULT AttachCompassTo(OruBaseUnknown* compass, OruBaseUnknown* object);
    // E_FAIL when the object has no compass.
    static HRESULT DetachCompassTo(OruBaseUnknown* object);
    // The compass attached to the object (not counted), or null.
    static OruBaseUnknown* GetCompass(OruBaseUnknown* object);

    // The record service: makes the compass model of (selection set, object), one reference for
    // the caller, or null. The application (or the library's default) sets the maker.
    using RecordModelMaker =
        std::function<OruBaseUnknown*(OruBaseUnknown* selectionSet, OruBaseUnknown* object)>;
    static void SetRecordModelMaker(RecordModelMaker maker);
    static OruBaseUnknown* GetRecordPLMCompassModel(OruBaseUnknown* selectionSet,
                                                    OruBaseUnknown* object);
};

// The largest selection the compass labels, exclusive: a selection of this many paths or more is
// not handed to the filter. The setting "MaxSelectionMove" of the repository "FrameGeneral",
// 1000 when unset or below 1.
ORUHOST_API int OruGetMaxSelectionMove();

// The implementation object behind an interface pointer (a delegate's owner), not counted.
ORUHOST_API OruBaseUnknown* OruGetImpl(OruBaseUnknown* object, int level = 0);
