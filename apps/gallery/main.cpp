// oruview-gallery: every page of the gallery in a window, or headless screenshots of them.
#include "OruApplication.h"
#include "OruGalleryInput.h"
#include "OruGalleryOptions.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruGalleryWatch.h"
#include "OruGalleryWindow.h"
#include "OruQtFont.h"
#include "OruQtHost.h"
#include "OruQtOffscreen.h"
#include "OruQtVidBackend.h"
#include "OruQtViewerWindow.h"
#include "OruRecord.h"
#include "OruRecordFile.h"
#include "OruSYPWatcher.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
using Exit = OruGalleryOptions::Exit;

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "oruview-gallery: %s\n", message.c_str());
    return status;
}

// An option and the file it names, as messages show them.
std::string Named(const char* option, const std::string& path) {
    return std::string(option) + " " + OruRecordFile::Quote(path);
}

// Reads the record for --replay and starts replaying it. Each refused entry is reported on its own
// line and counted in refused; a file that cannot be used or holds nothing gives false.
bool StartReplay(const std::string& path, int& refused, int& status) {
    std::string text, why;
    if (!OruRecordFile::ReadText(path.c_str(), OruRecordFile::kMaxFileBytes, text, why)) {
        status = Fail(Named("--replay", path) + ": " + why, Exit::BadFile);
        return false;
    }
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    refused = OruRecordFile::Parse(text, entries, levels, errors);
    std::istringstream lines(errors.str());
    std::string line;
    if (refused && entries.empty() && levels.empty()) {
        std::getline(lines, line);
        status =
            Fail(Named("--replay", path) + ": not a readable record (" + line + ")", Exit::BadFile);
        return false;
    }
    for (int shown = 0; std::getline(lines, line); ++shown) {
        if (shown == 10) {
            Fail(Named("--replay", path) + ": more problems left unshown", 0);
            break;
        }
        Fail(Named("--replay", path) + ": " + line, 0);
    }
    OruRecord::GetMain()->StartReplay(std::move(entries), std::move(levels));
    return true;
}

bool StartCapture(const std::string& path, int& status) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        status = Fail(Named("--record", path) + ": is a directory", Exit::BadFile);
        return false;
    }
    errno = 0;
    if (OruRecord::GetMain()->StartCaptureToFile(path.c_str()) != S_OK) {
        status = Fail(Named("--record", path) + ": cannot be written" +
                          (errno ? std::string(": ") + std::strerror(errno) : std::string()),
                      Exit::RunFailed);
        return false;
    }
    return true;
}

// A window needs a display: refuse before Qt would abort for the want of one.
bool HasDisplay() {
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true; // offscreen, vnc, ... need no display
    bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return platform.startsWith("xcb")       ? x11
           : platform.startsWith("wayland") ? wayland
                                            : x11 || wayland;
}

// Qt warns when XDG_RUNTIME_DIR is unset and then takes /tmp/runtime-<user>: name that folder
// ahead, so that a normal run prints nothing of Qt's.
void QuietRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const char* user = std::getenv("USER");
    std::string dir =
        std::string("/tmp/runtime-") + (user && *user ? user : std::to_string(::getuid()));
    ::mkdir(dir.c_str(), 0700);
    struct stat st;
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
}

// While Qt starts, its messages are held back: when it cannot start (no usable display) one line
// says so instead of Qt's several and an abort; otherwise they are shown as usual.
struct QtStartMessages {
    static std::vector<std::pair<QtMsgType, std::string>>& Held() {
        static std::vector<std::pair<QtMsgType, std::string>> held;
        return held;
    }
    static void Hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr,
                         "oruview-gallery: no usable display for a window (%s); use "
                         "--screenshot DIR or --headless, or run on a display\n",
                         qgetenv("DISPLAY").isEmpty() ? "DISPLAY is not set" : "cannot connect");
            std::fflush(stderr);
            std::_Exit(Exit::NoDisplay);
        }
        Held().emplace_back(type, message.toStdString());
    }
    static void Release() {
        qInstallMessageHandler(nullptr);
        for (const auto& held : Held())
            std::fprintf(stderr, "%s\n", held.second.c_str());
        Held().clear();
    }
};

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

