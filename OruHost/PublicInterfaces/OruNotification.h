// Notifications carried up the command tree and through callbacks. A notification class names
// itself by its meta-class; most classes have one shared instance.
#pragma once

#include "OruBaseUnknown.h"
#include "OruHostExport.h"
#include "OruString.h"

class ORUHOST_API OruNotification : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruNotification)
public:
    OruNotification() = default;
    // The name this notification is matched by: its class name unless given another.
    explicit OruNotification(const char* name) : _name(name ? name : "") {}
    const char* GetName() const { return _name.IsEmpty() ? IsA() : _name.c_str(); }

protected:
    ~OruNotification() override = default;

private:
    OruString _name;
};

// A notification whose class is known only by name: the shared instance of each notification
// class of the library is one of these, made once and kept for the whole process.
ORUHOST_API OruNotification* OruGetSharedNotification(const char* className);

// A notification class with its one shared instance, declared in a header:
//   ORU_DECLARE_NOTIFICATION_CLASS(ORUVIEW_API, OruOruViewBaseVisibilityNotification)
// and defined in a source file:
//   ORU_IMPLEMENT_NOTIFICATION_CLASS(OruOruViewBaseVisibilityNotification, ORUVIEW_FRAMEWORK)
#define ORU_DECLARE_NOTIFICATION_CLASS(API, Name)                                                  \
    class API Name : public OruNotification {                                                      \
        ORU_DECLARE_CLASS(Name)                                                                    \
    public:                                                                                        \
        Name() = default;                                                                          \
        static Name* Shared();                                                                     \
                                                                                                   \
    protected:                                                                                     \
        ~Name() override = default;                                                                \
    };

#define ORU_IMPLEMENT_NOTIFICATION_CLASS(Name, Framework)                                          \
    ORU_IMPLEMENT_CLASS(Name, OruNotification, Framework)                                          \
    Name* Name::Shared() {                                                                         \
        static Name* shared = new Name; /* one per process, never released */                      \
        return shared;                                                                             \
    }
