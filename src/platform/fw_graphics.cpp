// Pictures: off-screen images with a surface of their own.
#include "fw_graphics.h"

#include "fw_painter_graphics.h"

#include <QPainter>

namespace fw {

namespace {

// The largest picture the program makes; sizes that come from files are capped here
// before any memory is taken.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = qint64(64) * 1024 * 1024;

} // namespace

// ---------------------------------------------------------------------------------
// Picture

Picture::Picture(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        qint64(width) * height > kMaxPicturePixels)
        return;
    m_image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (!m_image.isNull()) m_image.fill(Qt::white);
}

namespace {

// Owns the painter that a picture's surface draws with; a base class so the painter
// exists before the PainterGraphics part is made.
struct PainterOwner {
    explicit PainterOwner(QImage* image) : painter(std::make_unique<QPainter>()) {
        if (image && !image->isNull()) painter->begin(image);
    }
    std::unique_ptr<QPainter> painter;
};

class PictureGraphics : private PainterOwner, public PainterGraphics {
  public:
    explicit PictureGraphics(QImage* image)
        : PainterOwner(image), PainterGraphics(PainterOwner::painter.get(), image ? image->width() : 0,
                                               image ? image->height() : 0) {}
    ~PictureGraphics() override {
        if (PainterOwner::painter->isActive()) PainterOwner::painter->end();
    }
};

} // namespace

std::unique_ptr<Graphics> Picture::NewGraphics() {
    return std::make_unique<PictureGraphics>(&m_image);
}

} // namespace fw
