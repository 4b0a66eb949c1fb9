/*
 * Reads style sheets made of named templates, each a braced list of "key: value;" entries, and
 * answers lookups as text, colour or integer. Find is the cached way in: it loads a sheet through
 * Load and Parse the first time a name is asked for and returns the stored copy later. Missing
 * templates or properties read as empty text, which the typed getters turn into false.
 */
#include "OruVidStyleSheet.h"
#include "OruEnvironment.h"
#include "OruRecordFile.h"

#include <cctype>
#include <charconv>
#include <mutex>

namespace {
bool IsNameChar(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold for
    // non-ASCII bytes.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Trim(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

bool IsName(const std::string& name) {
    if (name.empty())
        return false;
    for (char c : name)
        if (!IsNameChar(c))
            return false;
    return true;
}

// The text without its comment lines (a '#' first on the line; colours start with '#' too).
std::string WithoutComments(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        // Keeps the line break in the piece, and takes the rest of the text when the last line has
        // none.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, end - at);
        // rfind from position 0 can match only at the start, so this asks whether the trimmed line
        // begins with '#'. A '#' later on a line is kept.
        if (Trim(line).rfind('#', 0) != 0)
            out += line;
        else
            out += '\n';
        at = end;
    }
    return out;
}
} // namespace

// Works through the text one template at a time: "tip { color: #102030; }" gives template tip with
// color set to "#102030". Any syntax error returns E_FAIL and leaves the templates parsed earlier
// as they were.
HRESULT OruVidStyleSheet::Parse(const std::string& source) {
    const std::string text = WithoutComments(source);
    std::map<std::string, std::map<std::string, std::string>> templates;
    size_t at = 0;
    while (true) {
        const size_t open = text.find('{', at);
        if (open == std::string::npos) {
            if (!Trim(text.substr(at)).empty())
                return E_FAIL; // text after the last template
            break;
        }
        const std::string name = Trim(text.substr(at, open - at));
        const size_t close = text.find('}', open);
        if (!IsName(name) || close == std::string::npos)
            return E_FAIL;
        const std::string body = text.substr(open + 1, close - open - 1);
        // Templates do not nest. This also catches a forgotten '}': in "a { x:1; b { y:2; }" the
        // body of a would run on into b.
        if (body.find('{') != std::string::npos)
            return E_FAIL;
        // A template name used twice adds to the same map, and for a repeated key the later value
        // wins.
        std::map<std::string, std::string>& properties = templates[name];
        size_t p = 0;
        while (true) {
            const size_t end = body.find(';', p);
            if (end == std::string::npos) {
                if (!Trim(body.substr(p)).empty())
                    return E_FAIL; // a property without its ';'
                break;
            }
            const std::string item = body.substr(p, end - p);
            // Splits at the first colon, so a value may contain further colons. Only the key is
            // checked as a name; the value may be empty.
            const size_t colon = item.find(':');
            if (colon == std::string::npos)
                return E_FAIL;
            const std::string key = Trim(item.substr(0, colon));
            if (!IsName(key))
                return E_FAIL;
            properties[key] = Trim(item.substr(colon + 1));
            p = end + 1;
        }
        at = close + 1;
    }
    // Replaced only here, after the whole text has parsed.
    _templates = std::move(templates);
    return S_OK;
}

HRESULT OruVidStyleSheet::Load(const char* name) {
    std::string text, why;
    const std::string path = OruGetResourcePath(name);
    // An unresolved resource and a failed read give the same E_FAIL; the reason in why is dropped.
    if (path.empty() ||
        !OruRecordFile::ReadText(path.c_str(), static_cast<size_t>(MaxFileSize), text, why))
        return E_FAIL;
    return Parse(text);
}

std::string OruVidStyleSheet::Get(const std::string& name, const std::string& property) const {
    auto t = _templates.find(name);
    if (t == _templates.end())
        return std::string();
    auto p = t->second.find(property);
    return p == t->second.end() ? std::string() : p->second;
}

bool OruVidStyleSheet::GetColor(const std::string& name, const std::string& property, float& r,
                                float& g, float& b) const {
    const std::string value = Get(name, property);
    unsigned rgb = 0;
    // Accepts exactly '#' and six hex digits. "#FF8000" gives r 1, g 128/255 (about 0.5) and b 0;
    // on failure the outputs are not touched.
    if (value.size() != 7 || value[0] != '#' ||
        std::from_chars(value.data() + 1, value.data() + 7, rgb, 16).ptr != value.data() + 7)
        return false;
    r = ((rgb >> 16) & 0xFF) / 255.0f;
    g = ((rgb >> 8) & 0xFF) / 255.0f;
    b = (rgb & 0xFF) / 255.0f;
    return true;
}

bool OruVidStyleSheet::GetInt(const std::string& name, const std::string& property,
                              int& value) const {
    const std::string text = Get(name, property);
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, v);
    // The whole text must be the number: "-5" passes, while "12px" stops at 'p' and fails, as does
    // a value too large for int. The output is then left alone.
    if (text.empty() || error != std::errc() || at != end)
        return false;
    value = v;
    return true;
}

const OruVidStyleSheet* OruVidStyleSheet::Find(const char* name) {
    static std::mutex lock;
    // Never freed, and map nodes do not move when others are added, so a returned pointer stays
    // valid while sheets are only added.
    static auto* sheets = new std::map<std::string, OruVidStyleSheet>;
    if (!name || !*name)
        return nullptr;
    // Held during the load too, so two threads asking for the same new name cannot both load it.
    std::lock_guard<std::mutex> guard(lock);
    auto it = sheets->find(name);
    if (it != sheets->end())
        return &it->second;
    OruVidStyleSheet sheet;
    // Failures are not cached: the next call with this name tries the file again.
    if (sheet.Load(name) != S_OK)
        return nullptr;
    return &sheets->emplace(name, std::move(sheet)).first->second;
}
