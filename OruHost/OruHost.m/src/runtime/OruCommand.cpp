/*
 * Builds a tree of commands and carries notifications up it. A notification goes to the receiver's
 * matching callbacks and climbs to the father until some command reports it handled. DestroyNow
 * takes down a subtree, children first, and drops the creation reference the tree holds; a root
 * can also go when its last reference does. Posted notifications and delayed destruction wait in
 * the application's queue, so either command may have gone by the time they run.
 */
#include "OruCommand.h"
#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruNotification.h"
#include "OruRecord.h"
#include "OruVar.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

ORU_IMPLEMENT_CLASS(OruCommand, OruCallbackManager, "OruHost");

struct OruCommand::Impl {
    struct AnalyseCB {
        int id;
        OruBaseUnknown_WR from; // empty with fromAny: any sender
        bool fromAny;
        std::string name;
        OruAnalyseMethod method;
        void* data;
    };
    std::vector<OruCommand*> children; // not counted: the tree owns each child's creation reference
    std::vector<AnalyseCB> analyse;
    int lastId = 0;
};

OruCommand::OruCommand(OruCommand* father, const char* name)
    : _name(name ? name : ""), _impl(new Impl) {
    SetFather(father);
}

OruCommand::~OruCommand() {
    // Reached without DestroyNow when the last reference of a root command goes: the subtree
    // goes with it.
    _destroyed = true;
    DestroyChildren();
    SetFather(nullptr);
    // Goes last, because children being destroyed still remove themselves from the list it holds.
    delete _impl;
}

void OruCommand::DestroyChildren() {
    while (!_impl->children.empty()) {
        // DestroyNow detaches the child through SetFather, which shortens this list and lets the
        // loop end. A child already marked destroyed would return at once without detaching, so it
        // is popped here instead.
        OruCommand* child = _impl->children.back();
        if (child->_destroyed)
            _impl->children.pop_back();
        else
            child->DestroyNow();
    }
}

