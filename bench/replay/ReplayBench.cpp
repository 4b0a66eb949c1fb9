// oruview-bench-replay: replays a 10,000-entry recording of the gallery's list page headless and
// tells the entries replayed per second and the share of the replay spent reading the record and
// resolving its command paths.
//
// The recording is made first, in this process, from a seeded stream of moves, clicks, double
// clicks, drags, wheel steps and keys. Each round opens the page, reads the file, replays every
// entry (drawing the page when a view asked for it), and closes the page. Resolving is timed as
// the same lookups done on their own: per entry, the trigger or command path to its command, the
// receiving command back to its path, and every command path the entry carries both ways.
#include "OruApplication.h"
#include "OruBenchTimes.h"
#include "OruGalleryInput.h"
#include "OruGalleryPage.h"
#include "OruGalleryStage.h"
#include "OruQtFont.h"
#include "OruRecord.h"
#include "OruRecordFile.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr size_t kEntries = 10000;
constexpr int kWidth = 1024, kHeight = 640;
constexpr int kRounds = 5;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// One seeded chunk of user input over the whole page.
std::string InputChunk(std::mt19937& random, int steps) {
    std::uniform_int_distribution<int> x(4, kWidth - 4), y(4, kHeight - 4), kind(0, 99);
    static const char* keys[] = {"down", "up", "left", "right", "tab"};
    std::ostringstream out;
    for (int i = 0; i < steps; ++i) {
        int k = kind(random), px = x(random), py = y(random);
        if (k < 50)
            out << "move " << px << " " << py << "\n";
        else if (k < 72)
            out << "click " << px << " " << py << "\n";
        else if (k < 80)
            out << "dclick " << px << " " << py << "\n";
        else if (k < 88)
            out << "wheel " << px << " " << py << " " << (k % 2 ? 1 : -2) << "\n";
        else if (k < 94)
            out << "key " << keys[k % 5] << "\n";
        else
            out << "drag " << px << " " << py << " " << x(random) << " " << y(random) << "\n";
    }
    return out.str();
}

// Records the list page until kEntries entries are kept, and writes exactly those to path.
bool MakeRecording(const OruGalleryPage& page, const std::string& path) {
    const std::string raw = path + ".raw";
    OruRecord* record = OruRecord::GetMain();
    if (record->StartCaptureToFile(raw.c_str()) != S_OK)
        return false;
    {
        OruGalleryStage stage(kWidth, kHeight, OruQtFont::GetShared());
        stage.Open(page);
        std::mt19937 random(15);
        for (int chunk = 0; chunk < 200 && record->GetEntries().size() < kEntries; ++chunk) {
            std::vector<OruGalleryInput::Step> steps;
            std::string error;
            if (!OruGalleryInput::Parse(InputChunk(random, 200), steps, error))
                return false;
            OruGalleryInput::Play(steps, stage.GetViewer());
        }
        stage.Close();
    }
    record->Stop();
    std::vector<OruRecord::Entry> entries;
    std::map<std::string, int> levels;
    std::ostringstream errors;
    if (OruRecordFile::Read(raw.c_str(), entries, levels, errors) != 0 || entries.size() < kEntries)
        return false;
    ::unlink(raw.c_str());
    std::ofstream out(path, std::ios::binary);
    out << OruRecordFile::FormatHeader();
    for (const auto& level : levels)
        out << OruRecordFile::FormatLevel(level.first, level.second);
    for (size_t i = 0; i < kEntries; ++i)
        out << OruRecordFile::FormatEntry(entries[i]);
    out.close();
    return static_cast<bool>(out);
}

