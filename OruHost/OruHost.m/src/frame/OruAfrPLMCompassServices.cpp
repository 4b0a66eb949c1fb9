/*
 * Keeps a process-wide table of which compass is attached to which object, along with a beta
 * marker text and a replaceable maker of record models. Attachments compare objects by identity
 * and hold both sides weakly, so they keep neither alive. Each lookup first prunes dead entries.
 * The shared state sits in function-level statics that are never deleted, so it can be used at any
 * point of start-up or shutdown.
 */
#include "OruAfrPLMCompassServices.h"

#include "OruAfrCompassModel.h"
#include "OruBaseUnknown_WR.h"
#include "OruEnvironment.h"

#include <string>
#include <vector>

ORU_IMPLEMENT_CLASS(OruAfrCompassModel, OruBaseUnknown, "OruHost");

int OruAfrPLMCompassServices::_scalable = 0;

namespace {
std::string& BetaMarker() {
    static auto* marker = new std::string;
    return *marker;
}
} // namespace

// The pointer is good only until the next SetBetaMarker, which rewrites the string.
const char* OruAfrPLMCompassServices::GetBetaMarker() { return BetaMarker().c_str(); }

void OruAfrPLMCompassServices::SetBetaMarker(const char* marker) {
    BetaMarker() = marker ? marker : "";
}

namespace {
struct Attachment {
    OruBaseUnknown_WR object, compass;
};

std::vector<Attachment>& Attachments() {
    static std::vector<Attachment>* attachments = new std::vector<Attachment>;
    return *attachments;
}

// Forgets attachments whose object or compass is gone.
void Prune() {
    auto& list = Attachments();
    // Going backwards, an erase moves only entries that were already visited.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i].object.Get() || !list[i].compass.Get())
            list.erase(list.begin() + static_cast<long>(i));
}

// The result points into the vector, so it must be used before the list next grows or shrinks.
Attachment* FindAttachment(OruBaseUnknown* object) {
    Prune();
    OruBaseUnknown* identity = object->GetIdentity();
    for (Attachment& a : Attachments())
        if (a.object.Get() == identity)
            return &a;
    return nullptr;
}

OruAfrPLMCompassServices::RecordModelMaker& Maker() {
    static auto* maker = new OruAfrPLMCompassServices::RecordModelMaker;
    return *maker;
}
} // namespace

HRESULT OruAfrPLMCompassServices::AttachCompassTo(OruBaseUnknown* compass, OruBaseUnknown* object) {
    if (!compass || !object)
        return E_FAIL;
    // An object has one compass at most: attaching again replaces it.
    if (Attachment* a = FindAttachment(object)) {
        a->compass = compass->GetIdentity();
        return S_OK;
    }
    Attachments().push_back({object->GetIdentity(), compass->GetIdentity()});
    return S_OK;
}

HRESULT OruAfrPLMCompassServices::DetachCompassTo(OruBaseUnknown* object) {
    if (!object)
        return E_FAIL;
    Attachment* a = FindAttachment(object);
    if (!a)
        return E_FAIL;
    // The pointer's distance from the start of the data is the index to erase; the pruning was
    // done before the pointer was taken.
    Attachments().erase(Attachments().begin() + (a - Attachments().data()));
    return S_OK;
}

OruBaseUnknown* OruAfrPLMCompassServices::GetCompass(OruBaseUnknown* object) {
    if (!object)
        return nullptr;
    Attachment* a = FindAttachment(object);
    return a ? a->compass.Get() : nullptr;
}

void OruAfrPLMCompassServices::SetRecordModelMaker(RecordModelMaker maker) {
    Maker() = std::move(maker);
}

OruBaseUnknown* OruAfrPLMCompassServices::GetRecordPLMCompassModel(OruBaseUnknown* selectionSet,
                                                                   OruBaseUnknown* object) {
    return Maker() ? Maker()(selectionSet, object) : nullptr;
}

int OruGetMaxSelectionMove() {
    OruSettingRepository* frame = OruSettingRepository::GetRepository("FrameGeneral");
    int value = frame ? frame->ReadInt("MaxSelectionMove", 1000) : 1000;
    // A stored 0 or negative value falls back to 1000, as does a missing repository; 1 is the
    // least value kept.
    return value >= 1 ? value : 1000;
}

OruBaseUnknown* OruGetImpl(OruBaseUnknown* object, int) {
    return object ? object->GetIdentity() : nullptr;
}
