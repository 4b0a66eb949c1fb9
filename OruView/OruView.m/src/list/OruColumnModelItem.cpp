/*
 * Builds one column's record, storing a nonzero visible value as 1 so that comparisons with 1
 * hold.
 */
#include "OruColumnModelItem.h"

OruColumnModelItem::OruColumnModelItem(const OruString& name, const OruUnicodeString& title,
                                       int width, int visible)
    : _name(name), _title(title), _width(width), _visible(visible ? 1 : 0) {}
