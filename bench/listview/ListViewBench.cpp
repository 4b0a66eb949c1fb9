// oruview-bench-listview [--rows N] [--save DIR]: the gallery's list of N rows (10,000,000 unless
// told; 1,000 to 2,147,483,647) in 8 columns at 1920 × 1080, drawn side by side in one process
// into images of one format by
//   ours                  the list view through the Qt painter render;
//   QTableView            Qt's table on an equivalent model with its default delegate: our font,
//                         our row height and header height, Fusion style, fixed sections;
//   QTableView-delegate   the same table with a light delegate (OruBenchLightDelegate);
//   floor                 the least QPainter work that draws our pixels (OruBenchFloor);
//   floor-glyph-runs      the same, its texts drawn from glyphs shaped beforehand.
// Two kinds of frame: "frame" repaints the same rows (what a hover or a selection change costs),
// "scroll-frame" shows the next page each frame, so that no text repeats. Times are the medians
// of rounds that interleave the sides. The cold frame is from a new view to its first pixels
// (construction, model, first paint) on flushed caches, the median of several new views. Every side
// must show the same rows; the floor must draw our pixels. Then the heap the list view holds with
// 1,000 and with N rows, the model's own allocations set apart. --save DIR keeps the last image of
// each side.
#include "OruBenchAllocations.h"
#include "OruBenchFloor.h"
#include "OruBenchLightDelegate.h"
#include "OruBenchTableModel.h"
#include "OruBenchTimes.h"

#include "OruBasicViewController.h"
#include "OruIListColorModel.h"
#include "OruListView.h"
#include "OruSampleCells.h"
#include "OruSampleListModel.h"

#include "OruApplication.h"
#include "OruQtFont.h"
#include "OruQtGlyphRuns.h"
#include "OruQtOffscreen.h"
#include "OruQtTextImages.h"
#include "OruRecordingRender.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
// Above this, row positions in pixels leave the int range of Qt's headers: the table is not run.
constexpr long long kTableMaxRows = 100000000;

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

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "oruview-bench-listview: %s\n", message.c_str());
    std::exit(1);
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

QColor BackgroundOf(OruVizViewer* viewer) {
    float r = 1, g = 1, b = 1;
    viewer->GetBackgroundColor(r, g, b);
    return QColor::fromRgbF(r, g, b);
}

// What our list looks like, for the table to look the same: the fills of the first two rows,
// the header's height and the row height.
struct OurLooks {
    QColor evenRow, oddRow;
    int rowHeight = 0, headerHeight = 0;
};

// The rows a side shows: how many lines, and the model rows of the first and the last.
struct Shown {
    int count = 0;
    long long first = -1, last = -1;
    bool operator==(const Shown& o) const {
        return count == o.count && first == o.first && last == o.last;
    }
};

class Ours {
public:
    Ours(OruVizViewer* viewer, CountingModel* model, QImage& image)
        : image(image), _viewer(viewer), _model(model), _list(MakeList(viewer, model)) {}
    ~Ours() { Destroy(_list); }
    OruListView* List() { return _list; }
    void ShowRow(long long row) {
        _list->SetExactScrollY(static_cast<double>(row) * _list->GetRowHeight());
    }
    void Draw() {
        QPainter painter(&image);
        OruQtOffscreen::Paint(painter, _viewer, kWidth, kHeight);
    }
    Shown RowsShown() {
        const OruListValOruBaseUnknown_var& window = _list->GetWindow();
        Shown shown;
        shown.count = _list->GetVisibleRowCount();
        if (shown.count > 0) {
            shown.first = _model->GetRowId(window[1]);
            shown.last = _model->GetRowId(window[shown.count]);
        }
        return shown;
    }
    std::vector<OruRenderPrimitive> Record() {
        OruRecordingRender recording;
        _viewer->Draw(recording);
        return recording.GetAll();
    }
    OurLooks Looks() {
        ShowRow(0);
        // The metrics are final once the list has drawn.
        const std::vector<OruRenderPrimitive> primitives = Record();
        OurLooks looks;
        looks.rowHeight = static_cast<int>(_list->GetRowHeight());
        looks.headerHeight = static_cast<int>(_list->GetHeaderHeight());
        int found = 0;
        for (const OruRenderPrimitive& p : primitives)
            if (p.kind == OruRenderPrimitive::Polygon && p.pixels.size() == 8 && p.pixels[0] == 0 &&
                p.pixels[1] >= looks.headerHeight && found < 2)
                (found++ == 0 ? looks.evenRow : looks.oddRow) = QColor(p.r, p.g, p.b);
        if (found < 2)
            Fail("cannot find the fills of the list's first rows");
        return looks;
    }

