/*
 * Mirrors one toolkit window as a tree of Qt widgets and keeps the two in step. The constructor
 * makes the Qt window, and Build then walks the toolkit widgets recursively, entering each Qt
 * widget in _widgets. Later changes arrive in Update, which looks the widget up there and either
 * refreshes it through the Show helpers or rebuilds its content. User input goes the other way,
 * through handlers that hold weak references, because the Qt widgets can outlive the toolkit's.
 * Positions and dimensions are multiplied by the density on the way to Qt and divided by it on the
 * way back.
 */
#include "OruQtVidWindow.h"
#include "OruBaseUnknown_WR.h"
#include "OruQtInput.h"
#include "OruQtStrings.h"
#include "OruQtViewerWindow.h"
#include "OruVidButton.h"
#include "OruVidCheckBox.h"
#include "OruVidCtl.h"
#include "OruVidFraWindow.h"
#include "OruVidGrid.h"
#include "OruVidLayScrollable.h"
#include "OruVidModelWidget.h"
#include "OruVidSelectableRect.h"
#include "OruVidSquare.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <functional>

namespace {
// The clicked signals carry no event to take the modifiers from, so the current keyboard state is
// asked.
int UserModifiers() { return OruQtInput::Modifiers(QGuiApplication::keyboardModifiers()); }

// A label that reacts to clicks, which QLabel has no signal for. It acts on the press, not the
// release, and only for the left button. The base handler is not called, so the press does not
// travel on to the parent widget.
class ClickLabel : public QLabel {
public:
    explicit ClickLabel(std::function<void(int)> click) : _click(std::move(click)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            _click(OruQtInput::Modifiers(event->modifiers()));
    }

private:
    std::function<void(int)> _click;
};

// The standard buttons by code; other codes get a plain label.
const char* ButtonText(int code) {
    switch (code) {
    case 0x01:
        return "OK";
    case 0x02:
        return "Cancel";
    case 0x04:
        return "Apply";
    case 0x08:
        return "Yes";
    case 0x10:
        return "No";
    case OruVidFraWindow::CloseButton:
        return "Close";
    default:
        return "Button";
    }
}

// Qt pixels per toolkit unit: at a density of 1.5, a width of 100 takes 150 pixels.
float Density(const OruVidWidget* widget) { return widget->GetDensity(); }

// The palette alone is not enough: a plain QWidget paints its Window colour only with
// autoFillBackground on.
void Fill(QWidget* qt, const QColor& color) {
    QPalette palette = qt->palette();
    palette.setColor(QPalette::Window, color);
    qt->setPalette(palette);
    qt->setAutoFillBackground(true);
}

// The toolkit's scroll on the bars, 0 at the top and left: a quantized direction shows its first
// step, the other its percentage; also once the bars' ranges are known, after a layout.
void ShowScroll(const OruVidLayScrollable* scroll, QScrollArea* area) {
    float h = 0, v = 0, qh = 0, qv = 0;
    int firstH = 0, firstV = 0;
    scroll->GetScrollPercentage(h, v);
    scroll->GetQuantization(qh, qv);
    scroll->GetFirstStep(firstH, firstV);
    const float d = scroll->GetDensity();
    struct Axis {
        QScrollBar* bar;
        float percentage, quantum;
        int first;
    };
    for (const Axis& a : {Axis{area->horizontalScrollBar(), h, qh, firstH},
                          Axis{area->verticalScrollBar(), v, qv, firstV}}) {
        // Without the blocker, setValue would emit valueChanged and UserScrolled would report the
        // program's scroll as the user's.
        QSignalBlocker block(a.bar);
        if (a.quantum > 0) {
            // At least 1, since a small quantum such as 0.5 at density 1 would be cut to 0 and the
            // bar's arrows would not move it.
            a.bar->setSingleStep(std::max(1, static_cast<int>(a.quantum * d)));
            // Step 3 with a quantum of 20 at density 1.5 puts the bar at 90.
            a.bar->setValue(static_cast<int>(a.first * a.quantum * d));
        } else {
            // On a range of 0 to 300, 50 percent gives 150; the 0.5 rounds to the nearest pixel.
            // An empty range gives the minimum.
            a.bar->setValue(
                a.bar->minimum() +
                static_cast<int>((a.bar->maximum() - a.bar->minimum()) * a.percentage / 100.0f +
                                 0.5f));
        }
    }
}

// The user's scroll: percentages of the bars' ranges and, in a quantized direction, the first
// step shown (the bar snaps to it).
void UserScrolled(OruVidLayScrollable* scroll, QScrollArea* area) {
    float qh = 0, qv = 0;
    scroll->GetQuantization(qh, qv);
    const float d = scroll->GetDensity();
    // Rounds to the nearest step and moves the bar there. With a quantum of 20 at density 1.5 a
    // step is 30 pixels: a bar at 50 gives step 2 and snaps to 60, one at 40 gives step 1 and
    // snaps to 30. The blocker keeps the snap from coming back as another user scroll. An
    // unquantized direction reports step 0 and stays where it is.
    auto first = [d](QScrollBar* bar, float quantum) {
        if (quantum <= 0)
            return 0;
        const int step = static_cast<int>(bar->value() / (quantum * d) + 0.5f);
        QSignalBlocker block(bar);
        bar->setValue(static_cast<int>(step * quantum * d));
        return step;
    };
    auto percent = [](QScrollBar* bar) {
        int range = bar->maximum() - bar->minimum();
        return range > 0 ? 100.0f * (bar->value() - bar->minimum()) / range : 0.0f;
    };
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    // Before the percentages, which must describe the snapped bars: in the case above, on a range
    // of 300, the toolkit is told 20 percent for 60, not 16.7 for 50.
    const int firstH = first(h, qh), firstV = first(v, qv);
    scroll->UserScroll(percent(h), percent(v), firstH, firstV);
}

// Tells the toolkit's layout the size of its visible part.
class ViewportSize : public QObject {
public:
    ViewportSize(OruVidLayScrollable* scroll, QObject* parent) : QObject(parent), _scroll(scroll) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Null once the toolkit widget is gone; the resize then passes without a report.
        auto* scroll = _scroll.As<OruVidLayScrollable>();
        if (scroll && event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            const float d = scroll->GetDensity();
            // From pixels back to toolkit units: a viewport 300 wide at density 1.5 is reported as
            // 200.
            scroll->SetDimension(size.width() / d, size.height() / d);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    OruBaseUnknown_WR _scroll;
};

// The vertical bar on the side the toolkit asks (1: the left).
void ShowBarSide(const OruVidLayScrollable* scroll, QScrollArea* area) {
    // A scroll area laid out right to left has its vertical bar on the left. The direction would
    // be inherited by the content too, so SetScrolled sets it back there.
    area->setLayoutDirection(scroll->GetVerticalScrollbarSide() == 1 ? Qt::RightToLeft
                                                                     : Qt::LeftToRight);
}

// The least size: the toolkit's minimum dimension, never below what the Qt widget needs.
void ShowMinimum(const OruVidWidget* widget, QWidget* qt) {
    float w = 0, h = 0;
    widget->GetMinimumDimension(w, h);
    float d = Density(widget);
    // A model widget may shrink below Qt's hint. For the others, expandedTo turns the invalid hint
    // of -1 by -1, which a plain QWidget without a layout gives, into 0 by 0. Example: a minimum
    // of 50 at density 1.5 is 75 pixels and wins over a hint of 60.
    const QSize least = dynamic_cast<const OruVidModelWidget*>(widget)
                            ? QSize(0, 0)
                            : qt->minimumSizeHint().expandedTo(QSize(0, 0));
    qt->setMinimumSize(std::max(static_cast<int>(w * d), least.width()),
                       std::max(static_cast<int>(h * d), least.height()));
}

void ShowCommon(const OruVidWidget* widget, QWidget* qt) {
    qt->setObjectName(QString::fromUtf8(widget->GetName().c_str()));
    qt->setToolTip(OruQtStrings::ToQString(widget->GetTooltip()));
    qt->setEnabled(widget->GetSensitivity() != 0);
    ShowMinimum(widget, qt);
    qt->setVisible(widget->GetVisibility() != 0);
}

// Applies the part of the state that differs by widget type. The static casts here and in ShowText
// rely on Build having made exactly that Qt class for the toolkit type, so a type changed in one
// place must be changed in all three.
void ShowState(OruVidWidget* widget, QWidget* qt) {
    qt->setEnabled(widget->GetSensitivity() != 0);
    if (auto* box = dynamic_cast<OruVidCheckBox*>(widget)) {
        QSignalBlocker block(qt);
        static_cast<QCheckBox*>(qt)->setChecked(box->GetChecked() != 0);
    } else if (auto* square = dynamic_cast<OruVidSquare*>(widget)) {
        float r = 0, g = 0, b = 0, a = 0;
        square->GetColor(r, g, b, a);
        Fill(qt, QColor::fromRgbF(r, g, b, a));
        // The program colours a selected row; the frame shows it whatever the colour.
        if (auto* rect = dynamic_cast<OruVidSelectableRect*>(widget))
            static_cast<QLabel*>(qt)->setFrameStyle(
                rect->GetSelected() ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    } else if (auto* scroll = dynamic_cast<OruVidLayScrollable*>(widget)) {
        ShowScroll(scroll, static_cast<QScrollArea*>(qt));
    }
}

void ShowText(OruVidWidget* widget, QWidget* qt) {
    qt->setToolTip(OruQtStrings::ToQString(widget->GetTooltip()));
    if (auto* box = dynamic_cast<OruVidCheckBox*>(widget))
        static_cast<QCheckBox*>(qt)->setText(OruQtStrings::ToQString(box->GetLabel()));
    else if (auto* button = dynamic_cast<OruVidButton*>(widget)) {
        auto* push = static_cast<QPushButton*>(qt);
        push->setText(OruQtStrings::ToQString(button->GetLabel()));
        QFont font = push->font();
        font.setBold(button->GetBold() != 0);
        push->setFont(font);
    } else if (auto* rect = dynamic_cast<OruVidSelectableRect*>(widget)) {
        auto* label = static_cast<QLabel*>(qt);
        label->setText(OruQtStrings::ToQString(rect->GetLabel()));
        int a = rect->GetAlignment();
        // Any alignment other than Centered or Far is shown at the left.
        label->setAlignment((a == OruVidSelectableRect::Centered ? Qt::AlignHCenter
                             : a == OruVidSelectableRect::Far    ? Qt::AlignRight
                                                                 : Qt::AlignLeft) |
                            Qt::AlignVCenter);
    }
}
} // namespace

// The top-level Qt window, which turns keys and the close box into calls on the toolkit window.
// Its reference is weak because deletion is deferred and events may still arrive after the toolkit
// window has gone.
class OruQtVidWindow::Frame : public QWidget {
public:
    explicit Frame(OruVidFraWindow* window) : _window(window) {}

protected:
    // Escape presses the escape button, Return the default one; a window without them closes.
    void keyPressEvent(QKeyEvent* event) override {
        auto* w = _window.As<OruVidFraWindow>();
        const bool escape = event->key() == Qt::Key_Escape;
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!w || (!escape && !enter)) {
            QWidget::keyPressEvent(event);
            return;
        }
        const int code = escape ? w->GetEscapeButton() : w->GetDefaultButton();
        // Code 0 means no such button, and a code counts only if the window has that button. With
        // OK and Cancel (0x03), an escape button of 0x02 is pressed, while 0x10 is not there and
        // Escape goes to the close box. Return without a usable default button does nothing.
        if (code && (w->GetButtons() & code) == code)
            w->PressButton(code);
        else if (escape)
            w->CloseBox();
    }
    // The window stays open unless the toolkit hides it in answer to CloseBox; that change reaches
    // OruQtVidBackend, which drops the window.
    void closeEvent(QCloseEvent* event) override {
        event->ignore(); // the program answers the close box
        if (auto* w = _window.As<OruVidFraWindow>())
            w->CloseBox();
    }

private:
    OruBaseUnknown_WR _window;
};

OruQtVidWindow::OruQtVidWindow(OruVidFraWindow* window) : _fra(window) {
    _window = new Frame(window);
    // Over the window of its viewer, as a tool window of it.
    if (OruQtViewerWindow* owner = OruQtViewerWindow::FindForViewer(window->GetViewer()))
        _window->setParent(owner->window(), Qt::Window);
    _window->setObjectName(QString::fromUtf8(window->GetName().c_str()));
    _window->setWindowTitle(OruQtStrings::ToQString(window->GetTitle()));
    // Needed before BuildContent, which fills the layout it finds on the window.
    auto* top = new QVBoxLayout(_window);
    if (!window->GetResizable())
        top->setSizeConstraint(QLayout::SetFixedSize);
    // The window has an entry of its own, so that looking up the toolkit window finds this object
    // and its changes reach Update.
    _widgets[window] = _window;
    BuildContent();
    float w = 0, h = 0;
    window->GetDimension(w, h);
    // After the content, and only for a real size: 400 by 300 at density 1.5 gives 600 by 450,
    // while a zero in either direction leaves the size to the layout.
    if (w > 0 && h > 0)
        _window->resize(static_cast<int>(w * Density(window)),
                        static_cast<int>(h * Density(window)));
}

OruQtVidWindow::~OruQtVidWindow() {
    // Later: a button of the window may be what hid it.
    if (_window) {
        // Hidden at once, deleted from the event loop: deleting now could destroy a button that is
        // still inside its clicked signal.
        _window->hide();
        _window->deleteLater();
    }
}

// Null both for a widget not in the table and for one whose Qt widget has since been deleted.
QWidget* OruQtVidWindow::Find(const OruVidWidget* widget) const {
    auto it = _widgets.find(widget);
    return it == _widgets.end() ? nullptr : it->second.data();
}

// Makes the content and the button row from scratch, for the constructor and for each Content
// change of the window.
void OruQtVidWindow::BuildContent() {
    auto* layout = static_cast<QVBoxLayout*>(_window->layout());
    Empty(layout);
    if (OruVidWidget* content = _fra->GetContent())
        layout->addWidget(Build(content, _window), 1);
    int buttons = _fra->GetButtons();
    if (buttons == 0)
        return;
    auto* box = new QDialogButtonBox(_window);
    // Walks the bits of the mask from the lowest: buttons of 0x05 gives OK for 1, skips 2, gives
    // Apply for 4 and stops at 8.
    for (int code = 1; code <= buttons && code > 0; code <<= 1) {
        if (!(buttons & code))
            continue;
        // ActionRole makes the box neither accept nor reject anything by itself; what a press does
        // is left to PressButton.
        QPushButton* push = box->addButton(ButtonText(code), QDialogButtonBox::ActionRole);
        push->setObjectName(QString("OruButton%1").arg(code));
        push->setDefault(code == _fra->GetDefaultButton());
        OruBaseUnknown_WR weak(_fra);
        QObject::connect(push, &QPushButton::clicked, [weak, code] {
            if (auto* w = weak.As<OruVidFraWindow>())
                w->PressButton(code);
        });
    }
    layout->addWidget(box);
}

// Makes the Qt widget for a toolkit widget and everything below it. The first matching cast
// decides, so the order matters: a type that also matches a later branch must be tested before it,
// or it would get the wrong Qt class and the casts in ShowText and ShowState would not fit. A
// model widget without a viewer falls through to the later branches. The caller places the result.
QWidget* OruQtVidWindow::Build(OruVidWidget* widget, QWidget* parent) {
    OruBaseUnknown_WR weak(widget);
    QWidget* qt = nullptr;
    if (dynamic_cast<OruVidCheckBox*>(widget)) {
        auto* box = new QCheckBox(parent);
        // Connected to clicked, which setChecked does not emit, so writing the state back cannot
        // start another click. Qt has already flipped the box when this runs, and the toolkit may
        // have decided otherwise.
        QObject::connect(box, &QCheckBox::clicked, [weak, box] {
            if (auto* w = weak.As<OruVidCheckBox>()) {
                w->Click(UserModifiers());
                QSignalBlocker block(box);
                box->setChecked(w->GetChecked() != 0); // the toolkit's state is the truth
            }
        });
        qt = box;
    } else if (dynamic_cast<OruVidButton*>(widget)) {
        auto* push = new QPushButton(parent);
        QObject::connect(push, &QPushButton::clicked, [weak] {
            if (auto* w = weak.As<OruVidButton>())
                w->Click(UserModifiers());
        });
        qt = push;
    } else if (dynamic_cast<OruVidSelectableRect*>(widget)) {
        qt = new ClickLabel([weak](int modifiers) {
            if (auto* w = weak.As<OruVidSelectableRect>())
                w->Click(modifiers);
        });
        qt->setParent(parent);
    } else if (auto* scroll = dynamic_cast<OruVidLayScrollable*>(widget)) {
        auto* area = new QScrollArea(parent);
        // Lets the content grow with the viewport when it is smaller than that.
        area->setWidgetResizable(true);
        ShowBarSide(scroll, area);
        if (OruVidWidget* scrolled = scroll->GetScrolledWidget())
            SetScrolled(area, Build(scrolled, nullptr));
        auto user = [weak, area] {
            if (auto* w = weak.As<OruVidLayScrollable>())
                UserScrolled(w, area);
        };
        // Owned by the area and deleted with it.
        area->viewport()->installEventFilter(new ViewportSize(scroll, area));
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, user);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, user);
        // A bar clamps its value to its range, which is still empty before the first layout, so a
        // position set earlier would be lost. It is applied again whenever the range changes.
        auto ranged = [weak, area] {
            if (auto* w = weak.As<OruVidLayScrollable>())
                ShowScroll(w, area);
        };
        QObject::connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, ranged);
        QObject::connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, ranged);
        qt = area;
    } else if (auto* grid = dynamic_cast<OruVidGrid*>(widget)) {
        qt = new QWidget(parent);
        new QGridLayout(qt);
        FillGrid(grid, qt);
    } else if (dynamic_cast<OruVidSquare*>(widget)) {
        qt = new QWidget(parent);
    } else if (auto* model = dynamic_cast<OruVidModelWidget*>(widget);
               model && model->GetViewer()) {
        // The widget's own viewer paints its representations and takes the input.
        qt = new OruQtViewerWindow(model->GetViewer(), parent);
    } else if (auto* ctl = dynamic_cast<OruVidCtl*>(widget); ctl && ctl->GetEmbeddedWidget()) {
        qt = new QWidget(parent);
        auto* layout = new QVBoxLayout(qt);
        // No margins, so the embedded widget fills its wrapper exactly.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(Build(ctl->GetEmbeddedWidget(), qt));
    } else {
        qt = new QWidget(parent);
        // The container gets no layout, which is how Place knows that its children sit at their
        // own positions.
        BuildChildren(widget, qt);
    }
    // Entered before returning, because BuildChildren calls Place right afterwards and Place looks
    // the widget up. Building a widget again replaces its old entry.
    _widgets[widget] = qt;
    ShowText(widget, qt); // first: the text sets the size the minimum may not cut
    ShowCommon(widget, qt);
    ShowState(widget, qt);
    return qt;
}

