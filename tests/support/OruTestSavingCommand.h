// A command that saves one int into the record and restores it, noting what it restored from.
#pragma once

#include "OruCommand.h"
#include "OruMarshal.h"
#include "OruNotification.h"

#include <string>

class OruTestSavingCommand : public OruCommand {
public:
    using OruCommand::OruCommand;
    int value = 0;
    std::string restoredFrom;

    int SaveState(OruNotification*, OruMarshal& m) override {
        m.PutInt(value);
        return 1;
    }
    int RestoreState(OruNotification* n, OruMarshal& m) override {
        restoredFrom = n->GetName();
        return m.GetInt(value) == S_OK ? 3 : 4;
    }
};
