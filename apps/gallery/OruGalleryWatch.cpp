/*
 * Turns changes in a tree of commands into lines of JSON. Each Tick() first walks the tree,
 * logging new list and tree views and comparing the columns of known ones with the text kept from
 * earlier ticks, then prints and clears what the watchers have gathered.
 */
#include "OruGalleryWatch.h"

#include "OruCommand.h"
#include "OruISYPWatchable.h"
#include "OruSYPWatcher.h"
#include "OruViewWatcher.h"

#include <nlohmann/json.hpp>

void OruGalleryWatch::Visit(OruCommand* command) {
    if (command->IsAKindOf("OruListView") || command->IsAKindOf("OruTreeView")) {
        OruISYPWatchable_var watchable(command);
        // S_OK means the view was just added, so its present columns become the baseline for later
        // ticks.
        if (watchable && OruViewWatcher::LogObjectAddition(watchable) == S_OK) {
            _columns[OruSYPWatcher::GetObjectId(command)] =
                watchable->GetPropertyValue("columns").dump();
        } else if (watchable && OruSYPWatcher::IsRegistered(command)) {
            const std::string now = watchable->GetPropertyValue("columns").dump();
            std::string& before = _columns[OruSYPWatcher::GetObjectId(command)];
            if (now != before) {
                before = now;
                OruViewWatcher::LogPropertyValueChange(command, "columns");
            }
        }
    }
    for (int i = 0; i < command->GetChildCount(); ++i)
        Visit(command->GetChildFromChildNumber(i));
}

bool OruGalleryWatch::Tick(OruCommand* root) {
    if (root)
        Visit(root);
    if (!OruViewWatcher::IsEmpty())
        std::fprintf(_out, "%s\n", OruViewWatcher::Flush().dump().c_str());
    for (const OruSYPWatcher::Change& change : OruSYPWatcher::GetLoggedChanges()) {
        // With exceptions off, a value that is not valid JSON becomes a discarded value instead of
        // throwing.
        const nlohmann::json line = {
            {"property", change.property},
            {"stack", change.stack},
            {"value", nlohmann::json::parse(change.value, nullptr, false)},
            {"watchable", OruSYPWatcher::RegisterObject(change.watchable.Get())}};
        std::fprintf(_out, "%s\n", line.dump().c_str());
    }
    OruSYPWatcher::ClearLoggedChanges();
    // ferror() also catches a write that failed earlier, since the stream's error flag stays set.
    return std::fflush(_out) == 0 && !std::ferror(_out);
}
