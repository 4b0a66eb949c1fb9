// Our tree view against Qt's QTreeView, side by side in one process on the same shapes of a large
// tree (a root with 1,000,000 children, a balanced tree of 1,000,000 nodes with fan-out 4, a chain
// 256 deep, the deepest our tree opens), every node expanded, both painted into a 640 × 480
// QImage with QPainter (ours through the painter render of the Qt backend). QTreeView gets our
// font and our row height (through a delegate's size hint) and uniform row heights:
//   first update  expanding every node, the first layout and the first paint; each side first
//                 does one unmeasured first update of its own, so that neither side's measure
//                 pays for the caches the benchmark before it left cold
//   scroll page   one page further down (wrapping at the end) and its paint; ours with the
//                 children cache on, as during a scroll, after a first cached page
// Prints "ratio <what> ours/QTreeView: <number>" (below 1 we are faster) and the model calls
// the tree made, and the lines each side has to show.
#include "TreeShapeQtModel.h"

#include "OruApplication.h"
#include "OruBenchTimes.h"
#include "OruGeneratedTreeModel.h"
#include "OruQtFont.h"
#include "OruQtOffscreen.h"
#include "OruTreeView.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 640, kHeight = 480;
using Shape = OruGeneratedTreeModel::Shape;

struct ShapeInfo {
    const char* name;
    Shape shape;
    int nodes, fanOut;
};
const ShapeInfo kShapes[] = {
    {"flat", Shape::Flat, 1000001, 1},
    {"balanced", Shape::Balanced, 1000000, 4},
    {"chain", Shape::Chain, 256, 1},
};

// The sample model of a shape, its node objects made once, before any measure.
OruGeneratedTreeModel& ModelOf(const ShapeInfo& info) {
    static std::map<std::string, OruVar<OruGeneratedTreeModel>> models;
    OruVar<OruGeneratedTreeModel>& model = models[info.name];
    if (!model) {
        switch (info.shape) {
        case Shape::Flat:
            model = OruGeneratedTreeModel::MakeFlat(info.nodes - 1);
            break;
        case Shape::Balanced:
            model = OruGeneratedTreeModel::MakeBalanced(info.nodes, info.fanOut);
            break;
        case Shape::Chain:
            model = OruGeneratedTreeModel::MakeChain(info.nodes);
            break;
        }
        for (int i = 0; i < model->CountNodes(); ++i)
            model->Node(i);
    }
    return *model;
}

// Our tree in a viewer of its own, the Qt font, bar at the right.
class OursRig {
public:
    explicit OursRig(const ShapeInfo& info)
        : _model(ModelOf(info)), _image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        _root = new OruCommand(&OruApplication::Get(), "Bench");
        _viewer = new OruVizViewer(_root, "Viewer", kWidth, kHeight);
        _viewer->SetFont(OruQtFont::GetShared());
        _tree = new OruTreeView(_viewer, "TreeView", OruScrollableView::StyleVerticalBarAtRight);
        _tree->SetModel(OruIViewModel_var(&_model));
        _tree->SetRoot(OruAdopt(new OruPathElement(_model.Root().Get())));
        Paint();
    }
    ~OursRig() {
        _root->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
    void ExpandAll() {
        for (int i = 0; i < _model.CountNodes(); ++i)
            if (_model.ChildCount(i) > 0)
                _tree->Expand(_model.Node(i));
    }
    void Paint() {
        QPainter painter(&_image);
        OruQtOffscreen::Paint(painter, _viewer, kWidth, kHeight);
    }
    void ScrollPage() {
        const float rows =
            std::floor(static_cast<float>(_tree->GetHeight()) / _tree->GetRowHeight());
        float y = _tree->GetScrollY() + rows * _tree->GetRowHeight();
        if (y > _tree->GetVirtualHeight() - static_cast<float>(_tree->GetHeight()))
            y = 0;
        _tree->SetScrollY(y);
    }
    OruTreeView* Tree() { return _tree; }
    int RowsShown() const {
        return static_cast<int>(
            std::ceil(static_cast<float>(_tree->GetHeight()) / _tree->GetRowHeight()));
    }
    OruGeneratedTreeModel& Model() { return _model; }

private:
    OruGeneratedTreeModel& _model;
    QImage _image;
    OruCommand* _root = nullptr;
    OruVizViewer* _viewer = nullptr;
    OruTreeView* _tree = nullptr;
};

// Our font and row height, measured once on a tree of ours.
struct OurLooks {
    QFont font;
    int rowHeight = 0;
};
const OurLooks& Looks() {
    static const OurLooks looks = [] {
        OurLooks l;
        float ascent = 0;
        OruQtFont* font = OruQtFont::GetShared();
        l.font = font->MakeQFont(font->GetDefaultHeight(), ascent);
        OursRig rig(kShapes[0]);
        l.rowHeight = static_cast<int>(rig.Tree()->GetRowHeight());
        return l;
    }();
    return looks;
}

// The default delegate, its rows of our height.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    explicit RowHeightDelegate(int rowHeight) : _rowHeight(rowHeight) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), _rowHeight);
    }