// A page in a toolkit window: the window, at the size asked, is its picture. The first paint
// gives the views their content sizes, which the layouts then take.
bool SaveWindowPicture(QWidget* shown, int width, int height, const std::string& path) {
    shown->resize(width, height);
    QApplication::sendPostedEvents();
    shown->grab();
    QApplication::sendPostedEvents();
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(shown->palette().color(QPalette::Window));
    {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, shown->grab());
    }
    return picture.save(QString::fromStdString(path), "PNG");
}

// Headless: one PNG per page, built and torn down one after the other on the deterministic loop.
int Screenshots(const OruGalleryOptions& options, const std::vector<const OruGalleryPage*>& pages) {
    QDir dir;
    if (!dir.mkpath(QString::fromStdString(options.screenshotDir)))
        return Fail(Named("--screenshot", options.screenshotDir) + ": cannot create the folder",
                    Exit::RunFailed);
    // No dialog backend: nothing may block; dialogs are only journalled. The widget backend
    // builds the toolkit windows a page shows, offscreen, for their screenshot.
    OruQtVidBackend widgets;
    widgets.Install();
    // The offscreen platform cannot size windows to their hints, and says so; nothing to mend.
    static QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("propagateSizeHints") && previous)
                previous(type, context, message);
        });
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    int status = 0;
    for (const OruGalleryPage* page : pages) {
        stage.Open(*page);
        std::string path = options.screenshotDir + "/" + page->name + ".png";
        const std::vector<QWidget*> windows = widgets.GetShownWindows();
        const bool saved =
            windows.empty()
                ? OruQtOffscreen::SavePNG(stage.GetViewer(), path.c_str()) == S_OK
                : SaveWindowPicture(windows.front(), options.width, options.height, path);
        if (saved)
            std::printf("%s\n", path.c_str());
        else
            status = Fail("cannot write " + OruRecordFile::Quote(path), Exit::RunFailed);
        for (const std::string& left : stage.Close())
            status = Fail("page " + std::string(page->name) + " left " + left + " alive",
                          Exit::RunFailed);
    }
    return status;
}

