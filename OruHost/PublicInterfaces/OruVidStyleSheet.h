// A style sheet of the widget toolkit's style processor: named templates, each a set of
// properties, in a text of the form
//
//     # a comment line
//     TemplateName {
//         background: #FFF8DC;
//         padding: 8;
//     }
//
// Names are letters, digits, '_', '-' and '.'; values run to the ';' and are trimmed. A sheet is
// found by name in the resources folder (OruGetResourceDirectory) unless the name is an absolute
// path. Find keeps each sheet it loaded for the life of the process.
#pragma once

#include "OruHostExport.h"
#include "OruResult.h"

#include <map>
#include <string>

class ORUHOST_API OruVidStyleSheet {
public:
    // Larger files are refused.
    static constexpr long MaxFileSize = 64 * 1024;

    // Reads the sheet; E_FAIL (and the sheet left as it was) for a missing, oversized or
    // malformed file.
    HRESULT Load(const char* name);
    // E_FAIL (and the sheet left as it was) for a malformed text: a property outside a template,
    // a name missing or badly formed, a template not closed, a property without ':' or ';'.
    HRESULT Parse(const std::string& text);

    bool HasTemplate(const std::string& name) const { return _templates.count(name) != 0; }
    int GetTemplateCount() const { return static_cast<int>(_templates.size()); }
    // The value of a template's property, empty when either is absent.
    std::string Get(const std::string& name, const std::string& property) const;
    // "#RRGGBB" as channels 0..1; false (outputs unchanged) otherwise.
    bool GetColor(const std::string& name, const std::string& property, float& r, float& g,
                  float& b) const;
    // A decimal integer; false (output unchanged) otherwise.
    bool GetInt(const std::string& name, const std::string& property, int& value) const;

    // The sheet of that name, loaded on first use and kept; null when it cannot be loaded (tried
    // again on the next call).
    static const OruVidStyleSheet* Find(const char* name);

private:
    std::map<std::string, std::map<std::string, std::string>> _templates;
};
