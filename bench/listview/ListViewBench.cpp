// oruview-bench-listview: one frame of the gallery's list of 10,000,000 rows in 8 columns at
// 1920 × 1080, drawn by the list view through the Qt painter render and, side by side in the
// same process, by Qt's QTableView on an equivalent model (the same font, Fusion style, fixed row
// height, explicit column widths) rendered into an image of the same format. Each steady frame
// shows other rows (both scroll to the same row first); the first, cold frame of a new view is
// timed apart (the median over several new views of each). Then the heap the list view holds with
// 1,000 and with 10,000,000 rows, the model's own allocations (its row objects) set apart.
#include "OruBenchAllocations.h"
#include "OruBenchTableModel.h"

#include "OruBasicViewController.h"
#include "OruIListColorModel.h"
#include "OruListView.h"
#include "OruSampleCells.h"
#include "OruSampleListModel.h"

#include "OruApplication.h"
#include "OruQtFont.h"
#include "OruQtOffscreen.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kRows = 10000000;

// The sample model counting the list view's calls; what it allocates is the model's.
class CountingModel : public OruSampleListModel {
    ORU_DECLARE_CLASS(CountingModel)
public:
    explicit CountingModel(int rows) : OruSampleListModel(rows) {}
    int GetItemCount(const OruBaseUnknown_var& parent) override {
        OruBenchAllocations::ModelScope scope;
        ++calls;
        return OruSampleListModel::GetItemCount(parent);
    }
    HRESULT GetItems(const OruBaseUnknown_var& parent, int first, int count,
                     OruListValOruBaseUnknown_var& items) override {
        OruListValOruBaseUnknown_var fetched;
        HRESULT hr;
        {
            OruBenchAllocations::ModelScope scope;
            ++calls;
            hr = OruSampleListModel::GetItems(parent, first, count, fetched);
        }
        for (const OruBaseUnknown_var& row : fetched) // the view's list grows outside the model
            items.Append(row);
        return hr;
    }
    OruUnicodeString GetLabel(const OruBaseUnknown_var& row, const OruString& column) override {
        OruBenchAllocations::ModelScope scope;
        ++calls;
        return OruSampleListModel::GetLabel(row, column);
    }
    OruUnicodeString GetIcon(const OruBaseUnknown_var& row, const OruString& column) override {
        OruBenchAllocations::ModelScope scope;
        ++calls;
        return OruSampleListModel::GetIcon(row, column);
    }
    int GetStyle(const OruBaseUnknown_var& row, const OruString& column) override {
        OruBenchAllocations::ModelScope scope;
        ++calls;
        return OruSampleListModel::GetStyle(row, column);
    }
    long long calls = 0;

protected:
    ~CountingModel() override = default;
};

// The colour questions, counted too.
class CountingColours : public OruIListColorModelDelegate<CountingModel> {
    using Base = OruIListColorModelDelegate<CountingModel>;

public:
    explicit CountingColours(CountingModel* model) : Base(model) {}
    HRESULT GetCellTextColor(const OruBaseUnknown_var& row, const OruString& column, int& r, int& g,
                             int& b, int& a) override {
        ++_impl->calls;
        return Base::GetCellTextColor(row, column, r, g, b, a);
    }
    HRESULT GetStyleTextColor(int style, int& r, int& g, int& b, int& a) override {
        ++_impl->calls;
        return Base::GetStyleTextColor(style, r, g, b, a);
    }
    HRESULT GetCellBackgroundColor(const OruBaseUnknown_var& row, const OruString& column, int& r,
                                   int& g, int& b, int& a) override {
        ++_impl->calls;
        return Base::GetCellBackgroundColor(row, column, r, g, b, a);
    }
    HRESULT GetStyleBackgroundColor(int style, int& r, int& g, int& b, int& a) override {
        ++_impl->calls;
        return Base::GetStyleBackgroundColor(style, r, g, b, a);
    }
};

} // namespace

