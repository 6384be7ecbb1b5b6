#pragma once
// A print target on the recording surface: counts pages, keeps the clip rectangles
// the drawing asked for and which page each draw call fell on.
#include "PrintLayout.h"
#include "fw_graphics.h"
#include "fw_recording_graphics.h"

#include <QVector>
#include <functional>

namespace printtest {

class RecordingTarget final : public ChangePresentation1::PrintTarget {
  public:
    RecordingTarget(double width, double height) : graphics(width, height) {}
    fw::Graphics& G() override { return graphics; }
    void NextPage() override {
        if (failAtPage && pages + 1 == failAtPage) throw std::runtime_error("printer failed");
        pageStarts.append(int(graphics.calls().size()));
        ++pages;
    }
    void SetClip(const QRect& area) override {
        if (!area.isNull()) clips.append(area);
    }
    fw::RecordingGraphics graphics;
    int pages = 1;
    int failAtPage = 0;
    QVector<int> pageStarts;
    QVector<QRect> clips;
};

} // namespace printtest
