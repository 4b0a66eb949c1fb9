// With "OruViewStandardRecord" set, views leave record and replay to the host's standard record.
#include "OruViewBase.h"

#include "OruRecord.h"
#include "OruTestObjects.h"

#include <gtest/gtest.h>

namespace {

class StandardRecord : public OruCommandTest {};

TEST_F(StandardRecord, ViewsNeitherCaptureNorReplayAndRecordNothing) {
    ASSERT_NE(OruGetEnv("OruViewStandardRecord"), nullptr);
    auto* view = new OruViewBase(root, "View");
    OruRecord* record = OruRecord::GetMain();
    record->StartCapture();
    EXPECT_TRUE(view->OruCommand::IsCapture()); // the host records...
    EXPECT_FALSE(view->IsCapture());            // ...but not through the view
    auto object = OruAdopt(new OruTestObject("A"));
    EXPECT_EQ(view->Record("OnClick", OruBaseUnknown_var(object.Get())), E_FAIL);
    EXPECT_TRUE(record->GetEntries().empty());
    record->StartReplay({}, {});
    EXPECT_FALSE(view->IsReplay());
    record->Stop();
}

} // namespace
