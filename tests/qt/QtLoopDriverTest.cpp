// The Qt loop driver runs the application's posted work and time-outs from the Qt event loop, in
// deadline order, and hands the loop back to the deterministic driver when it goes.
#include "OruApplication.h"
#include "OruQtLoopDriver.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(QtLoopDriverTest, RunsPostedWorkAndTimeOutsUnderAQEventLoop) {
    OruApplication& app = OruApplication::Get();
    std::vector<std::string> ran;
    app.Post([&] { ran.push_back("posted before"); });
    {
        OruQtLoopDriver driver;
        driver.Install();
        EXPECT_FALSE(app.IsDeterministic());
        double start = app.Now();
        QEventLoop loop;
        app.AddTimeOut(20, nullptr, nullptr, [&](OruCommand*, void*) {
            ran.push_back("20 ms");
            EXPECT_GE(app.Now() - start, 20.0);
            loop.quit();
        });
        app.AddTimeOut(5, nullptr, nullptr, [&](OruCommand*, void*) {
            ran.push_back("5 ms");
            app.Post([&] { ran.push_back("posted by a time-out"); });
        });
        int removed = app.AddTimeOut(10, nullptr, nullptr,
                                     [&](OruCommand*, void*) { ran.push_back("removed"); });
        app.RemoveTimeOut(removed);
        auto* dead = new OruCommand(&app, "Gone"); // the tree holds it
        app.AddTimeOut(1, dead, nullptr, [&](OruCommand*, void*) { ran.push_back("dead"); });
        dead->RequestDelayedDestruction();
        QTimer::singleShot(5000, &loop, &QEventLoop::quit); // a guard, never reached when it works
        loop.exec();
    }
    EXPECT_TRUE(app.IsDeterministic());
    const std::vector<std::string> expected = {"posted before", "5 ms", "posted by a time-out",
                                               "20 ms"};
    EXPECT_EQ(expected, ran);
}

TEST(QtLoopDriverTest, ClockGoesOnFromTheApplicationsTime) {
    OruApplication& app = OruApplication::Get();
    app.AdvanceClock(1000);
    double before = app.Now();
    OruQtLoopDriver driver;
    driver.Install();
    EXPECT_GE(app.Now(), before);
    EXPECT_LT(app.Now(), before + 1000);
    driver.Uninstall();
    EXPECT_EQ(nullptr, app.GetDriver());
}

} // namespace
