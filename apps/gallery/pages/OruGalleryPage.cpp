/*
 * Keeps the gallery's pages in one sorted list, which page source files fill during static
 * initialisation and which is then read in order or searched by name.
 */
#include "OruGalleryPage.h"

#include <algorithm>

namespace {
// The list is built on first use, so a page registered by another source file's static initialiser
// finds it ready whatever the initialisation order.
std::vector<OruGalleryPage>& Registry() {
    static std::vector<OruGalleryPage> pages;
    return pages;
}
} // namespace

bool OruRegisterGalleryPage(OruGalleryPage page) {
    auto& pages = Registry();
    pages.push_back(std::move(page));
    std::stable_sort(
        pages.begin(), pages.end(), [](const OruGalleryPage& a, const OruGalleryPage& b) {
            return a.order != b.order ? a.order < b.order : std::string(a.name) < b.name;
        });
    return true;
}

// Registering another page may move the elements, so references and pointers into the list hold
// only until then.
const std::vector<OruGalleryPage>& OruGalleryPages() { return Registry(); }

const OruGalleryPage* OruFindGalleryPage(const std::string& name) {
    for (const auto& p : Registry())
        if (name == p.name)
            return &p;
    return nullptr;
}
