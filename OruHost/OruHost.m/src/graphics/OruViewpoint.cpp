/*
 * Keeps a viewpoint's representations in two lists and joins them into one draw order, ordinary
 * ones first. The add and remove calls of both lists go through the same two helpers, so both
 * follow the same rules on null and duplicates.
 */
#include "OruViewpoint.h"

#include <algorithm>

ORU_IMPLEMENT_CLASS(OruViewpoint, OruBaseUnknown, "OruHost");

namespace {
HRESULT AddTo(std::vector<OruRep_var>& list, OruRep* rep) {
    if (!rep)
        return E_INVALIDARG;
    // Only this list is searched, so a representation already in the other list is still accepted.
    for (auto& r : list)
        if (r.Get() == rep)
            return E_INVALIDARG;
    list.emplace_back(rep);
    return S_OK;
}

HRESULT RemoveFrom(std::vector<OruRep_var>& list, OruRep* rep) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const OruRep_var& r) { return r.Get() == rep; });
    if (!rep || it == list.end())
        return E_FAIL;
    list.erase(it);
    return S_OK;
}
} // namespace

HRESULT OruViewpoint::AddRep(OruRep* rep) { return AddTo(_reps, rep); }
HRESULT OruViewpoint::RemoveRep(OruRep* rep) { return RemoveFrom(_reps, rep); }
HRESULT OruViewpoint::AddOnTopRep(OruRep* rep) { return AddTo(_onTop, rep); }
HRESULT OruViewpoint::RemoveOnTopRep(OruRep* rep) { return RemoveFrom(_onTop, rep); }

bool OruViewpoint::HasRep(OruRep* rep) const {
    auto same = [&](const OruRep_var& r) { return r.Get() == rep; };
    return std::any_of(_reps.begin(), _reps.end(), same) ||
           std::any_of(_onTop.begin(), _onTop.end(), same);
}

// Returns a copy, so a caller can walk it while the lists change.
std::vector<OruRep_var> OruViewpoint::GetDrawOrder() const {
    std::vector<OruRep_var> all(_reps);
    all.insert(all.end(), _onTop.begin(), _onTop.end());
    return all;
}

bool OruViewpoint::ModelToPixels(const float* points, int count, float* pixels) const {
    // Steps over x, y pairs: a count of 3 reads indices 0 to 5. On failure the pairs before the
    // failing one are already written.
    for (int i = 0; i < 2 * count; i += 2)
        if (!ModelToPixel(points[i], points[i + 1], pixels[i], pixels[i + 1]))
            return false;
    return true;
}
