// Pictures: off-screen images, their sizes capped (their surface is in
// fw_painter_graphics.cpp).
#include "fw_graphics.h"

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

} // namespace fw
