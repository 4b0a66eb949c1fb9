/*
 * Keeps named sets of key and value settings in memory, one shared object per name, filled from a
 * text file in the settings directory. GetRepository builds an object on its first request, and
 * the constructor calls Reload to read the file. The typed readers all go through the string form
 * of ReadSetting. Writes and removals change only the map in memory, then announce the key through
 * ModifiedEvent.
 */
#include "OruEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>

ORU_IMPLEMENT_CLASS(OruSettingRepository, OruCallbackManager, "OruHost");

namespace {
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string SettingsDirectory() {
    if (const char* dir = OruGetEnv("ORU_SETTINGS_DIR"))
        return dir;
    return OruGetResourceDirectory().Std() + "/settings";
}
} // namespace

// Nothing here deletes the map or its repositories, so callers can keep the returned pointer and
// must not free it. A null name shares the repository of the empty name.
OruSettingRepository* OruSettingRepository::GetRepository(const char* name) {
    static auto* repositories = new std::map<std::string, OruSettingRepository*>;
    std::string key = name ? name : "";
    auto it = repositories->find(key);
    if (it != repositories->end())
        return it->second;
    auto* repository = new OruSettingRepository(key.c_str());
    repositories->emplace(key, repository);
    return repository;
}

OruSettingRepository::OruSettingRepository(const char* name) : _name(name) { Reload(); }

// Clearing first drops values set by WriteSetting, and a file that cannot be opened leaves the
// repository empty. No ModifiedEvent is sent.
void OruSettingRepository::Reload() {
    _values.clear();
    std::ifstream in(SettingsDirectory() + "/" + _name.Std() + ".settings");
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first equals sign splits the line, so "a = b=c" stores "b=c" under "a"; a
        // repeated key keeps its last value.
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = Trim(line.substr(0, eq));
        if (!key.empty())
            _values[key] = Trim(line.substr(eq + 1));
    }
}

HRESULT OruSettingRepository::ReadSetting(const char* key, OruString& value) const {
    auto it = _values.find(key ? key : "");
    if (it == _values.end())
        return E_FAIL;
    value = OruString(it->second);
    return S_OK;
}

HRESULT OruSettingRepository::ReadSetting(const char* key, int& value) const {
    OruString text;
    if (ReadSetting(key, text) != S_OK)
        return E_FAIL;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12px" stops at 'p' and fails. ERANGE catches overflow
    // where long has 32 bits, the two bounds catch it where long is wider. On failure value is
    // left untouched.
    if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return E_FAIL;
    value = static_cast<int>(v);
    return S_OK;
}

HRESULT OruSettingRepository::ReadSetting(const char* key, double& value) const {
    OruString text;
    if (ReadSetting(key, text) != S_OK)
        return E_FAIL;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0')
        return E_FAIL;
    value = v;
    return S_OK;
}

int OruSettingRepository::ReadInt(const char* key, int defaultValue) const {
    int v = defaultValue;
    return ReadSetting(key, v) == S_OK ? v : defaultValue;
}

double OruSettingRepository::ReadDouble(const char* key, double defaultValue) const {
    double v = defaultValue;
    return ReadSetting(key, v) == S_OK ? v : defaultValue;
}

void OruSettingRepository::WriteSetting(const char* key, const char* value) {
    if (!key || !*key)
        return;
    _values[key] = value ? value : "";
    // Sent after the map has changed, even when the new value equals the old one.
    DispatchCallbacks(ModifiedEvent(), nullptr, const_cast<char*>(key));
}

void OruSettingRepository::WriteSetting(const char* key, int value) {
    WriteSetting(key, std::to_string(value).c_str());
}

void OruSettingRepository::RemoveSetting(const char* key) {
    // The erase count keeps the event from firing for a key that was not stored.
    if (_values.erase(key ? key : "") != 0)
        DispatchCallbacks(ModifiedEvent(), nullptr, const_cast<char*>(key));
}