void OruCommand::SetFather(OruCommand* father) {
    // A destroyed command can still be detached but not given a new father.
    if (father == _father || (_destroyed && father))
        return;
    if (_father) {
        auto& siblings = _father->_impl->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _father = father;
    if (_father)
        _father->_impl->children.push_back(this);
}

int OruCommand::GetChildCount() const { return static_cast<int>(_impl->children.size()); }

OruCommand* OruCommand::GetChildFromChildNumber(int index) const {
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return _impl->children[static_cast<size_t>(index)];
}

// Looks at direct children only and returns the first match in the order they were added.
OruCommand* OruCommand::FindChild(const char* name) const {
    for (OruCommand* c : _impl->children)
        if (c->_name == name)
            return c;
    return nullptr;
}

void OruCommand::SendNotification(OruCommand* receiver, OruNotification* notification) {
    if (!receiver || !notification)
        return;
    OruBaseUnknown_var keepReceiver(receiver), keepNotification(notification);
    receiver->AnalyseNotification(this, notification);
}

void OruCommand::PostNotification(OruCommand* receiver, OruNotification* notification) {
    if (!receiver || !notification)
        return;
    // Weak references, so a waiting notification does not prolong the life of either command. If
    // the receiver has gone or been destroyed by then, the notification is dropped.
    OruBaseUnknown_WR sender(this), target(receiver);
    OruBaseUnknown_var held(notification);
    OruApplication::Get().Post([sender, target, held]() {
        auto* r = target.As<OruCommand>();
        if (!r || r->IsDestroyed())
            return;
        auto* s = sender.As<OruCommand>();
        OruBaseUnknown_var keep(r);
        // The receiver stands in for a sender that has gone, so callbacks still get a command.
        r->AnalyseNotification(s ? s : r, static_cast<OruNotification*>(held.Get()));
    });
}

int OruCommand::AnalyseNotification(OruCommand* sender, OruNotification* notification) {
    const char* name = notification->GetName();
    std::vector<int> matching;
    for (auto& cb : _impl->analyse) {
        // A callback matches on the notification's own name or on the name of a class it derives
        // from, so registering for a base class also catches its subclasses.
        if (cb.name != name && !notification->IsAKindOf(cb.name.c_str()))
            continue;
        // When the chosen sender has died, the weak reference reads null and matches no living
        // command; fromAny keeps this case apart from a callback open to all senders.
        if (!cb.fromAny && cb.from.Get() != static_cast<OruBaseUnknown*>(sender))
            continue;
        matching.push_back(cb.id);
    }
    int handled = 0;
    if (!matching.empty()) {
        OruBaseUnknown_var keep(this);
        // Each id is looked up again because an earlier callback may have changed the list. All
        // matching callbacks still run after one has handled the notification: if the first of
        // three returns nonzero, the other two are called, but the father is not asked.
        for (int id : matching) {
            auto it = std::find_if(_impl->analyse.begin(), _impl->analyse.end(),
                                   [&](const Impl::AnalyseCB& cb) { return cb.id == id; });
            if (it == _impl->analyse.end())
                continue;
            OruAnalyseMethod method = it->method; // the callback may remove itself
            void* data = it->data;
            if (method(this, sender, notification, data))
                handled = 1;
        }
    }
    if (handled)
        return 1;
    if (_father && !_destroyed)
        return _father->AnalyseNotification(sender, notification);
    return 0;
}

int OruCommand::AddAnalyseNotificationCB(OruCommand* fromCommand, const char* notificationName,
                                         OruAnalyseMethod method, void* data) {
    // Ids start at 1, so 0 tells the caller that nothing was added.
    if (!notificationName || !method)
        return 0;
    Impl::AnalyseCB cb{++_impl->lastId,        OruBaseUnknown_WR(fromCommand),
                       fromCommand == nullptr, notificationName,
                       std::move(method),      data};
    _impl->analyse.push_back(std::move(cb));
    return _impl->lastId;
}

int OruCommand::AddAnalyseNotificationCB(OruCommand* fromCommand, OruNotification* notification,
                                         OruAnalyseMethod method, void* data) {
    if (!notification)
        return 0;
    // Only the name is taken from the notification, which is not kept.
    return AddAnalyseNotificationCB(fromCommand, notification->GetName(), std::move(method), data);
}

void OruCommand::RemoveAnalyseNotificationCB(int id) {
    auto& v = _impl->analyse;
    v.erase(
        std::remove_if(v.begin(), v.end(), [&](const Impl::AnalyseCB& cb) { return cb.id == id; }),
        v.end());
}

void OruCommand::RequestDelayedDestruction() {
    // Repeated requests post a single closure.
    if (_destructionRequested || _destroyed)
        return;
    _destructionRequested = true;
    OruBaseUnknown_var keep(this);
    // If DestroyNow has been called by another route before this runs, it finds the command marked
    // destroyed and returns.
    OruApplication::Get().Post([keep]() { static_cast<OruCommand*>(keep.Get())->DestroyNow(); });
}

void OruCommand::DestroyNow() {
    if (_destroyed)
        return;
    // Set first, so that a second call made from a child or from OnDestroy returns at once and the
    // creation reference is released a single time.
    _destroyed = true;
    OruBaseUnknown_var keep(this);
    DestroyChildren();
    // Runs after the children have been destroyed but before the command is detached, so the
    // father can still be reached here.
    OnDestroy();
    SetFather(nullptr);
    _impl->analyse.clear();
    Release(); // the creation reference, held by the tree
}

bool OruCommand::IsCapture() const { return OruRecord::GetMain()->IsCapture(); }
bool OruCommand::IsReplay() const { return OruRecord::GetMain()->IsReplay(); }
int OruCommand::SaveState(OruNotification*, OruMarshal&) { return 0; }
int OruCommand::RestoreState(OruNotification*, OruMarshal&) { return 4; }
void OruCommand::PlayReplayTrigger() {}
