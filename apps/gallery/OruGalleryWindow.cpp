/*
 * Lays out the page list beside the viewer and opens a page when the list's current row changes.
 * ShowPage() only moves that row; the signal then leads to OpenRow(), which closes the stage's
 * page before opening the next. Rows follow the order of OruGalleryPages(), so a row number is
 * also an index into it.
 */
#include "OruGalleryWindow.h"
#include "OruGalleryStage.h"
#include "OruQtViewerWindow.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <cstdio>

OruGalleryWindow::OruGalleryWindow(OruGalleryStage& stage, int width, int height) : _stage(stage) {
    setWindowTitle("OruView gallery");
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _list = new QListWidget(central);
    _list->setObjectName("pages");
    _list->setFixedWidth(200);
    for (const OruGalleryPage& page : OruGalleryPages()) {
        auto* item = new QListWidgetItem(QString::fromUtf8(page.title), _list);
        item->setData(Qt::UserRole, QString::fromUtf8(page.name));
    }
    _viewer = new OruQtViewerWindow(stage.GetViewer(), central);
    _viewer->setObjectName("viewer");
    _viewer->setMinimumSize(64, 64);
    _viewer->resize(width, height);
    layout->addWidget(_list);
    layout->addWidget(_viewer, 1);
    setCentralWidget(central);
    resize(width + _list->width(), height);
    // Connected last, because OpenRow() uses _viewer.
    connect(_list, &QListWidget::currentRowChanged, [this](int row) { OpenRow(row); });
}

bool OruGalleryWindow::ShowPage(const std::string& name) {
    for (int row = 0; row < _list->count(); ++row)
        if (_list->item(row)->data(Qt::UserRole).toString().toStdString() == name) {
            // The signal fires only on a change, so naming the current page returns true without
            // reopening it.
            _list->setCurrentRow(row);
            return true;
        }
    return false;
}

void OruGalleryWindow::OpenRow(int row) {
    const auto& pages = OruGalleryPages();
    // Qt reports row -1 when no row is current.
    if (row < 0 || row >= static_cast<int>(pages.size()))
        return;
    for (const std::string& left : _stage.Close())
        std::fprintf(stderr, "oruview-gallery: the page left %s alive\n", left.c_str());
    _stage.Open(pages[static_cast<size_t>(row)]);
    _viewer->setFocus();
    _viewer->update();
}
