// What a control's tooltip shows, asked by the toolkit's tooltip frame when it is launched on the
// control. It holds one content at a time: an object whose short tooltip is shown (its
// OruIAfrViewTooltipModel text), or a long tooltip (type 2) made of a long help text and an
// image, styled by a template of a style sheet. Offsets are pixels from the pointer; a delay
// below 0 keeps the tooltip up until it is stopped or clicked away.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruHostExport.h"
#include "OruMathPoint2Df.h"
#include "OruString.h"
#include "OruUnicodeString.h"

class ORUHOST_API OruVidTooltipProvider {
public:
    enum Type { Short = 1, Long = 2 };
    // Wrap policies: 0 never wraps, 1 wraps at the threshold.
    enum WrapPolicy { NoWrap = 0, WrapAtThreshold = 1 };
    static constexpr int DefaultDelay = 5000;
    static constexpr float DefaultOffsetX = 12, DefaultOffsetY = 18;

    // Asks for the short tooltip of the object (weakly held); the other settings go back to
    // their defaults.
    void SetIntrospectableObject(OruBaseUnknown* object);
    OruBaseUnknown* GetIntrospectableObject() const { return _object.Get(); }

    void SetStyleSheet(const OruString& name) { _styleSheet = name; }
    const OruString& GetStyleSheet() const { return _styleSheet; }
    void SetLongTooltipTemplate(const OruString& name) { _template = name; }
    const OruString& GetLongTooltipTemplate() const { return _template; }
    void SetLongHelp(const OruUnicodeString& text) { _longHelp = text; }
    const OruUnicodeString& GetLongHelp() const { return _longHelp; }
    void SetImage(const OruUnicodeString& path) { _image = path; }
    const OruUnicodeString& GetImage() const { return _image; }
    void SetImageSize(const OruMathPoint2Df& size) { _imageSize = size; }
    const OruMathPoint2Df& GetImageSize() const { return _imageSize; }
    // Pixels; 0 or below: no threshold.
    void SetWrapThreshold(int pixels) { _wrapThreshold = pixels; }
    int GetWrapThreshold() const { return _wrapThreshold; }
    void SetTooltipType(int type) { _type = type; }
    int GetTooltipType() const { return _type; }
    void SetWrapPolicy(int policy) { _wrapPolicy = policy; }
    int GetWrapPolicy() const { return _wrapPolicy; }
    void SetOffset(const OruMathPoint2Df& offset) { _offset = offset; }
    const OruMathPoint2Df& GetOffset() const { return _offset; }
    // Milliseconds before the tooltip hides by itself; below 0, never.
    void SetDelay(int milliseconds) { _delay = milliseconds; }
    int GetDelay() const { return _delay; }
    // The tooltip model's level ("Info", "Warning", ...): shown in the long tooltip's title.
    void SetLevel(const OruUnicodeString& level) { _level = level; }
    const OruUnicodeString& GetLevel() const { return _level; }

    // The text shown: the long help for a long tooltip, else the object's tooltip text (empty
    // without an object answering OruIAfrViewTooltipModel).
    OruUnicodeString GetText() const;
    // The width text wraps at in pixels, 0 for none.
    int GetWrapWidth() const;

private:
    OruBaseUnknown_WR _object;
    OruString _styleSheet, _template;
    OruUnicodeString _longHelp, _image, _level;
    OruMathPoint2Df _imageSize{0, 0};
    int _wrapThreshold = 0;
    int _type = Short;
    int _wrapPolicy = NoWrap;
    OruMathPoint2Df _offset{DefaultOffsetX, DefaultOffsetY};
    int _delay = DefaultDelay;
};
