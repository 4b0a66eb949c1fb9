/*
 * Starts and stops a command from a toolbar button and shows its state through a set of images.
 * OnClick starts the command named by _headerToStart, or stops it when _running is set;
 * OnDoubleClick starts it in repeat form. The state comes back by two routes: CommandHeaderCB
 * reacts to header events by name, and the callbacks on _commandWatch end in Stopped.
 * _lastPaintedState links painting and clicking, since a button last recorded as Unavailable
 * refuses clicks. The toolbar and compass geometry must be set before a click, because OnClick
 * passes it on as data.
 */
#include "OruPLMCompassWidgetTool.h"

#include "OruDrawView.h"
#include "OruEnvironment.h"
#include "OruFilePath.h"
#include "OruIAfrCommandStarter.h"
#include "OruPixelImage.h"

#include <cstring>

ORU_IMPLEMENT_CLASS(OruPLMCompassWidgetTool, OruPLMCompassWidget, ORUVIEW_FRAMEWORK);

namespace {
// "I_" names give prefix + rest; other names stay.
OruString Derived(const OruString& name, const char* prefix) {
    if (name.Std().compare(0, 2, "I_") == 0)
        return OruString(prefix) + OruString(name.Std().substr(2));
    return name;
}

OruPixelImage* LoadNamed(const OruString& name) {
    return name.IsEmpty() ? nullptr : OruPLMCompassWidget::LoadImage(OruFilePath(name));
}
} // namespace

OruPLMCompassWidgetTool::OruPLMCompassWidgetTool(OruCommand* parent, const OruString& name,
                                                 const OruString& headerToStart,
                                                 const OruString& iconName,
                                                 const OruString& highlightIconName,
                                                 const OruString& pressedIconName)
    : OruPLMCompassWidget(parent, name), _headerToStart(headerToStart),
      _commandWatch(OruAdopt(new OruEventSubscriber)) {
    _images[0] = LoadNamed(iconName);
    // Without explicit variants, an icon "I_Cut.png" looks for "IF_Cut.png" here and "IP_Cut.png"
    // for the pressed image.
    OruString highlighted =
        highlightIconName.IsEmpty() ? Derived(iconName, "IF_") : highlightIconName;
    OruString pressed = pressedIconName.IsEmpty() ? Derived(iconName, "IP_") : pressedIconName;
    // When the variant cannot be loaded, the normal icon is loaded again, so that each slot has
    // its own reference for the destructor to release.
    if (!(_images[1] = LoadNamed(highlighted)))
        _images[1] = LoadNamed(iconName);
    if (!(_images[2] = LoadNamed(pressed)))
        _images[2] = LoadNamed(iconName);
    if (_images[0])
        _images[3] = _images[0]->CreateGreyed();
    AddAnalyseNotificationCB(this, GetActionNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 OnClick();
                                 return 1;
                             });
    AddAnalyseNotificationCB(this, GetEditNotification(),
                             [this](OruCommand*, OruCommand*, OruNotification*, void*) {
                                 OnDoubleClick();
                                 return 1;
                             });
}

OruPLMCompassWidgetTool::~OruPLMCompassWidgetTool() {
    // The callbacks capture this, so they must be gone before the object is.
    _commandWatch->RemoveAllCallbacks();
    for (OruPixelImage* image : _images)
        if (image)
            image->Release();
}

void OruPLMCompassWidgetTool::SetWestToolbarGeometry(float x, float y, float w, float h) {
    _toolbarX = x, _toolbarY = y, _toolbarWidth = w, _toolbarHeight = h;
}

void OruPLMCompassWidgetTool::GetWestToolbarGeometry(float& x, float& y, float& w, float& h) const {
    x = _toolbarX, y = _toolbarY, w = _toolbarWidth, h = _toolbarHeight;
}

void OruPLMCompassWidgetTool::SetCompassGeometry(float cx, float cy, float radius) {
    _compassCenterX = cx, _compassCenterY = cy, _compassRadius = radius;
}

void OruPLMCompassWidgetTool::GetCompassGeometry(float& cx, float& cy, float& radius) const {
    cx = _compassCenterX, cy = _compassCenterY, radius = _compassRadius;
}

void OruPLMCompassWidgetTool::GetMinSize(OruDrawView*, float& width, float& height) {
    if (!_images[0])
        return; // the toolbar's layout keeps what it had
    width = static_cast<float>(_images[0]->GetWidth()) + 4;
    height = static_cast<float>(_images[0]->GetHeight()) + 4;
}

void OruPLMCompassWidgetTool::Paint(OruDrawView* view, int highlightPass) {
    if (!view || (highlightPass && _state == Highlighted && _lastPaintedState == Highlighted))
        return;
    // The state indexes _images below, so values outside Normal to Unavailable must not get
    // through.
    if (_state < Normal || _state > Unavailable)
        return;
    OruPixelImage* image = _images[_state];
    _lastPaintedState = _state;
    // Centres the image on _x + 10.5 whatever its width: one 13 wide starts at _x + 4.
    if (image)
        view->DrawImage(_x + 4 + 6.5f - image->GetWidth() * 0.5f,
                        _y + _height * 0.5f - image->GetHeight() * 0.5f, image, 0.5f);
}