    QImage& image;

private:
    OruVizViewer* _viewer;
    CountingModel* _model;
    OruListView* _list;
};

// QTableView set up as a competent user would for this list.
class Table {
public:
    Table(OruBenchTableModel& model, const QFont& font, const OurLooks& looks, bool light)
        : image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        _view.setFont(font);
        QPalette palette = _view.palette();
        palette.setColor(QPalette::Base, looks.evenRow);
        palette.setColor(QPalette::AlternateBase, looks.oddRow);
        _view.setPalette(palette);
        _view.setAlternatingRowColors(true);
        if (light) {
            _delegate = std::make_unique<OruBenchLightDelegate>(font, looks.rowHeight);
            _view.setItemDelegate(_delegate.get());
        }
        QHeaderView* rows = _view.verticalHeader();
        rows->hide();
        rows->setSectionResizeMode(QHeaderView::Fixed);
        rows->setMinimumSectionSize(1);
        rows->setDefaultSectionSize(looks.rowHeight);
        QHeaderView* columns = _view.horizontalHeader();
        columns->setSectionResizeMode(QHeaderView::Fixed);
        columns->setFixedHeight(looks.headerHeight);
        columns->setStretchLastSection(false);
        _view.setModel(&model);
        for (int c = 0; c < OruSampleCells::ColumnCount; ++c)
            _view.setColumnWidth(c, OruSampleCells::ColumnWidth(c));
        _view.resize(kWidth, kHeight);
        _view.setAttribute(Qt::WA_DontShowOnScreen);
        _view.show();
        QApplication::processEvents();
    }
    void ShowRow(long long row) { _view.verticalScrollBar()->setValue(static_cast<int>(row)); }
    void Draw() {
        QPainter painter(&image);
        _view.render(&painter);
    }
    Shown RowsShown() const {
        Shown shown;
        shown.first = _view.rowAt(0);
        shown.last = _view.rowAt(_view.viewport()->height() - 1);
        if (shown.last < 0)
            shown.last = _view.model()->rowCount() - 1;
        shown.count = static_cast<int>(shown.last - shown.first + 1);
        return shown;
    }

    QImage image;

private:
    std::unique_ptr<OruBenchLightDelegate> _delegate;
    QTableView _view;
};

// One side of the comparison as the timing loops see it.
struct Side {
    std::string name;
    std::function<void(long long row)> showRow;
    std::function<void()> draw;
    std::function<Shown()> rowsShown;
    std::vector<double> times;
};

// Rounds of frames, each round every side in turn; the median per frame of each side.
void TimeRounds(std::vector<Side>& sides, int rounds, int framesPerRound,
                const std::function<void(Side&, int frame)>& before) {
    for (Side& side : sides)
        side.times.clear();
    for (int round = 0; round < rounds + 1; ++round)
        for (Side& side : sides) {
            double total = 0;
            for (int i = 0; i < framesPerRound; ++i) {
                const int frame = round * framesPerRound + i;
                if (before)
                    before(side, frame);
                const auto start = Clock::now();
                side.draw();
                total += Milliseconds(start);
            }
            if (round > 0) // the first round warms up
                side.times.push_back(total / framesPerRound);
        }
}

// The heap the list holds after its first frames, without the model's allocations and without
// the glyphs and text images the font keeps for every view of the process.
long long ViewBytes(OruVizViewer* viewer, int rows, long long& modelBytes) {
    auto model = OruAdopt(new CountingModel(rows));
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    {
        // The same frames once first, so that the process's caches (widths, icons) hold them.
        Ours warm(viewer, model, image);
        warm.ShowRow(rows / 2);
        warm.Draw();
        warm.ShowRow(rows);
        warm.Draw();
    }
    OruQtGlyphRuns& glyphs = OruQtFont::GetShared()->GetGlyphRuns();
    OruQtTextImages& textImages = OruQtFont::GetShared()->GetTextImages();
    glyphs.Clear();
    textImages.Clear();
    const long long before = OruBenchAllocations::LiveOtherBytes();
    const long long modelBefore = OruBenchAllocations::LiveModelBytes();
    long long after = 0;
    {
        Ours ours(viewer, model, image);
        ours.ShowRow(rows / 2);
        ours.Draw();
        ours.ShowRow(rows);
        ours.Draw();
        glyphs.Clear();
        textImages.Clear();
        after = OruBenchAllocations::LiveOtherBytes();
        modelBytes = OruBenchAllocations::LiveModelBytes() - modelBefore;
    }
    return after - before;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += p[x] != q[x];
    }
    return count;
}