void OruQtVidWindow::SetScrolled(QScrollArea* area, QWidget* scrolled) {
    scrolled->setLayoutDirection(Qt::LeftToRight); // whatever side the bar stands on
    // The area takes ownership and deletes the widget it held before.
    area->setWidget(scrolled);
}

// Builds all cells anew, dropping the old ones first. It expects the QGridLayout that Build put on
// the widget.
void OruQtVidWindow::FillGrid(OruVidGrid* grid, QWidget* qt) {
    auto* layout = static_cast<QGridLayout*>(qt->layout());
    Empty(layout);
    layout->setSpacing(grid->GetCellSpacing());
    for (int i = 0; i < grid->GetChildCount(); ++i) {
        auto* child = dynamic_cast<OruVidWidget*>(grid->GetChildFromChildNumber(i));
        if (!child)
            continue;
        int column = 0, row = 0, columns = 1, rows = 1;
        child->GetGridPosition(column, row, columns, rows);
        // Qt takes the row before the column, the reverse of GetGridPosition. A span of 0 counts
        // as 1.
        layout->addWidget(Build(child, qt), row, column, std::max(rows, 1), std::max(columns, 1));
        layout->setColumnStretch(column, static_cast<int>(grid->GetColumnWeight(column)));
        layout->setRowStretch(row, static_cast<int>(grid->GetRowWeight(row)));
    }
}