private:
    int _rowHeight;
};

// QTreeView on the same shape, shown (offscreen) at the same size.
class QtRig {
public:
    explicit QtRig(const ShapeInfo& info)
        : _model(info.shape, info.nodes, info.fanOut),
          _image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied),
          _delegate(Looks().rowHeight) {
        _view.setFont(Looks().font);
        _view.setItemDelegate(&_delegate);
        _view.setModel(&_model);
        _view.setHeaderHidden(true);
        _view.setUniformRowHeights(true);
        _view.resize(kWidth, kHeight);
        _view.show();
        QApplication::processEvents();
        Paint();
    }
    void ExpandAll() { _view.expandAll(); }
    void Paint() { _view.render(&_image); }
    int RowHeight() const { return _view.sizeHintForRow(0); }
    int RowsShown() const {
        const int h = _view.viewport()->height();
        return (h + RowHeight() - 1) / RowHeight();
    }
    void ScrollPage() {
        QScrollBar* bar = _view.verticalScrollBar();
        int v = bar->value() + bar->pageStep();
        bar->setValue(v > bar->maximum() ? 0 : v);
    }

private:
    TreeShapeQtModel _model;
    QImage _image;
    RowHeightDelegate _delegate;
    QTreeView _view;
};

std::map<std::string, double> modelCalls;

void OursFirstUpdate(benchmark::State& state, const ShapeInfo* info) {
    {
        OursRig warmUp(*info);
        warmUp.ExpandAll();
        warmUp.Paint();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<OursRig>(*info);
        rig->Model().ResetCalls();
        state.ResumeTiming();
        rig->ExpandAll();
        rig->Paint();
        state.PauseTiming();
        modelCalls[std::string("GetChildren first update ") + info->name] =
            static_cast<double>(rig->Model().Calls().getChildren);
        rig.reset();
        state.ResumeTiming();
    }
}

void QtFirstUpdate(benchmark::State& state, const ShapeInfo* info) {
    {
        QtRig warmUp(*info);
        warmUp.ExpandAll();
        warmUp.Paint();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<QtRig>(*info);
        state.ResumeTiming();
        rig->ExpandAll();
        rig->Paint();
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}

void OursScrollPage(benchmark::State& state, const ShapeInfo* info) {
    OursRig rig(*info);
    rig.ExpandAll();
    rig.Paint();
    rig.Tree()->OnScrollStart();
    rig.ScrollPage();
    rig.Paint(); // the first cached page asks the model once per expanded node
    rig.Model().ResetCalls();
    long pages = 0;
    for (auto _ : state) {
        rig.ScrollPage();
        rig.Paint();
        ++pages;
    }
    modelCalls[std::string("GetChildren per scroll page ") + info->name] =
        pages ? static_cast<double>(rig.Model().Calls().getChildren) / static_cast<double>(pages)
              : 0;
    rig.Tree()->OnScrollStop();
}

void QtScrollPage(benchmark::State& state, const ShapeInfo* info) {
    QtRig rig(*info);
    rig.ExpandAll();
    rig.Paint();
    for (auto _ : state) {
        rig.ScrollPage();
        rig.Paint();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        // Both sides show the same lines a page.
        OursRig ours(kShapes[0]);
        QtRig qt(kShapes[0]);
        std::printf("rows of %g pixels ours, %d QTreeView; lines shown a page ours: %d, "
                    "QTreeView: %d\n",
                    ours.Tree()->GetRowHeight(), qt.RowHeight(), ours.RowsShown(), qt.RowsShown());
        if (ours.RowsShown() != qt.RowsShown()) {
            std::fprintf(stderr, "oruview-bench-treeview: the sides show other numbers of lines\n");
            return 1;
        }
    }
    for (const ShapeInfo& info : kShapes) {
        const std::string s = info.name;
        benchmark::RegisterBenchmark(("OursFirstUpdate/" + s).c_str(), OursFirstUpdate, &info)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("QtFirstUpdate/" + s).c_str(), QtFirstUpdate, &info)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
        benchmark::RegisterBenchmark(("OursScrollPage/" + s).c_str(), OursScrollPage, &info)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.3)
            ->Repetitions(5);
        benchmark::RegisterBenchmark(("QtScrollPage/" + s).c_str(), QtScrollPage, &info)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.3)
            ->Repetitions(5);
    }
    OruBenchTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const ShapeInfo& info : kShapes) {
        const std::string s = info.name;
        for (const char* what : {"FirstUpdate", "ScrollPage"}) {
            const double ours = reporter.Time(std::string("Ours") + what + "/" + s);
            const double qt = reporter.Time(std::string("Qt") + what + "/" + s);
            if (ours > 0 && qt > 0)
                std::printf("ratio %s %s ours/QTreeView: %.3f\n",
                            std::string(what) == "FirstUpdate" ? "first-update" : "scroll-page",
                            info.name, ours / qt);
        }
    }
    for (const auto& [what, count] : modelCalls)
        std::printf("model calls %s: %.0f\n", what.c_str(), count);
    return 0;
}
