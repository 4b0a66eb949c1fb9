// What the dialog backend keeps for a dialog it shows: the Qt widget and how it follows the
// dialog's changes. The widget is deleted later, as its own signal may be running.
#pragma once

#include "OruDialogBackend.h"

#include <QPointer>
#include <QWidget>

class OruDialog;

class OruQtDialogWidget {
public:
    virtual ~OruQtDialogWidget() {
        if (_widget) {
            _widget->disconnect();
            _widget->hide();
            _widget->deleteLater();
        }
    }
    QWidget* GetWidget() const { return _widget; }
    virtual void Update(OruDialogBackend::Change change) = 0;

    // The screen point of a dialog's client origin, as the backend computes it.
    static QPoint ScreenOrigin(OruDialog* dialog);

protected:
    void SetWidget(QWidget* widget) { _widget = widget; }

private:
    QPointer<QWidget> _widget;
};
