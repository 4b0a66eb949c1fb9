// Small objects and fakes shared by the tests.
#pragma once

#include "OruApplication.h"
#include "OruBaseUnknown.h"
#include "OruEnvironment.h"
#include "OruIViewController.h"
#include "OruString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A named object that views can show and controllers can select.
class OruTestObject : public OruBaseUnknown {
    ORU_DECLARE_CLASS(OruTestObject)
public:
    explicit OruTestObject(const char* name) : _name(name) {}
    const std::string& Name() const { return _name; }

protected:
    ~OruTestObject() override = default;

private:
    std::string _name;
};

// The name of an object seen by a fake, or "-" for an empty one.
std::string OruTestName(OruBaseUnknown* object);

// A controller that writes down every call, as "OnSelect(A)".
class OruRecordingController : public OruIViewController {
    ORU_DECLARE_CLASS(OruRecordingController)
public:
    OruRecordingController() = default;
    HRESULT OnSelect(const OruBaseUnknown_var& obj) override { return Log("OnSelect", obj); }
    HRESULT OnActivate(const OruBaseUnknown_var& obj) override { return Log("OnActivate", obj); }
    HRESULT OnContext(const OruBaseUnknown_var& obj) override { return Log("OnContext", obj); }
    HRESULT OnMoveOver(const OruBaseUnknown_var& obj) override { return Log("OnMoveOver", obj); }
    int IsSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsPreSelected(const OruBaseUnknown_var&) override { return 0; }
    int IsActive(const OruBaseUnknown_var&) override { return 0; }

    std::vector<std::string> calls;

protected:
    ~OruRecordingController() override = default;

private:
    HRESULT Log(const char* what, const OruBaseUnknown_var& obj) {
        calls.push_back(std::string(what) + "(" + OruTestName(obj.Get()) + ")");
        return S_OK;
    }
};

// A fixture with a root command under the application for the test's commands; everything under
// it is destroyed after the test, and posted work is run. A record capture or replay still running
// is stopped.
class OruCommandTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    OruCommand* root = nullptr;
};
