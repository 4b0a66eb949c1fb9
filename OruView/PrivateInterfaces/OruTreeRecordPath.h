// Record ids of tree nodes made of the path of names from the top of the root path down to the
// node, joined with "/": Top/Assembly/Bolt#2 is the third child named Bolt of Assembly. A node's
// name is the recorder's id of the object with its label as the default, "NULL" when empty; "#n"
// counts the earlier siblings of the same name.
#pragma once

#include "OruITreeViewModel.h"
#include "OruPathElement.h"
#include "OruUnicodeString.h"
#include "OruViewExport.h"

class ORUVIEW_API OruTreeRecordPath {
public:
    // The id of path; empty without a model or a path.
    static OruUnicodeString ToString(OruITreeViewModel* model, OruPathElement* path);
    // The path (a new one, one reference for the caller) that id names below rootPath; null
    // without a model or root path, when id does not start with the root path's names, or as
    // soon as a name matches no child.
    static OruPathElement* FromString(OruITreeViewModel* model, OruPathElement* rootPath,
                                      const OruUnicodeString& id);
    // The name of node.
    static OruUnicodeString NameOf(OruITreeViewModel* model, OruBaseUnknown* node);

private:
    // The name of child among parent's children with its "#n" when earlier siblings share it.
    static OruUnicodeString IndexedName(OruITreeViewModel* model, OruBaseUnknown* parent,
                                        OruBaseUnknown* child);
    // The child of node that part names, or null.
    static OruBaseUnknown_var FindChild(OruITreeViewModel* model, OruBaseUnknown* node,
                                        const OruUnicodeString& part);
};
