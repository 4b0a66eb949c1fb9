// The gallery's main window: the list of pages on the left, the viewer of the current page on
// the right. Choosing a page in the list closes the current one and builds it.
#pragma once

#include <QMainWindow>

class OruGalleryStage;
class OruQtViewerWindow;
class QListWidget;

class OruGalleryWindow : public QMainWindow {
public:
    OruGalleryWindow(OruGalleryStage& stage, int width, int height);

    // Selects the page in the list, which opens it; false for an unknown page.
    bool ShowPage(const std::string& name);
    OruQtViewerWindow* GetViewerWindow() const { return _viewer; }

private:
    void OpenRow(int row);

    OruGalleryStage& _stage;
    QListWidget* _list;
    OruQtViewerWindow* _viewer;
};