ORU_IMPLEMENT_CLASS(CountingModel, OruSampleListModel, "OruBench");
ORU_DECLARE_DELEGATION(CountingModel, OruIListColorModel, CountingColours);

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The gallery's main list: sortable, the header to the right edge, the vertical bar at the right.
OruListView* MakeList(OruVizViewer* viewer, CountingModel* model) {
    auto* list = new OruListView(viewer, "List",
                                 OruListView::StyleSortOnHeaderClick |
                                     OruListView::StyleHeaderToRightEdge | 2);
    OruIColumnModel_var columns;
    list->GetColumnModel(columns);
    OruSampleListModel::AddColumnsTo(columns);
    list->SetModel(OruIViewModel_var(model));
    new OruBasicViewController(list);
    return list;
}

void Destroy(OruCommand* command) {
    command->RequestDelayedDestruction();
    OruApplication::Get().RunPending();
}

void DrawOurs(OruVizViewer* viewer, QImage& image) {
    QPainter painter(&image);
    OruQtOffscreen::Paint(painter, viewer, kWidth, kHeight);
}

void DrawTable(QTableView& view, QImage& image) {
    QPainter painter(&image);
    view.render(&painter);
}

// The first row shown by frame i, the same for both.
int FirstRowOfFrame(int i) { return static_cast<int>((i * 7919LL * 57) % (kRows - 100)); }

