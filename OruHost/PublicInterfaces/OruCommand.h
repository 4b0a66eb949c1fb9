// The command tree. A command has a father and children; notifications sent to a command are
// analysed there and passed up to the fathers until one handles them. A command created under a
// father belongs to the tree: its creation reference is released when it is destroyed, which the
// destruction of its father, or RequestDelayedDestruction, brings about.
#pragma once

#include "OruCallbackManager.h"
#include "OruHostExport.h"
#include "OruString.h"

#include <functional>

class OruNotification;
class OruMarshal;

// An analyse callback; return 1 when the notification is handled (it then goes no further up).
using OruAnalyseMethod = std::function<int(class OruCommand* receiver, class OruCommand* sender,
                                           OruNotification* notification, void* data)>;

class ORUHOST_API OruCommand : public OruCallbackManager {
    ORU_DECLARE_CLASS(OruCommand)
public:
    OruCommand(OruCommand* father, const char* name);

    const OruString& GetName() const { return _name; }
    void SetName(const char* name) { _name = name ? name : ""; }
    OruCommand* GetFather() const { return _father; }
    // Moves the command under another father (null: detached); the tree keeps owning it.
    void SetFather(OruCommand* father);
    int GetChildCount() const;
    // 0-based.
    OruCommand* GetChildFromChildNumber(int index) const;
    OruCommand* FindChild(const char* name) const;

    // Delivers at once: AnalyseNotification on receiver, then up its fathers until handled.
    void SendNotification(OruCommand* receiver, OruNotification* notification);
    // Delivers later, from the application loop; nothing when the receiver is gone by then.
    void PostNotification(OruCommand* receiver, OruNotification* notification);

    // Looks at a notification arriving at this command; returns 1 when handled. The default runs
    // the analyse callbacks registered here and passes an unhandled notification to the father.
    virtual int AnalyseNotification(OruCommand* sender, OruNotification* notification);

    // Calls method when a notification of the given name (or class name) comes to this command from
    // fromCommand (any sender when null). Returns an id for RemoveAnalyseNotificationCB.
    int AddAnalyseNotificationCB(OruCommand* fromCommand, const char* notificationName,
                                 OruAnalyseMethod method, void* data = nullptr);
    int AddAnalyseNotificationCB(OruCommand* fromCommand, OruNotification* notification,
                                 OruAnalyseMethod method, void* data = nullptr);
    void RemoveAnalyseNotificationCB(int id);

    // Destroys the command (and its subtree) from the application loop.
    void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return _destructionRequested; }
    // True once the command has left the tree for good (its creation reference is gone).
    bool IsDestroyed() const { return _destroyed; }

    // Record and replay of this command's state (see OruRecord).
    virtual bool IsCapture() const;
    virtual bool IsReplay() const;
    // Writes this command's state for notification into marshal; 1 when something was written.
    virtual int SaveState(OruNotification* notification, OruMarshal& marshal);
    // Reads it back; the meaning of the result belongs to each command (3 done, 4 not for me).
    virtual int RestoreState(OruNotification* notification, OruMarshal& marshal);
    // At replay, the record asks the trigger of an entry to play the user's event again: a
    // manipulator sends its context notification. Nothing here.
    virtual void PlayReplayTrigger();

protected:
    ~OruCommand() override;
    // Called once when the command is destroyed (DestroyNow: it leaves the tree for good), after
    // its children and before its creation reference goes. The place to drop references that
    // would otherwise keep objects alive in a cycle; nothing here.
    virtual void OnDestroy() {}

private:
    struct Impl;
    friend struct OruCommandAccess;
    void DestroyNow();
    void DestroyChildren();

    OruString _name;
    OruCommand* _father = nullptr;
    Impl* _impl;
    bool _destructionRequested = false;
    bool _destroyed = false;
};