void OruPLMCompassWidgetTool::CommandHeaderCB(const OruCallbackInfo& info) {
    // A null event name becomes an empty string, which matches no branch below.
    const char* e = info.event ? info.event : "";
    auto is = [e](const char* name) { return std::strcmp(e, name) == 0; };
    if (is("OruCommandHeaderActivateEvt") || is("OruCommandHeaderStartedEvt")) {
        _running = true;
        // Overwriting the recorded state clears an earlier Unavailable, which would make OnClick
        // refuse, and an earlier Highlighted, which would make Paint skip a highlight pass.
        _lastPaintedState = Normal;
        SetState(Active, true);
    } else if (is("OruCommandHeaderDeactivateEvt")) {
        SetState(Unavailable, true);
    } else if (is("OruCommandHeaderCancelEvt") || is("OruCommandHeaderDeleteEvt") ||
               is("OruCommandHeaderCommandFailedEvt")) {
        _running = false;
        SetState(Normal, true);
    } else if (is("OruCommandHeaderBecomeUnavailableEventEvt")) {
        // Unlike cancel, delete and failure, this leaves _running alone, so once clicks are
        // accepted again the next one stops a command that was running.
        SetState(Unavailable, true);
    } else if (is("OruCommandHeaderBecomeAvailableEventEvt")) {
        _lastPaintedState = Active;
        SetState(Normal, true);
    }
}

void OruPLMCompassWidgetTool::Stopped() {
    _running = false;
    SetState(Normal, true);
}

void OruPLMCompassWidgetTool::DeleteCB(const OruCallbackInfo&) { Stopped(); }

void OruPLMCompassWidgetTool::CancelCB(const OruCallbackInfo&) { Stopped(); }

// The caller owns the returned reference and has to adopt it. An object without the starter
// interface is returned without having been started.
OruBaseUnknown* OruPLMCompassWidgetTool::StartCommand(const OruString& argument) {
    OruBaseUnknown* command = OruComponentFactory::CreateInstance("OruAfrStartCommandHeaderCmd");
    OruIAfrCommandStarter_var starter(command);
    if (starter)
        starter->Start(argument);
    return command;
}

void OruPLMCompassWidgetTool::OnClick() {
    if (_lastPaintedState == Unavailable || _headerToStart.IsEmpty())
        return;
    if (_running) {
        // Stopping also goes through StartCommand; only the prefix in the argument tells it from a
        // start.
        OruBaseUnknown_var stop = OruAdopt(StartCommand(OruString("stop:") + _headerToStart));
        _running = false;
        SetState(Normal, true);
        return;
    }
    // Values are told apart by position alone: this widget's rectangle, the toolbar's rectangle,
    // then the compass centre and radius, 11 in all.
    OruListValFloat data{_x,
                         _y,
                         _width,
                         _height,
                         _toolbarX,
                         _toolbarY,
                         _toolbarWidth,
                         _toolbarHeight,
                         _compassCenterX,
                         _compassCenterY,
                         _compassRadius};
    OruBaseUnknown_var holder =
        OruAdopt(OruComponentFactory::CreateInstance("OruAfrSetCommandHeaderData"));
    OruIAfrCommandStarter_var dataObject(holder.Get());
    if (dataObject)
        dataObject->SetData(data);
    // Comes after SetData so that the geometry is in place when the command starts.
    OruBaseUnknown_var command = OruAdopt(StartCommand(_headerToStart));
    _running = true;
    SetState(Active, true);
    // A command that publishes no callbacks is not watched; _running then stays set until
    // CommandHeaderCB reports an end or the next click stops it.
    if (auto* publisher = dynamic_cast<OruCallbackManager*>(command.Get())) {
        _commandWatch->AddCallback(publisher, OruIAfrCommandStarter::CommandDeleted,
                                   [this](const OruCallbackInfo& info) { DeleteCB(info); });
        _commandWatch->AddCallback(publisher, OruIAfrCommandStarter::CommandCancelled,
                                   [this](const OruCallbackInfo& info) { CancelCB(info); });
    }
}

// Unlike OnClick, this does not test _running, so a double click sends the repeat request even
// while the command runs. It sets no geometry and attaches no callbacks.
void OruPLMCompassWidgetTool::OnDoubleClick() {
    if (_lastPaintedState == Unavailable || _headerToStart.IsEmpty())
        return;
    OruBaseUnknown_var command = OruAdopt(StartCommand(OruString("repeat:") + _headerToStart));
    _running = true;
    SetState(Active, true);
}
