// The first command of class T below command (depth first), or null.
#pragma once

#include "OruCommand.h"

template <class T> T* OruFindView(OruCommand* command) {
    for (int i = 0; i < command->GetChildCount(); ++i) {
        OruCommand* child = command->GetChildFromChildNumber(i);
        if (auto* view = dynamic_cast<T*>(child))
            return view;
        if (T* below = OruFindView<T>(child))
            return below;
    }
    return nullptr;
}