void PrintShown(const char* name, const Shown& s) {
    std::printf("rows shown %s: %d (rows %lld to %lld)\n", name, s.count, s.first, s.last);
}

} // namespace

int main(int argc, char** argv) {
    long long rows = OruSampleListModel::kDefaultRowCount;
    std::string saveDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--rows" && i + 1 < argc) {
            char* end = nullptr;
            rows = std::strtoll(argv[++i], &end, 10);
            if (*end || rows < 1000 || rows > INT_MAX)
                Fail(std::string("--rows takes 1000 to 2147483647, not ") + argv[i]);
        } else if (arg == "--save" && i + 1 < argc) {
            saveDir = argv[++i];
        } else {
            Fail("usage: oruview-bench-listview [--rows N] [--save DIR]");
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    OruQtFont* font = OruQtFont::GetShared();
    float ascent = 0;
    const QFont qfont = font->MakeQFont(font->GetDefaultHeight(), ascent);
    {
        // The font's glyphs once for every side, so that no cold frame pays for another.
        QImage scratch(400, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        painter.setFont(qfont);
        painter.drawText(2, 30, "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz");
    }

    auto viewer = OruAdopt(new OruVizViewer(nullptr, "BenchViewer", kWidth, kHeight));
    viewer->SetFont(font);
    auto model = OruAdopt(new CountingModel(static_cast<int>(rows)));
    QImage ourImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto ours = std::make_unique<Ours>(viewer, model, ourImage);
    const OurLooks looks = ours->Looks();
    const bool withTable = rows <= kTableMaxRows;
    std::unique_ptr<OruBenchTableModel> tableModel;
    std::unique_ptr<Table> table, lightTable;
    if (withTable) {
        tableModel = std::make_unique<OruBenchTableModel>(static_cast<int>(rows));
        table = std::make_unique<Table>(*tableModel, qfont, looks, false);
        lightTable = std::make_unique<Table>(*tableModel, qfont, looks, true);
    }
    std::printf("list of %lld rows, 8 columns, %d x %d, rows of %d pixels, header of %d\n", rows,
                kWidth, kHeight, looks.rowHeight, looks.headerHeight);
    if (!withTable)
        std::printf("QTableView not run: %lld rows of %d pixels leave the int range of its "
                    "headers\n",
                    rows, looks.rowHeight);

    // The sides, the floor's frames worked out from ours before any timing.
    const QColor background = BackgroundOf(viewer);
    const QRect frameRect(0, 0, kWidth, kHeight);
    std::vector<std::unique_ptr<OruBenchFloor>> floors;
    size_t floorFrame = 0;
    QImage floorImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<Side> sides;
    sides.push_back({"ours",
                     [&](long long row) { ours->ShowRow(row); },
                     [&] { ours->Draw(); },
                     [&] { return ours->RowsShown(); },
                     {}});
    if (withTable) {
        sides.push_back({"QTableView",
                         [&](long long row) { table->ShowRow(row); },
                         [&] { table->Draw(); },
                         [&] { return table->RowsShown(); },
                         {}});
        sides.push_back({"QTableView-delegate",
                         [&](long long row) { lightTable->ShowRow(row); },
                         [&] { lightTable->Draw(); },
                         [&] { return lightTable->RowsShown(); },
                         {}});
    }
    sides.push_back({"floor",
                     [&](long long) {},
                     [&] {
                         QPainter painter(&floorImage);
                         floors[floorFrame]->Draw(painter);
                     },
                     [&] { return ours->RowsShown(); },
                     {}});
    sides.push_back({"floor-glyph-runs",
                     [&](long long) {},
                     [&] {
                         QPainter painter(&floorImage);
                         floors[floorFrame]->Draw(painter, true);
                     },
                     [&] { return ours->RowsShown(); },
                     {}});

    // Shows a row on every side and checks that they all show the same rows.
    const int page = std::max(1, ours->List()->GetVisibleRowCount() - 1);
    auto showEverywhere = [&](long long row) {
        for (Side& side : sides)
            side.showRow(row);
        ours->Draw();
        const Shown expected = ours->RowsShown();
        for (Side& side : sides)
            if (!(side.rowsShown() == expected))
                Fail(side.name + " shows other rows than ours");
        return expected;
    };
    auto checkFloor = [&](const OruBenchFloor& floor) {
        int differing = 0;
        for (bool glyphRuns : {false, true}) {
            floorImage.fill(Qt::black);
            QPainter painter(&floorImage);
            floor.Draw(painter, glyphRuns);
            painter.end();
            differing += DifferingPixels(floorImage, ours->image);
        }
        return differing;
    };

    // Repaints of the same rows.
    const long long middle = rows / 2;
    const Shown shown = showEverywhere(middle);
    floors.push_back(std::make_unique<OruBenchFloor>(ours->Record(), *font, background, frameRect));
    const int floorDiffers = checkFloor(*floors[0]);
    if (floorDiffers)
        std::printf("the floor draws %d pixels unlike ours\n", floorDiffers);
    constexpr int kRounds = 15, kFramesPerRound = 8;
    TimeRounds(sides, kRounds, kFramesPerRound, nullptr);
    std::vector<double> repaint;
    for (Side& side : sides)
        repaint.push_back(OruBenchMedian(side.times));

    // Scroll frames: a page further each frame, the same pages on every side.
    constexpr int kScrollRounds = 10;
    auto pageRow = [&](int frame) {
        return (middle + static_cast<long long>(frame + 1) * page) % (rows - page);
    };
    floors.clear();
    int scrollFloorDiffers = 0;
    for (int frame = 0; frame < (kScrollRounds + 1) * kFramesPerRound; ++frame) {
        ours->ShowRow(pageRow(frame));
        floors.push_back(
            std::make_unique<OruBenchFloor>(ours->Record(), *font, background, frameRect));
        if (frame == 0) {
            ours->Draw();
            scrollFloorDiffers = checkFloor(*floors[0]);
        }
    }
    const long long callsBefore = model->calls, theirBefore = withTable ? tableModel->calls : 0;
    TimeRounds(sides, kScrollRounds, kFramesPerRound, [&](Side& side, int frame) {
        side.showRow(pageRow(frame));
        floorFrame = static_cast<size_t>(frame);
    });
    const long long scrollFrames = static_cast<long long>(kScrollRounds + 1) * kFramesPerRound;
    const long long ourCalls = (model->calls - callsBefore) / scrollFrames;
    const long long theirCalls =
        withTable ? (tableModel->calls - theirBefore) / scrollFrames / 2 : 0; // two tables
    std::vector<double> scroll;
    for (Side& side : sides)
        scroll.push_back(OruBenchMedian(side.times));
    const Shown lastScroll = showEverywhere(pageRow(scrollFrames - 1));

    // The last rows.
    ours->ShowRow(rows);
    ours->Draw();
    const Shown end = ours->RowsShown();
    if (end.last != rows - 1)
        Fail("the last frame does not show the last row");

    if (!saveDir.empty()) {
        showEverywhere(middle);
        floorFrame = 0;
        floors[0] = std::make_unique<OruBenchFloor>(ours->Record(), *font, background, frameRect);
        sides.back().draw();
        const QString dir = QString::fromStdString(saveDir);
        bool saved = ours->image.save(dir + "/ours.png") && floorImage.save(dir + "/floor.png");
        if (withTable) {
            table->Draw();
            lightTable->Draw();
            saved = saved && table->image.save(dir + "/qtableview.png") &&
                    lightTable->image.save(dir + "/qtableview-delegate.png");
        }
        if (!saved)
            Fail("cannot save the images in " + saveDir);
    }

    // Cold frames: a new view to its first pixels, the main views hidden meanwhile, the caches
    // flushed before each side alike. Each also split where the view is built (with its model,
    // and shown for the table) and its first paint begins.
    constexpr int kColdViews = 7;
    std::vector<double> coldOurs, coldTable, coldOursPaint, coldTablePaint;
    ours->List()->SetVisibility(0);
    for (int v = 0; v < kColdViews; ++v) {
        OruBenchFlushCaches();
        auto start = Clock::now();
        {
            Ours fresh(viewer, model, ourImage);
            const auto built = Clock::now();
            fresh.Draw();
            coldOurs.push_back(Milliseconds(start));
            coldOursPaint.push_back(Milliseconds(built));
            if (fresh.RowsShown().count != shown.count)
                Fail("a new list view shows other rows");
        }
        if (withTable) {
            OruBenchFlushCaches();
            start = Clock::now();
            Table fresh(*tableModel, qfont, looks, false);
            const auto built = Clock::now();
            fresh.Draw();
            coldTable.push_back(Milliseconds(start));
            coldTablePaint.push_back(Milliseconds(built));
            if (fresh.RowsShown().count != shown.count)
                Fail("a new QTableView shows other rows");
        }
    }
    ours->List()->SetVisibility(1);

    for (const Side& side : sides)
        PrintShown(side.name.c_str(), shown);
    std::printf("last rows shown ours: %d (rows %lld to %lld)\n", end.count, end.first, end.last);
    std::printf("scroll frames shown: %lld pages of %d rows, the last rows %lld to %lld\n",
                scrollFrames, page, lastScroll.first, lastScroll.last);
    std::printf("floor draws %d fills, %d lines, %d texts (%d past their clip), %d images; "
                "pixels unlike ours: %d (repaint), %d (scroll)\n",
                floors[0]->CountFills(), floors[0]->CountLines(), floors[0]->CountTexts(),
                floors[0]->CountClippedTexts(), floors[0]->CountImages(), floorDiffers,
                scrollFloorDiffers);
    for (size_t s = 0; s < sides.size(); ++s)
        std::printf("frame %s: %.3f ms, scroll-frame: %.3f ms (median per frame)\n",
                    sides[s].name.c_str(), repaint[s], scroll[s]);
    for (size_t s = 1; s < sides.size(); ++s)
        std::printf("ratio frame ours/%s: %.3f\n", sides[s].name.c_str(), repaint[0] / repaint[s]);
    for (size_t s = 1; s < sides.size(); ++s)
        std::printf("ratio scroll-frame ours/%s: %.3f\n", sides[s].name.c_str(),
                    scroll[0] / scroll[s]);
    if (withTable) {
        std::printf("cold-frame ours: %.3f ms, QTableView: %.3f ms (median of %d new views)\n",
                    OruBenchMedian(coldOurs), OruBenchMedian(coldTable), kColdViews);
        std::printf("ratio cold-frame ours/QTableView: %.4f\n",
                    OruBenchMedian(coldOurs) / OruBenchMedian(coldTable));
        std::printf("cold-frame first paint ours: %.3f ms, QTableView: %.3f ms (medians)\n",
                    OruBenchMedian(coldOursPaint), OruBenchMedian(coldTablePaint));
        std::printf("model calls per scroll frame ours: %lld, QTableView (mean of both): %lld\n",
                    ourCalls, theirCalls);
    } else {
        std::printf("cold-frame ours: %.3f ms (median of %d new views)\n", OruBenchMedian(coldOurs),
                    kColdViews);
        std::printf("cold-frame first paint ours: %.3f ms (median)\n",
                    OruBenchMedian(coldOursPaint));
        std::printf("model calls per scroll frame ours: %lld\n", ourCalls);
    }

    ours.reset();
    table.reset();
    lightTable.reset();
    long long warmModel = 0, model1k = 0, modelN = 0;
    ViewBytes(viewer, static_cast<int>(rows), warmModel); // the caches of the process first
    const long long bytes1k = ViewBytes(viewer, 1000, model1k);
    const long long bytesN = ViewBytes(viewer, static_cast<int>(rows), modelN);
    std::printf("view bytes with 1000 rows: %lld (model objects kept alive: %lld bytes)\n", bytes1k,
                model1k);
    std::printf("view bytes with %lld rows: %lld (model objects kept alive: %lld bytes)\n", rows,
                bytesN, modelN);
    Destroy(viewer);
    return 0;
}
