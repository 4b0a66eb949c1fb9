/*
 * Turns the dialogs' change notices into Qt widgets on screen. A dialog's widget is made by
 * MakeWidget on the first Visibility notice that finds it visible, follows later notices through
 * Update, and goes when the dialog is hidden or destroyed. Cursor changes bypass this and go to
 * the viewer window. Tooltips are separate labels kept by id, and notifications are modal boxes.
 * GetScreenOrigin supplies the positions that popups and tooltips are placed by.
 */
#include "OruQtDialogBackend.h"
#include "OruDlgCombo.h"
#include "OruDlgContextualMenu.h"
#include "OruDlgEditor.h"
#include "OruDlgNotify.h"
#include "OruEnvironment.h"
#include "OruQtComboPopup.h"
#include "OruQtEditorPopup.h"
#include "OruQtFrameWindow.h"
#include "OruQtInput.h"
#include "OruQtMenuPopup.h"
#include "OruQtStrings.h"
#include "OruQtViewerWindow.h"
#include "OruViewer.h"
#include "OruVizViewer.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

struct OruQtDialogBackend::Impl {
    // Keyed by dialog address. The popups keep raw dialog pointers, so an entry must not outlive
    // its dialog.
    std::map<const OruDialog*, std::unique_ptr<OruQtDialogWidget>> shown;
    std::map<unsigned, std::unique_ptr<QLabel>> tooltips;
    // The tooltip hidden last, still on screen until the loop runs: shown again at once (every
    // pointer move shows the tooltip anew), it only moves. A window hidden and another shown
    // under the pointer would each be reported as the pointer entering the viewer, a move that
    // shows the tooltip again, and so on.
    std::unique_ptr<QLabel> spare;
};

namespace {
// Null means the dialog has no Qt widget of its own here; DialogChanged then stores nothing and
// tries again at its next Visibility notice.
std::unique_ptr<OruQtDialogWidget> MakeWidget(OruDialog* dialog) {
    if (auto* menu = dynamic_cast<OruDlgContextualMenu*>(dialog))
        return std::make_unique<OruQtMenuPopup>(menu);
    if (auto* editor = dynamic_cast<OruDlgEditor*>(dialog))
        return std::make_unique<OruQtEditorPopup>(editor);
    if (auto* combo = dynamic_cast<OruDlgCombo*>(dialog))
        return std::make_unique<OruQtComboPopup>(combo);
    if (OruQtFrameWindow::IsWindowDialog(dialog))
        return std::make_unique<OruQtFrameWindow>(dialog);
    return nullptr;
}

// Where a tooltip over a dialog shows: below right of the pointer in the dialog's viewer window.
QPoint TooltipPoint(OruDialog* over) {
    // With the pointer at (100, 50) in the window, the tooltip goes to (112, 68), clear of the
    // pointer. Without a pointer position it falls back to the window's corner, and without a
    // window to the dialog's origin, both moved by 8 pixels.
    if (OruQtViewerWindow* window = OruQtViewerWindow::FindForDialog(over)) {
        int x = 0, y = 0;
        if (!window->GetViewer() || window->GetViewer()->GetMousePosition(x, y) != S_OK)
            return window->mapToGlobal(QPoint(8, 8));
        return window->mapToGlobal(QPoint(x + 12, y + 18));
    }
    return OruQtDialogWidget::ScreenOrigin(over) + QPoint(8, 8);
}
} // namespace

// Gives (0, 0) for a null dialog.
QPoint OruQtDialogWidget::ScreenOrigin(OruDialog* dialog) {
    int x = 0, y = 0;
    if (dialog)
        dialog->GetScreenOrigin(x, y);
    return QPoint(x, y);
}

OruQtDialogBackend::OruQtDialogBackend() : _impl(new Impl) {}

OruQtDialogBackend::~OruQtDialogBackend() {
    Uninstall();
    delete _impl;
}

void OruQtDialogBackend::Install() { OruDialogBackend::Install(this); }

void OruQtDialogBackend::Uninstall() {
    // Another backend installed since then stays in place.
    if (OruDialogBackend::Get() == this)
        OruDialogBackend::Install(nullptr);
    // Deleting the widget clears the QPointer in its OruQtDialogWidget, so the destructors run by
    // the clear below find nothing left to hide or delete.
    for (auto& shown : _impl->shown)
        delete shown.second->GetWidget(); // now: there may be no loop left to delete it later
    _impl->shown.clear();
    _impl->tooltips.clear();
    _impl->spare.reset();
}

QWidget* OruQtDialogBackend::GetWidget(const OruDialog* dialog) const {
    auto it = _impl->shown.find(dialog);
    return it == _impl->shown.end() ? nullptr : it->second->GetWidget();
}

QLabel* OruQtDialogBackend::GetTooltipLabel(unsigned id) const {
    auto it = _impl->tooltips.find(id);
    return it == _impl->tooltips.end() ? nullptr : it->second.get();
}

bool OruQtDialogBackend::IsBlockingAllowed() {
    QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal" &&
           !OruGetEnv("ORU_NO_BLOCKING_DIALOGS");
}

