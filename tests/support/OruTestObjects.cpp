/*
 * Names objects for the fakes' logs and gives each fixture test a fresh root command, running
 * pending work before the root is made and again after its destruction is requested.
 */
#include "OruTestObjects.h"

#include "OruRecord.h"

ORU_IMPLEMENT_CLASS(OruTestObject, OruBaseUnknown, "OruTests");
ORU_IMPLEMENT_CLASS(OruRecordingController, OruIViewController, "OruTests");

std::string OruTestName(OruBaseUnknown* object) {
    if (!object)
        return "-";
    if (auto* named = dynamic_cast<OruTestObject*>(object->GetIdentity()))
        return named->Name();
    return object->IsA();
}

void OruCommandTest::SetUp() {
    OruApplication::Get().RunPending();
    root = new OruCommand(&OruApplication::Get(), "TestRoot");
}

void OruCommandTest::TearDown() {
    OruRecord::GetMain()->Stop(); // a capture or replay the test left running ends with it
    root->RequestDelayedDestruction();
    // The destruction requested above is delayed; running pending work here carries it out.
    OruApplication::Get().RunPending();
    root = nullptr;
}
