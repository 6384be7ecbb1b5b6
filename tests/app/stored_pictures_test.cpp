// The edition's picture drawn ahead on a thread of its own while the start goes on: its
// accessor gives that drawing, once, pixel for pixel the picture drawn on the spot. A
// program of its own, so that no other test has made the pictures first.
#include "StoredPictures.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(StoredPictures, APictureDrawnAheadIsThePictureDrawnOnTheSpotMadeOnce) {
    const QString name = QStringLiteral("year7ball2");
    ASSERT_EQ(StoredPictures::LoadCount(name), 0);
    StoredPictures::BeginDrawing(name);
    StoredPictures::BeginDrawing(name); // begun already: nothing more
    const fw::Picture& ahead = year7ball2();
    EXPECT_EQ(StoredPictures::LoadCount(name), 1);
    const QImage spot = StoredPictures::Drawn(name).image();
    ASSERT_FALSE(spot.isNull());
    EXPECT_EQ(ahead.Width(), 297);
    EXPECT_TRUE(ahead.image() == spot) << "the drawing ahead differs from one on the spot";
    // Made: a later beginning draws nothing again and the accessor keeps its picture.
    StoredPictures::BeginDrawing(name);
    EXPECT_EQ(&year7ball2(), &ahead);
    EXPECT_EQ(StoredPictures::LoadCount(name), 1);
}

TEST(StoredPictures, ADrawingNobodyTookIsFinishedWhenItsKeeperGoes) {
    const QString name = QStringLiteral("bargraph");
    ASSERT_EQ(StoredPictures::LoadCount(name), 0);
    { const StoredPictures::DrawingAhead drawing(name); }
    // Nothing runs on any more; the accessor draws the picture on the spot, once.
    EXPECT_TRUE(bargraph().image() == StoredPictures::Drawn(name).image());
    EXPECT_EQ(StoredPictures::LoadCount(name), 1);
}

TEST(StoredPictures, UnknownNamesBeginNothing) {
    StoredPictures::BeginDrawing(QStringLiteral("no such picture"));
    EXPECT_TRUE(StoredPictures::Drawn(QStringLiteral("no such picture")).IsNull());
}

} // namespace