void OruQtDialogBackend::DialogChanged(OruDialog* dialog, Change change) {
    if (!dialog)
        return;
    if (change == Cursor) {
        if (OruQtViewerWindow* window = OruQtViewerWindow::FindForDialog(dialog))
            window->ShowPointerShape(dialog->GetCursor());
        return;
    }
    auto it = _impl->shown.find(dialog);
    // Hiding drops the entry, so showing the dialog again builds a new widget rather than reusing
    // the old one.
    if (change == Visibility && !dialog->IsVisible()) {
        if (it != _impl->shown.end())
            _impl->shown.erase(it); // hides and deletes the widget
        return;
    }
    // Only a Visibility notice creates a widget. Geometry or content notices for a dialog not on
    // screen are dropped, as Update reads the current state when the dialog shows.
    if (it == _impl->shown.end()) {
        if (change != Visibility)
            return;
        std::unique_ptr<OruQtDialogWidget> widget = MakeWidget(dialog);
        if (!widget)
            return;
        it = _impl->shown.emplace(dialog, std::move(widget)).first;
    }
    it->second->Update(change);
}

void OruQtDialogBackend::DialogDestroyed(OruDialog* dialog) { _impl->shown.erase(dialog); }

void OruQtDialogBackend::ShowTooltip(unsigned id, OruDialog* over, const OruUnicodeString& text) {
    const QString shownText = OruQtStrings::ToQString(text);
    // Moving the label out leaves spare null, so the timer HideTooltip started no longer matches
    // and leaves the label alone. With another text, the old label stays until that timer runs and
    // a new one is made.
    if (_impl->spare && _impl->spare->text() == shownText) {
        _impl->spare->move(TooltipPoint(over));
        _impl->tooltips[id] = std::move(_impl->spare);
        return;
    }
    auto label =
        std::make_unique<QLabel>(shownText, nullptr, Qt::ToolTip | Qt::WindowTransparentForInput);
    label->setObjectName("OruTooltip");
    label->setForegroundRole(QPalette::ToolTipText);
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(3);
    label->adjustSize();
    label->move(TooltipPoint(over));
    label->show();
    // A label still held under this id is deleted here, after the new one is already on screen.
    _impl->tooltips[id] = std::move(label);
}

void OruQtDialogBackend::HideTooltip(unsigned id) {
    auto it = _impl->tooltips.find(id);
    if (it == _impl->tooltips.end())
        return;
    // Deletes any earlier spare at once, so at most one hidden label lingers.
    _impl->spare = std::move(it->second);
    _impl->tooltips.erase(it);
    QPointer<QLabel> spare(_impl->spare.get());
    // The label is the timer's context, so Qt drops the call if the label is deleted first.
    // Uninstall deletes the labels, which keeps the captured this from being used after the
    // backend is gone.
    QTimer::singleShot(0, spare, [this, spare] {
        if (spare && _impl->spare.get() == spare)
            _impl->spare.reset();
    });
}

// Returns 1 whether or not a box was shown, so callers cannot tell the two apart. exec runs its
// own event loop until the user closes the box.
int OruQtDialogBackend::RunNotification(OruDlgNotify* dialog) {
    if (!dialog || !IsBlockingAllowed())
        return 1;
    QMessageBox::Icon icon = dialog->GetKind() == OruDlgNotify::Error ? QMessageBox::Critical
                             : dialog->GetKind() == OruDlgNotify::Warning
                                 ? QMessageBox::Warning
                                 : QMessageBox::Information;
    QMessageBox box(icon, OruQtStrings::ToQString(dialog->GetTitle()),
                    OruQtStrings::ToQString(dialog->GetMessage()), QMessageBox::Ok);
    box.exec();
    return 1;
}

bool OruQtDialogBackend::GetScreenOrigin(OruDialog* dialog, int& x, int& y) {
    QWidget* widget = nullptr;
    if (OruQtViewerWindow* window = OruQtViewerWindow::FindForDialog(dialog))
        widget = window;
    else if (auto* viewer = dynamic_cast<OruViewer*>(dialog))
        widget = OruQtViewerWindow::FindForViewer(viewer->GetVizViewer());
    // Only window dialogs are located by their own widget. The combo and editor popups place
    // themselves from this result, so answering with their current position would keep them from
    // following their cell.
    if (!widget && OruQtFrameWindow::IsWindowDialog(dialog))
        widget = GetWidget(dialog);
    if (widget) {
        QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        x = origin.x();
        y = origin.y();
        return true;
    }
    // Otherwise the origin is the father's plus the dialog's offset: a father at (200, 100) and a
    // rectangle at (10, 30) give (210, 130). With no father the result is false and x and y are
    // left as they were.
    OruDialog* father = dialog ? dialog->GetDialogFather() : nullptr;
    if (!father)
        return false;
    int fx = 0, fy = 0, w = 0, h = 0;
    father->GetScreenOrigin(fx, fy);
    dialog->GetRectDimensions(x, y, w, h);
    x += fx;
    y += fy;
    return true;
}
