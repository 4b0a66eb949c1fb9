// oruview-gallery: every page of the gallery in a window, or headless screenshots of them.
#include "OruApplication.h"
#include "OruGalleryInput.h"
#include "OruGalleryOptions.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruGalleryWindow.h"
#include "OruQtFont.h"
#include "OruQtHost.h"
#include "OruQtOffscreen.h"
#include "OruQtViewerWindow.h"
#include "OruRecord.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace {
int Fail(const std::string& message, int status = 1) {
    std::fprintf(stderr, "oruview-gallery: %s\n", message.c_str());
    return status;
}

// The pages to show: the one asked for, else all of them. False for an unknown page.
bool ChoosePages(const OruGalleryOptions& options, std::vector<const OruGalleryPage*>& pages) {
    if (!options.page.empty()) {
        const OruGalleryPage* page = OruFindGalleryPage(options.page);
        if (!page)
            return false;
        pages.push_back(page);
        return true;
    }
    for (const OruGalleryPage& page : OruGalleryPages())
        pages.push_back(&page);
    return true;
}

std::string PageNames() {
    std::string names;
    for (const OruGalleryPage& page : OruGalleryPages())
        names += std::string(names.empty() ? "" : ", ") + page.name;
    return names.empty() ? "none" : names;
}

// Headless: one PNG per page, built and torn down one after the other on the deterministic loop.
int Screenshots(const OruGalleryOptions& options, const std::vector<const OruGalleryPage*>& pages) {
    QDir dir;
    if (!dir.mkpath(QString::fromStdString(options.screenshotDir)))
        return Fail("cannot create the folder " + options.screenshotDir);
    // No dialog or widget backend: nothing may show or block; dialogs are only journalled.
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    int status = 0;
    for (const OruGalleryPage* page : pages) {
        stage.Open(*page);
        std::string path = options.screenshotDir + "/" + page->name + ".png";
        if (OruQtOffscreen::SavePNG(stage.GetViewer(), path.c_str()) != S_OK)
            status = Fail("cannot write " + path);
        else
            std::printf("%s\n", path.c_str());
        for (const std::string& left : stage.Close())
            std::fprintf(stderr, "oruview-gallery: page %s left %s alive\n", page->name,
                         left.c_str());
    }
    return status;
}

// Headless play of one page: the input script, then the replay, on the deterministic loop.
int Headless(const OruGalleryOptions& options, const OruGalleryPage& page) {
    std::vector<OruGalleryInput::Step> steps;
    std::string error;
    if (!options.inputFile.empty() &&
        !OruGalleryInput::Read(options.inputFile.c_str(), steps, error))
        return Fail("--input: " + error, 2);
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    stage.Open(page);
    OruGalleryInput::Play(steps, stage.GetViewer());
    OruGalleryInput::Replay(stage.GetViewer());
    int status = 0;
    for (const std::string& left : stage.Close())
        status = Fail("page " + std::string(page.name) + " left " + left + " alive");
    return status;
}

// In a window, a replay plays one entry at a time from the Qt loop, so the user sees it happen.
void ReplayInWindow() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (!OruRecord::GetMain()->ReplayNext()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(60);
}

int Window(QApplication& app, const OruGalleryOptions& options,
           const std::vector<const OruGalleryPage*>& pages) {
    OruQtHost host(OruQtHost::QtLoop);
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    int status = 0;
    {
        OruGalleryWindow window(stage, options.width, options.height);
        window.show();
        if (!pages.empty())
            window.ShowPage(pages.front()->name);
        if (OruRecord::GetMain()->IsReplay())
            ReplayInWindow();
        if (options.printGeometry)
            QTimer::singleShot(0, [&window] {
                QWidget* viewer = window.GetViewerWindow();
                QPoint origin = viewer->mapToGlobal(QPoint(0, 0));
                std::printf("viewer-geometry %d %d %d %d\n", origin.x(), origin.y(),
                            viewer->width(), viewer->height());
                std::fflush(stdout);
            });
        status = app.exec();
        stage.Close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
} // namespace

int main(int argc, char** argv) {
    OruGalleryOptions options;
    std::string error;
    if (!OruGalleryOptions::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "oruview-gallery: %s\n%s", error.c_str(), OruGalleryOptions::Usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s", OruGalleryOptions::Usage());
        return 0;
    }
    if (options.watch)
        return Fail("--watch: the view watcher is not available yet", 2);
    if (options.listPages) {
        for (const OruGalleryPage& page : OruGalleryPages())
            std::printf("%s\n", page.name);
        return 0;
    }
    std::vector<const OruGalleryPage*> pages;
    if (!ChoosePages(options, pages))
        return Fail("no page \"" + options.page + "\" (pages: " + PageNames() + ")");

    OruRecord* record = OruRecord::GetMain();
    if (!options.recordFile.empty() &&
        record->StartCaptureToFile(options.recordFile.c_str()) != S_OK)
        return Fail("cannot record into " + options.recordFile);
    if (!options.replayFile.empty() &&
        record->StartReplayFromFile(options.replayFile.c_str()) != S_OK)
        return Fail("cannot replay " + options.replayFile + ": not a readable record");

    // Screenshots and headless runs need no display.
    if ((!options.screenshotDir.empty() || options.headless) &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        status = options.headless                ? Headless(options, *pages.front())
                 : options.screenshotDir.empty() ? Window(app, options, pages)
                                                 : Screenshots(options, pages);
    }
    record->Stop();
    return status;
}
