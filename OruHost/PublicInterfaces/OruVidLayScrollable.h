// A scrollable layout: shows part of one scrolled widget. Positions are percentages (0..100)
// counted from the top and the left (0 shows the first line at the top, 100 the last at the
// bottom), and first steps (indexes of the first line or column shown); the program sets them
// silently, the user (UserScroll, from the backend) sends the scroll-action notification from the
// layout to itself. A quantization (units, 0 for none) makes the bars move by whole steps: the
// backend shows the first step × quantization and reports the user's first steps. The dimension
// is the visible part; the backend keeps it.
#pragma once

#include "OruBaseUnknown_WR.h"
#include "OruVidWidget.h"

class ORUHOST_API OruVidLayScrollable : public OruVidWidget {
    ORU_DECLARE_CLASS(OruVidLayScrollable)
public:
    OruVidLayScrollable(OruCommand* father, const char* name);

    // The shared notification "OruVidLayScrollableScrollActionNotification".
    static OruNotification* GetScrollActionNotification();

    void SetScrolledWidget(OruVidWidget* widget);
    OruVidWidget* GetScrolledWidget() const;
    // Clamped to 0..100.
    void SetScrollPercentage(float horizontal, float vertical);
    void GetScrollPercentage(float& horizontal, float& vertical) const;
    void SetFirstStep(int horizontal, int vertical);
    void GetFirstStep(int& horizontal, int& vertical) const;
    // Side of the vertical bar: 0 right, 1 left.
    void SetVerticalScrollbarSide(int side);
    int GetVerticalScrollbarSide() const { return _side; }

    // Negative values count as 0.
    void SetQuantization(float horizontal, float vertical);
    void GetQuantization(float& horizontal, float& vertical) const;

    // The user scrolled: new percentages (and first steps), then the notification.
    void UserScroll(float horizontal, float vertical);
    void UserScroll(float horizontal, float vertical, int firstHorizontal, int firstVertical);

protected:
    ~OruVidLayScrollable() override = default;

private:
    OruBaseUnknown_WR _scrolled;
    float _h = 0, _v = 0;
    int _firstH = 0, _firstV = 0;
    float _quantumH = 0, _quantumV = 0;
    int _side = 0;
};