void OruQtVidWindow::Empty(QLayout* layout) {
    // takeAt hands the item over, and deleting an item does not delete its widget, so both are
    // deleted here. Widgets nested deeper go with their Qt parents.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The toolkit widgets whose Qt widgets went with them are forgotten.
    for (auto it = _widgets.begin(); it != _widgets.end();)
        it = it->first != _fra && !it->second ? _widgets.erase(it) : std::next(it);
}

void OruQtVidWindow::BuildChildren(OruVidWidget* widget, QWidget* container) {
    for (int i = 0; i < widget->GetChildCount(); ++i)
        if (auto* child = dynamic_cast<OruVidWidget*>(widget->GetChildFromChildNumber(i))) {
            Build(child, container);
            Place(child);
        }
}

void OruQtVidWindow::Place(OruVidWidget* widget) {
    QWidget* qt = Find(widget);
    // Only children of plain containers sit at their positions; layouts place the others, and
    // a model widget is as large as Qt makes its viewer.
    if (!qt || !qt->parentWidget() || qt->parentWidget()->layout() ||
        dynamic_cast<OruVidModelWidget*>(widget))
        return;
    float x = 0, y = 0, w = 0, h = 0;
    widget->GetTranslation(x, y);
    widget->GetDimension(w, h);
    float d = Density(widget);
    // A translation of 10, 20 and a dimension of 100 by 30 at density 2 give a rectangle at 20, 40
    // of 200 by 60.
    qt->setGeometry(static_cast<int>(x * d), static_cast<int>(y * d), static_cast<int>(w * d),
                    static_cast<int>(h * d));
}