// The path lookups of a replay, on their own.
double ResolveSeconds(const std::vector<OruRecord::Entry>& entries) {
    OruRecord* record = OruRecord::GetMain();
    const std::string root = OruApplication::Get().GetName().Std() + "/";
    size_t found = 0;
    auto start = Clock::now();
    for (const OruRecord::Entry& entry : entries) {
        OruCommand* trigger =
            entry.trigger.empty() ? nullptr : record->GetCmdFromPath(entry.trigger.c_str());
        OruCommand* receiver = record->GetCmdFromPath(entry.commandPath.c_str());
        found += (trigger != nullptr) + (receiver != nullptr);
        found += record->GetPathFromCmd(receiver).Std().empty() ? 0 : 1;
        for (const auto& item : entry.marshal.Items()) {
            if (item.kind != OruMarshal::Item::Bytes || item.bytes.compare(0, root.size(), root))
                continue;
            OruCommand* command = record->GetCmdFromPath(item.bytes.c_str());
            found += record->GetPathFromCmd(command).Std().empty() ? 0 : 1;
        }
    }
    double seconds = Seconds(start);
    if (found == 0)
        std::fprintf(stderr, "oruview-bench-replay: no path of the record resolves\n");
    return seconds;
}

struct Round {
    double read = 0, resolve = 0, replay = 0;
    int replayed = 0;
};

// One replay of the file on a fresh page.
Round ReplayOnce(const OruGalleryPage& page, const std::string& path, bool redrawEveryEntry) {
    Round round;
    OruRecord* record = OruRecord::GetMain();
    OruGalleryStage stage(kWidth, kHeight, OruQtFont::GetShared());
    stage.Open(page);
    // The previous round's entries are freed first, not counted as reading this one.
    record->StartReplay({}, {});
    record->Stop();
    auto start = Clock::now();
    if (record->StartReplayFromFile(path.c_str()) != S_OK)
        return round;
    round.read = Seconds(start);
    round.resolve = ResolveSeconds(record->GetEntries());
    start = Clock::now();
    round.replayed = OruGalleryInput::Replay(stage.GetViewer(), redrawEveryEntry);
    round.replay = Seconds(start);
    record->Stop();
    stage.Close();
    return round;
}

bool Report(const char* what, const std::vector<Round>& rounds) {
    std::vector<double> read, resolve, replay;
    for (const Round& r : rounds) {
        if (r.replayed != static_cast<int>(kEntries)) {
            std::fprintf(stderr, "oruview-bench-replay: %d of %zu entries replayed\n", r.replayed,
                         kEntries);
            return false;
        }
        read.push_back(r.read);
        resolve.push_back(r.resolve);
        replay.push_back(r.replay);
    }
    const double readTime = OruBenchMedian(read), resolveTime = OruBenchMedian(resolve);
    const double total = readTime + OruBenchMedian(replay);
    std::printf("%-34s %9.0f entries/s  replay %7.3f s  read %5.1f%%  resolve %5.1f%%  "
                "read+resolve %5.1f%%\n",
                what, kEntries / total, total, 100 * readTime / total, 100 * resolveTime / total,
                100 * (readTime + resolveTime) / total);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const OruGalleryPage* page = OruFindGalleryPage("list");
    if (!page) {
        std::fprintf(stderr, "oruview-bench-replay: no list page\n");
        return 1;
    }
    char scratch[] = "/tmp/oru-bench-replay-XXXXXX";
    if (!::mkdtemp(scratch)) {
        std::fprintf(stderr, "oruview-bench-replay: cannot make a scratch folder\n");
        return 1;
    }
    const std::string path = std::string(scratch) + "/list.orurecord";
    int status = 0;
    if (!MakeRecording(*page, path)) {
        std::fprintf(stderr, "oruview-bench-replay: cannot record %zu entries of the list page\n",
                     kEntries);
        status = 1;
    } else {
        std::printf("list page, %zu entries, median of %d rounds\n", kEntries, kRounds);
        std::vector<Round> drawnWhenAsked, drawnEachEntry;
        for (int i = 0; i < kRounds; ++i) {
            drawnWhenAsked.push_back(ReplayOnce(*page, path, false));
            drawnEachEntry.push_back(ReplayOnce(*page, path, true));
        }
        if (!Report("replay, drawn when asked", drawnWhenAsked) ||
            !Report("replay, drawn after every entry", drawnEachEntry))
            status = 1;
    }
    ::unlink(path.c_str());
    ::rmdir(scratch);
    return status;
}
