// Objects handed to the cleaner live through the dispatch in progress and go with the loop.
#include "OruCleaner.h"
#include "OruApplication.h"
#include "OruBaseUnknown_WR.h"
#include "OruNotification.h"

#include <gtest/gtest.h>

TEST(OruCleaner, ReleasesFromTheLoopAfterTheDispatch) {
    OruApplication::Get().RunPending();
    auto* notification = new OruNotification("Once");
    OruBaseUnknown_WR alive(notification);
    OruCleaner::DeleteOnTransactionEnd(notification);
    EXPECT_TRUE(alive.Get()); // still there for the send that follows
    OruApplication::Get().RunPending();
    EXPECT_FALSE(alive.Get());
    OruCleaner::DeleteOnTransactionEnd(nullptr);
    EXPECT_EQ(OruApplication::Get().RunPending(), 0);
}
