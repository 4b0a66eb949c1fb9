/*
 * Keeps a QComboBox and an OruDlgCombo in step. User actions go to the dialog from the box's
 * signals and its popup overrides; Update places and shows the box, then Sync copies the dialog's
 * lines, selection, field and list state back into it. The box reaches the dialog through
 * _combo.As and does nothing when that gives null.
 */
#include "OruQtComboPopup.h"
#include "OruBaseUnknown_WR.h"
#include "OruDlgCombo.h"
#include "OruQtStrings.h"

#include <QComboBox>
#include <QLineEdit>

class OruQtComboPopup::Box : public QComboBox {
public:
    explicit Box(OruDlgCombo* combo) : _combo(combo) {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setObjectName(QString::fromUtf8(combo->GetName().c_str()));
        setEditable(combo->IsEditable());
        // Qt counts entries from 0 and the dialog from 1, so picking the third entry, index 2,
        // calls SelectLine(3). The signal comes from user choices only, so Sync's setCurrentIndex
        // does not echo back.
        connect(this, QOverload<int>::of(&QComboBox::activated), [this](int index) {
            if (auto* c = _combo.As<OruDlgCombo>())
                c->SelectLine(index + 1);
        });
        if (lineEdit())
            connect(lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
                if (auto* c = _combo.As<OruDlgCombo>())
                    c->TypeText(OruQtStrings::FromQString(text));
            });
    }

    // Shows the dialog's lines, field and list state.
    void Sync() {
        auto* combo = _combo.As<OruDlgCombo>();
        if (!combo)
            return;
        _syncing = true;
        QStringList lines;
        for (auto& line : combo->GetLines())
            lines << OruQtStrings::ToQString(line);
        if (lines != Items()) {
            clear();
            addItems(lines);
        }
        // A selected line of 0 becomes -1, Qt's index for no entry. This precedes the field text
        // because setCurrentIndex rewrites an editable box's line edit, and the dialog's field
        // must win.
        setCurrentIndex(combo->GetSelectedLine() - 1);
        if (lineEdit() && lineEdit()->text() != OruQtStrings::ToQString(combo->GetField()))
            lineEdit()->setText(OruQtStrings::ToQString(combo->GetField()));
        if (combo->IsDroppedDown() && isVisible())
            QComboBox::showPopup();
        else if (!combo->IsDroppedDown())
            QComboBox::hidePopup();
        _syncing = false;
    }

    void showPopup() override {
        QComboBox::showPopup();
        if (auto* c = _combo.As<OruDlgCombo>(); c && !_syncing)
            c->DropDown();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        if (auto* c = _combo.As<OruDlgCombo>(); c && !_syncing)
            c->CloseUp();
    }

private:
    QStringList Items() const {
        QStringList items;
        for (int i = 0; i < count(); ++i)
            items << itemText(i);
        return items;
    }

    OruBaseUnknown_WR _combo;
    // Set while Sync applies the dialog's state, so that list openings and closings it causes are
    // not reported as DropDown or CloseUp.
    bool _syncing = false;
};

OruQtComboPopup::OruQtComboPopup(OruDlgCombo* combo) : _combo(combo) { SetWidget(new Box(combo)); }

void OruQtComboPopup::Update(OruDialogBackend::Change change) {
    auto* box = static_cast<Box*>(GetWidget());
    if (!box)
        return;
    if (change == OruDialogBackend::Visibility || change == OruDialogBackend::Geometry) {
        int x = 0, y = 0, width = 0, height = 0;
        _combo->GetRectDimensions(x, y, width, height);
        QPoint origin = ScreenOrigin(_combo);
        box->setGeometry(origin.x(), origin.y(), std::max(width, 60), std::max(height, 20));
        if (_combo->IsVisible() && !box->isVisible()) {
            box->show();
            box->activateWindow();
        }
    }
    if (change == OruDialogBackend::Sensitivity)
        box->setEnabled(_combo->IsSensitive());
    // Comes after show, since Sync opens the list only on a visible box.
    box->Sync();
}
