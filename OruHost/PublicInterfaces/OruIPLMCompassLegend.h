// A legend entry of the compass: a text, a colour, and a reaction to a click.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruUnicodeString.h"
#include "OruVar.h"

// Describes one legend entry through abstract calls that a concrete entry must all define. The
// numbers follow the declaration order, which sets the virtual table slots, so inserting or
// reordering methods breaks callers already built.
class ORUHOST_API OruIPLMCompassLegend : public OruBaseUnknown {
    ORU_DECLARE_INTERFACE(OruIPLMCompassLegend)
public:
    virtual OruUnicodeString GetLegendText() = 0;          // 1
    virtual OruUnicodeString GetLegendIconName() = 0;      // 2
    virtual int GetLegendStyle() = 0;                      // 3
    virtual float GetLegendMinimum() = 0;                  // 4
    virtual float GetLegendMaximum() = 0;                  // 5
    virtual int IsLegendShown() = 0;                       // 6
    virtual void SetLegendShown(int shown) = 0;            // 7
    // The array parameter is really a pointer: the compiler doesn't check the 3, so the caller
    // must supply room for three bytes.
    virtual void GetLegendColor(unsigned char rgb[3]) = 0; // 8
    virtual OruUnicodeString GetLegendTooltip() = 0;       // 9
    virtual int GetLegendCount() = 0;                      // 10
    virtual HRESULT OnLegendClick() = 0;                   // 11
};

using OruIPLMCompassLegend_var = OruVar<OruIPLMCompassLegend>;
