// One shown toolkit window and the Qt widgets built for its widget tree, by toolkit widget.
#pragma once

#include "OruVidBackend.h"

#include <QPointer>
#include <QWidget>
#include <map>

class OruVidFraWindow;
class OruVidGrid;
class OruVidWidget;
class QLayout;
class QScrollArea;

class OruQtVidWindow {
public:
    explicit OruQtVidWindow(OruVidFraWindow* window);
    ~OruQtVidWindow();
    OruQtVidWindow(const OruQtVidWindow&) = delete;
    OruQtVidWindow& operator=(const OruQtVidWindow&) = delete;

    QWidget* GetWindow() const { return _window; }
    QWidget* Find(const OruVidWidget* widget) const;
    // A change of one of its widgets (the window included).
    void Update(OruVidWidget* widget, OruVidBackend::Change change);
    void Forget(const OruVidWidget* widget) { _widgets.erase(widget); }

private:
    class Frame;
    QWidget* Build(OruVidWidget* widget, QWidget* parent);
    void BuildContent();
    void BuildChildren(OruVidWidget* widget, QWidget* container);
    void Place(OruVidWidget* widget);
    // The grid's cells, built again from its children.
    void FillGrid(OruVidGrid* grid, QWidget* qt);
    static void SetScrolled(QScrollArea* area, QWidget* scrolled);
    // Deletes the layout's items and their widgets, and forgets the toolkit widgets whose Qt
    // widgets are gone.
    void Empty(QLayout* layout);

    OruVidFraWindow* _fra;
    QPointer<QWidget> _window;
    QPointer<QWidget> _content;
    std::map<const OruVidWidget*, QPointer<QWidget>> _widgets;
};