// Headless play of one page: the input script, then the replay, on the deterministic loop.
int Headless(const OruGalleryOptions& options, const OruGalleryPage& page,
             const std::vector<OruGalleryInput::Step>& steps) {
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    OruGalleryWatch watch(stdout);
    int status = 0;
    auto tick = [&] {
        if (options.watch && !watch.Tick(stage.GetViewer()) && !status)
            status = Fail(std::string("--watch: cannot write to standard output: ") +
                              std::strerror(errno),
                          Exit::RunFailed);
    };
    stage.Open(page);
    const OruGalleryPageHooks hooks = stage.GetHooks();
    tick();
    OruGalleryInput::Play(steps, stage.GetViewer());
    tick();
    OruGalleryInput::Replay(stage.GetViewer());
    tick();
    // What the session left: the models' contents and the page's picture.
    if (hooks.describeModels && std::getenv("ORU_GALLERY_LOG_MODEL"))
        std::printf("%s", hooks.describeModels().c_str());
    if (!options.screenshotDir.empty()) {
        std::string path = options.screenshotDir + "/" + page.name + ".png";
        if (!QDir().mkpath(QString::fromStdString(options.screenshotDir)) ||
            OruQtOffscreen::SavePNG(stage.GetViewer(), path.c_str()) != S_OK)
            status = Fail("cannot write " + OruRecordFile::Quote(path), Exit::RunFailed);
    }
    for (const std::string& left : stage.Close())
        status =
            Fail("page " + std::string(page.name) + " left " + left + " alive", Exit::RunFailed);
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
    // Menus and toolkit windows in the font the views draw with, as on every machine.
    if (OruQtFont* font = OruQtFont::GetShared())
        QApplication::setFont(QFont(font->GetFamily(), 9));
    OruGalleryStage stage(options.width, options.height, OruQtFont::GetShared());
    int status = 0;
    {
        OruGalleryWindow window(stage, options.width, options.height);
        window.show();
        if (!pages.empty())
            window.ShowPage(pages.front()->name);
        if (OruRecord::GetMain()->IsReplay())
            ReplayInWindow();
        OruGalleryWatch watch(stdout);
        QTimer watchTimer;
        if (options.watch) {
            // The user's acts become transactions; printed as they come, five times a second.
            QObject::connect(&watchTimer, &QTimer::timeout, [&] {
                if (!watch.Tick(stage.GetViewer())) {
                    Fail(std::string("--watch: cannot write to standard output: ") +
                             std::strerror(errno),
                         0);
                    app.exit(Exit::RunFailed);
                }
            });
            watchTimer.start(200);
        }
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

// Standard output must have taken everything written to it.
int Flushed(int status) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return Fail(std::string("cannot write to standard output: ") + std::strerror(errno),
                    status ? status : int(Exit::RunFailed));
    return status;
}

int Run(int argc, char** argv) {
    OruGalleryOptions options;
    std::string error;
    if (!OruGalleryOptions::Parse(argc, argv, options, error))
        return Fail(error + " (see --help)", Exit::BadUsage);
    if (options.help) {
        std::printf("%s", OruGalleryOptions::Usage());
        return Exit::Done;
    }
    if (options.watch)
        OruSYPWatcher::SetAutomation(1); // the controllers log their selection changes
    if (options.listPages) {
        for (const OruGalleryPage& page : OruGalleryPages())
            std::printf("%s\n", page.name);
        return Exit::Done;
    }
    std::vector<const OruGalleryPage*> pages;
    if (!ChoosePages(options, pages))
        return Fail("no page " + OruRecordFile::Quote(options.page) + " (pages: " + PageNames() +
                        ")",
                    Exit::BadUsage);
    const bool window = options.screenshotDir.empty() && !options.headless;
    if (window && !HasDisplay())
        return Fail("no display for a window (DISPLAY is not set); use --screenshot DIR or "
                    "--headless, or run on a display",
                    Exit::NoDisplay);

    std::vector<OruGalleryInput::Step> steps;
    if (!options.inputFile.empty() &&
        !OruGalleryInput::Read(options.inputFile.c_str(), steps, error))
        return Fail(Named("--input", options.inputFile) + ": " + error, Exit::BadFile);
    int status = Exit::Done, refused = 0;
    if (!options.replayFile.empty() && !StartReplay(options.replayFile, refused, status))
        return status;
    if (!options.recordFile.empty() && !StartCapture(options.recordFile, status))
        return status;

    // Screenshots and headless runs need no display.
    if (!window && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietRuntimeDirectory();
    {
        qInstallMessageHandler(QtStartMessages::Hold);
        QApplication app(argc, argv);
        QtStartMessages::Release();
        status = options.headless ? Headless(options, *pages.front(), steps)
                 : window         ? Window(app, options, pages)
                                  : Screenshots(options, pages);
    }
    OruRecord* record = OruRecord::GetMain();
    const bool capturing = record->IsCapture();
    if (record->Stop() != S_OK && capturing)
        status = Fail(Named("--record", options.recordFile) +
                          ": the record could not be written completely",
                      Exit::RunFailed);
    if (refused && status == Exit::Done)
        status = Fail(Named("--replay", options.replayFile) + ": " + std::to_string(refused) +
                          (refused == 1 ? " problem" : " problems") +
                          " in the record; the rest was replayed",
                      Exit::EntriesRefused);
    return status;
}
} // namespace

int main(int argc, char** argv) { return Flushed(Run(argc, argv)); }