// The heap the list holds after its first frame, without the model's allocations.
long long ViewBytes(OruVizViewer* viewer, int rows, long long& modelBytes) {
    auto model = OruAdopt(new CountingModel(rows));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    const long long before = OruBenchAllocations::LiveOtherBytes();
    const long long modelBefore = OruBenchAllocations::LiveModelBytes();
    OruListView* list = MakeList(viewer, model);
    list->SetExactScrollY(rows / 2 * static_cast<double>(list->GetRowHeight()));
    DrawOurs(viewer, image);
    DrawOurs(viewer, image);
    const long long after = OruBenchAllocations::LiveOtherBytes();
    modelBytes = OruBenchAllocations::LiveModelBytes() - modelBefore;
    Destroy(list);
    return after - before;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    OruQtFont* font = OruQtFont::GetShared();
    float ascent = 0;
    const QFont qfont = font->MakeQFont(font->GetDefaultHeight(), ascent);

    // Ours.
    auto viewer = OruAdopt(new OruVizViewer(nullptr, "BenchViewer", kWidth, kHeight));
    viewer->SetFont(font);
    auto model = OruAdopt(new CountingModel(kRows));
    OruListView* list = MakeList(viewer, model);

    // QTableView.
    OruBenchTableModel tableModel(kRows);
    auto makeTable = [&](QTableView& table) {
        table.setFont(qfont);
        table.setModel(&tableModel);
        table.verticalHeader()->hide();
        table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        for (int c = 0; c < OruSampleCells::ColumnCount; ++c)
            table.setColumnWidth(c, OruSampleCells::ColumnWidth(c));
        table.resize(kWidth, kHeight);
        table.setAttribute(Qt::WA_DontShowOnScreen);
        table.show();
        QApplication::processEvents();
        table.verticalHeader()->setDefaultSectionSize(static_cast<int>(list->GetRowHeight()));
    };
    QTableView table;
    makeTable(table);

    QImage ours(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QImage theirs(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        // The font's glyphs once for both, so that neither cold frame pays for the other.
        QImage scratch(400, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        painter.setFont(qfont);
        painter.drawText(2, 30, "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    }

    // Cold frames: the first frame of the main views, then of new views beside them.
    constexpr int kColdViews = 7;
    std::vector<double> coldOursTimes, coldTheirsTimes;
    for (int v = 0; v < kColdViews; ++v) {
        OruListView* fresh = v == 0 ? list : MakeList(viewer, model);
        if (fresh != list)
            list->SetVisibility(0);
        auto start = Clock::now();
        DrawOurs(viewer, ours);
        coldOursTimes.push_back(Milliseconds(start));
        if (fresh != list) {
            Destroy(fresh);
            list->SetVisibility(1);
        }
        std::unique_ptr<QTableView> other;
        QTableView* freshTable = &table;
        if (v > 0) {
            other = std::make_unique<QTableView>();
            makeTable(*other);
            freshTable = other.get();
        }
        start = Clock::now();
        DrawTable(*freshTable, theirs);
        coldTheirsTimes.push_back(Milliseconds(start));
    }
    const double coldOurs = Median(coldOursTimes), coldTheirs = Median(coldTheirsTimes);

    // Steady frames, interleaved by rounds; each frame scrolls both to the same row first.
    constexpr int kRounds = 15, kFramesPerRound = 8;
    std::vector<double> oursTimes, theirsTimes;
    long long ourCalls = 0, theirCalls = 0, frames = 0;
    int frame = 0;
    for (int round = 0; round < kRounds + 1; ++round) {
        const long long callsBefore = model->calls, theirBefore = tableModel.calls;
        auto start = Clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) {
            list->SetExactScrollY(FirstRowOfFrame(frame + i) *
                                  static_cast<double>(list->GetRowHeight()));
            DrawOurs(viewer, ours);
        }
        const double oursRound = Milliseconds(start) / kFramesPerRound;
        start = Clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) {
            table.verticalScrollBar()->setValue(FirstRowOfFrame(frame + i));
            DrawTable(table, theirs);
        }
        const double theirsRound = Milliseconds(start) / kFramesPerRound;
        frame += kFramesPerRound;
        if (round == 0)
            continue; // warming up
        oursTimes.push_back(oursRound);
        theirsTimes.push_back(theirsRound);
        ourCalls += model->calls - callsBefore;
        theirCalls += tableModel.calls - theirBefore;
        frames += kFramesPerRound;
    }
    const double steadyOurs = Median(oursTimes), steadyTheirs = Median(theirsTimes);
    // --save DIR keeps the last frame of each, to see that both show the same.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--save") {
            ours.save(QString::fromUtf8(argv[i + 1]) + "/ours.png");
            theirs.save(QString::fromUtf8(argv[i + 1]) + "/qtableview.png");
        }

    std::printf("list of %d rows, 8 columns, %d x %d, rows of %g pixels; %d rounds of %d frames\n",
                kRows, kWidth, kHeight, list->GetRowHeight(), kRounds, kFramesPerRound);
    std::printf("frame ours: %.3f ms, QTableView: %.3f ms (median per frame)\n", steadyOurs,
                steadyTheirs);
    std::printf("ratio frame ours/QTableView: %.3f\n", steadyOurs / steadyTheirs);
    std::printf("cold-frame ours: %.3f ms, QTableView: %.3f ms (median of %d new views)\n",
                coldOurs, coldTheirs, kColdViews);
    std::printf("ratio cold-frame ours/QTableView: %.3f\n", coldOurs / coldTheirs);
    std::printf("model calls per frame ours: %lld, QTableView: %lld\n", ourCalls / frames,
                theirCalls / frames);

    Destroy(list);
    long long warmModel = 0, model1k = 0, model10m = 0;
    ViewBytes(viewer, kRows, warmModel); // fills the process's caches (icons, glyphs) first
    const long long bytes1k = ViewBytes(viewer, 1000, model1k);
    const long long bytes10m = ViewBytes(viewer, kRows, model10m);
    std::printf("view bytes with 1000 rows: %lld (model objects kept alive: %lld bytes)\n", bytes1k,
                model1k);
    std::printf("view bytes with %d rows: %lld (model objects kept alive: %lld bytes)\n", kRows,
                bytes10m, model10m);
    Destroy(viewer);
    return 0;
}
