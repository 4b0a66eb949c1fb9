// The text overlay's frame: 1,000 labels of 3 lines each in the spread layout, over a 1920 × 1080
// viewer with the Qt font. Each frame discards the labels, reads them from the model again, lays
// them out and draws them. Measured three ways: the whole frame into a QImage with QPainter; the
// same frame into a recording render (rebuild, layout and primitive calls without pixels); and,
// as the peer, the same 1,000 labels (fill, frame, icon, three texts, a haloed leader) drawn
// straight with QPainter at the places our layout found, with nothing rebuilt or laid out.
#include "Oru3DViewpoint.h"
#include "OruApplication.h"
#include "OruBenchTimes.h"
#include "OruGetStaticIcon.h"
#include "OruPixelImage.h"
#include "OruQtFont.h"
#include "OruQtOffscreen.h"
#include "OruRecordingRender.h"
#include "OruSampleOverlayModel.h"
#include "OruTextOverlayView.h"
#include "OruVizViewer.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace {
constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kLabels = 1000;

// 1,000 anchors bunched in the middle of the view (so the spread rule is the natural one, and it
// is also forced), labels of three lines: a name with an icon, a mass, a status.
class Rig {
public:
    Rig() : _image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied) {
        _root = new OruCommand(&OruApplication::Get(), "Bench");
        _viewer = new OruVizViewer(_root, "Viewer", kWidth, kHeight);
        _viewer->SetFont(OruQtFont::GetShared());
        Oru3DViewpoint* camera = _viewer->GetMain3DViewpoint();
        camera->SetProjection(Oru3DViewpoint::Orthographic);
        camera->SetCamera({0, 0, 10}, {0, 0, 0}, {0, 1, 0}, 45);
        _model = OruAdopt(new OruSampleOverlayModel);
        _model->properties = {"Name", "Mass", "Status"};
        const char* statuses[] = {"In Work", "Released", "Frozen", "Review"};
        for (int i = 0; i < kLabels; ++i) {
            char name[32], mass[32];
            std::snprintf(name, sizeof name, "Part %04d", i);
            std::snprintf(mass, sizeof mass, "%d.%d kg", i % 40, i % 10);
            const float angle = static_cast<float>(i) * 2.399963f; // a sunflower of anchors
            const float radius = 1.2f * std::sqrt(static_cast<float>(i) / kLabels);
            OruSampleOverlayObject* object = _model->Add(
                name, OruMathPointf(radius * std::cos(angle), radius * std::sin(angle), 0));
            object->lines["Name"] = {name, "I_Part", "", 0};
            object->lines["Mass"] = {mass, "", "", 0};
            object->lines["Status"] = {statuses[i % 4], "", "", 0};
        }
        _overlay = new OruTextOverlayView(_viewer, "Labels");
        _overlay->SetLayout(OruTextOverlayView::LayoutSpread);
        _overlay->SetModel(OruIViewModel_var(_model.Get()));
        Paint();
    }
    ~Rig() {
        _root->RequestDelayedDestruction();
        OruApplication::Get().RunPending();
    }
    void Paint() {
        QPainter painter(&_image);
        OruQtOffscreen::Paint(painter, _viewer, kWidth, kHeight);
    }
    void Record() {
        _recording.Clear();
        _viewer->Draw(_recording);
    }
    // The peer: the labels of the last paint, drawn by hand.
    void PaintByHand() {
        QPainter painter(&_image);
        painter.fillRect(0, 0, kWidth, kHeight, QColor(248, 248, 246));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setFont(QFont("DejaVu Sans", 9));
        const QImage icon(16, 16, QImage::Format_ARGB32_Premultiplied);
        const OruListPtrOruTextOverlayViewItem& items = _overlay->GetItems();
        QPen halo(QColor(255, 255, 255), 3), line(QColor(0, 0, 0), 1);
        for (int i = 1; i <= items.Size(); ++i) {
            const OruTextOverlayViewItem& item = *items[i];
            const QRectF box(item.boxX, item.boxY, item.boxWidth, item.boxHeight);
            painter.fillRect(box, QColor(236, 236, 234, 224));
            painter.setPen(line);
            painter.drawRect(box);
            float y = item.boxY;
            for (int k = 1; k <= item.labels.Size(); ++k) {
                if (k == 1)
                    painter.drawImage(QPointF(item.boxX + 3, y + 2), icon);
                painter.drawText(QPointF(item.boxX + (k == 1 ? 25 : 3), y + 13),
                                 QString::fromStdU32String(item.labels[k].Std()));
                y += static_cast<float>(item.lineHeights[k] + 2);
            }
            const QLineF leader(item.attachX, item.attachY, item.anchorX, item.anchorY);
            painter.setPen(halo);
            painter.drawLine(leader);
            painter.setPen(line);
            painter.drawLine(leader);
            painter.fillRect(QRectF(item.anchorX - 3, item.anchorY - 3, 7, 7), Qt::black);
        }
    }
    OruSampleOverlayModel& Model() { return *_model; }
    OruTextOverlayView& Overlay() { return *_overlay; }

private:
    OruCommand* _root;
    OruVizViewer* _viewer;
    OruVar<OruSampleOverlayModel> _model;
    OruTextOverlayView* _overlay;
    QImage _image;
    OruRecordingRender _recording;
};

std::map<std::string, double> counts;

void OursFrame(benchmark::State& state) {
    Rig rig;
    rig.Model().calls = 0;
    long frames = 0;
    for (auto _ : state) {
        rig.Paint();
        ++frames;
    }
    counts["model calls per frame"] = static_cast<double>(rig.Model().calls) / frames;
    counts["labels placed"] = rig.Overlay().GetItems().Size();
}

void OursLayoutAndPrimitives(benchmark::State& state) {
    Rig rig;
    for (auto _ : state)
        rig.Record();
}

void QPainterDirect(benchmark::State& state) {
    Rig rig;
    for (auto _ : state)
        rig.PaintByHand();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (auto [name, function] : {std::pair{"OursFrame", OursFrame},
                                  std::pair{"OursLayoutAndPrimitives", OursLayoutAndPrimitives},
                                  std::pair{"QPainterDirect", QPainterDirect}})
        benchmark::RegisterBenchmark(name, function)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.3)
            ->Repetitions(5);
    OruBenchTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double frame = reporter.Time("OursFrame"),
                 layout = reporter.Time("OursLayoutAndPrimitives"),
                 direct = reporter.Time("QPainterDirect");
    std::printf("frame ms (1,000 labels x 3 lines, spread): %.3f\n", frame);
    std::printf("layout and primitives ms (recording render): %.3f\n", layout);
    if (frame > 0 && direct > 0)
        std::printf("ratio frame ours/QPainter-direct: %.3f\n", frame / direct);
    for (const auto& [what, count] : counts)
        std::printf("%s: %.0f\n", what.c_str(), count);
    return 0;
}
