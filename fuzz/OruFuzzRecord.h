// What the record file targets share: two lists of entries are the same when they are as long and
// every entry has the same command path, notification, trigger and marshalled items.
#pragma once

#include "OruRecord.h"

#include <vector>

inline bool OruFuzzSameEntries(const std::vector<OruRecord::Entry>& a,
                               const std::vector<OruRecord::Entry>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const OruRecord::Entry &x = a[i], &y = b[i];
        if (x.commandPath != y.commandPath || x.notification != y.notification ||
            x.trigger != y.trigger || x.marshal.Items().size() != y.marshal.Items().size())
            return false;
        for (size_t k = 0; k < x.marshal.Items().size(); ++k) {
            const OruMarshal::Item &p = x.marshal.Items()[k], &q = y.marshal.Items()[k];
            if (p.kind != q.kind || p.value != q.value || p.bytes != q.bytes)
                return false;
        }
    }
    return true;
}