// Brings one change to the screen. The window itself is handled apart: its visibility is
// OruQtVidBackend's concern, and only its title and content are taken up here. A widget without a
// Qt widget is skipped, since Build reads its current state when it is made.
void OruQtVidWindow::Update(OruVidWidget* widget, OruVidBackend::Change change) {
    if (widget == _fra) {
        if (change == OruVidBackend::Text)
            _window->setWindowTitle(OruQtStrings::ToQString(_fra->GetTitle()));
        else if (change == OruVidBackend::Content)
            BuildContent();
        return;
    }
    QWidget* qt = Find(widget);
    if (!qt)
        return;
    switch (change) {
    case OruVidBackend::Visibility:
        qt->setVisible(widget->GetVisibility() != 0);
        break;
    case OruVidBackend::Geometry:
        // Before Place, because setGeometry cannot make a widget smaller than its minimum size:
        // with an old, larger minimum the new size would not be reached.
        ShowMinimum(widget, qt);
        Place(widget);
        if (auto* scroll = dynamic_cast<OruVidLayScrollable*>(widget))
            ShowBarSide(scroll, static_cast<QScrollArea*>(qt));
        break;
    case OruVidBackend::Text:
        ShowText(widget, qt);
        break;
    case OruVidBackend::State:
        ShowState(widget, qt);
        break;
    case OruVidBackend::Content:
        // Only scrolled areas and grids rebuild their content here; for other widgets this change
        // does nothing.
        if (auto* scroll = dynamic_cast<OruVidLayScrollable*>(widget)) {
            if (OruVidWidget* scrolled = scroll->GetScrolledWidget())
                SetScrolled(static_cast<QScrollArea*>(qt), Build(scrolled, nullptr));
        } else if (auto* grid = dynamic_cast<OruVidGrid*>(widget)) {
            FillGrid(grid, qt);
        }
        break;
    }
}
