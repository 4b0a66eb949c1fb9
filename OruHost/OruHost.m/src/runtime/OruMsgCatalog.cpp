/*
 * Builds messages from catalog files in the resource folder. BuildMessage reads a catalog at its
 * first use, keeps it in memory, looks up the key and replaces /P1, /P2 and so on with the
 * parameters. Flush drops the catalogs, so the next message reads its file again.
 */
#include "OruEnvironment.h"

#include <fstream>
#include <map>
#include <string>

namespace {
using Catalog = std::map<std::string, std::string>;

std::map<std::string, Catalog>& Catalogs() {
    static auto* catalogs = new std::map<std::string, Catalog>;
    return *catalogs;
}

// Reads lines `Key = "text";`; inside the quotes \" and \\ and \n are escapes.
Catalog ReadCatalog(const std::string& name) {
    Catalog catalog;
    std::ifstream in(OruGetResourceDirectory().Std() + "/msg/" + name + ".msg");
    std::string line;
    while (std::getline(in, line)) {
        size_t eq = line.find('=');
        size_t open = line.find('"', eq == std::string::npos ? 0 : eq);
        // The order of the tests matters: an empty line has no '=' and is left before line[0] is
        // looked at. A comment needs its '#' in the first column.
        if (eq == std::string::npos || open == std::string::npos || line[0] == '#')
            continue;
        std::string key = line.substr(0, eq);
        // For a blank key the search gives npos, and npos + 1 wraps to 0, so the whole key is
        // erased and the line is dropped below.
        key.erase(key.find_last_not_of(" \t") + 1);
        key.erase(0, key.find_first_not_of(" \t"));
        std::string text;
        bool closed = false;
        for (size_t i = open + 1; i < line.size(); ++i) {
            char c = line[i];
            if (c == '\\' && i + 1 < line.size()) {
                char n = line[++i];
                text.push_back(n == 'n' ? '\n' : n);
            } else if (c == '"') {
                closed = true;
                break;
            } else {
                text.push_back(c);
            }
        }
        if (closed && !key.empty())
            catalog[key] = text;
    }
    return catalog;
}
} // namespace

OruUnicodeString OruMsgCatalog::BuildMessage(const char* catalog, const char* key,
                                             const OruUnicodeString* parameters, int count,
                                             const char* defaultText) {
    std::string name = catalog ? catalog : "";
    auto it = Catalogs().find(name);
    // A file that cannot be read gives an empty catalog, which is kept too: it is not tried again
    // before Flush.
    if (it == Catalogs().end())
        it = Catalogs().emplace(name, ReadCatalog(name)).first;
    auto entry = it->second.find(key ? key : "");
    OruUnicodeString text(entry != it->second.end() ? entry->second.c_str()
                                                    : (defaultText ? defaultText : ""));
    // Highest first, so /P1 does not eat the start of /P10.
    for (int i = count; i >= 1; --i)
        if (parameters)
            text.ReplaceAll(OruUnicodeString(("/P" + std::to_string(i)).c_str()),
                            parameters[i - 1]);
    return text;
}

void OruMsgCatalog::Flush() { Catalogs().clear(); }
