/*
 * Tests KeyedBitmap, LoadKeyedBitmap and SplitStrip on small images built pixel by pixel.
 * KeyedBitmap makes the bottom-left pixel's colour transparent and leaves every other pixel as it
 * was. LoadKeyedBitmap gives a null image and a warning for a file it cannot read. SplitStrip cuts
 * a strip into count equal-width images, left to right. Each data slot feeds rows to the slot of
 * the same name without "_data".
 */
#include "ui/pictures/KeyedBitmap.h"
#include "ui/pictures/PictureStrip.h"

#include <QTest>

namespace tarvell::ui {
namespace {

// Paints the image row by row from the colours, which must cover it exactly.
QImage ImageOf(int width, int height, const QList<QRgb>& colours)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Pixel i goes to (i % width, i / width). With width 3, i 4 lands at (1, 1).
    for (int i = 0; i < width * height; ++i) {
        image.setPixel(i % width, i / width, colours[i]);
    }
    return image;
}

const QRgb kOlive = qRgb(128, 128, 0);
const QRgb kRed = qRgb(255, 0, 0);
// Differs from olive by one in blue, to show that only an exact match is keyed.
const QRgb kNearOlive = qRgb(128, 128, 1);

} // namespace

class KeyedBitmapTest : public QObject {
    Q_OBJECT

private slots:
    void keysTheBottomLeftColourOnly_data()
    {
        QTest::addColumn<QImage>("bitmap");
        QTest::addColumn<QList<int>>("transparentAt");

        // The top-left pixel differs from the bottom-left one: only the
        // bottom-left colour is the key, and a colour one step away is not.
        QTest::newRow("olive key, red and near-olive kept")
            << ImageOf(3, 2, {kRed, kOlive, kNearOlive, kOlive, kRed, kOlive}) << QList<int>{1, 3, 5};
        // Index 2 is the bottom-left pixel of a 2x2 image and it is red, so only red is keyed and
        // the three olive pixels stay.
        QTest::newRow("key found only in its own corner")
            << ImageOf(2, 2, {kOlive, kOlive, kRed, kOlive}) << QList<int>{2};
        // A single pixel is its own bottom-left pixel, so it always turns transparent.
        QTest::newRow("one pixel") << ImageOf(1, 1, {kRed}) << QList<int>{0};
        // Both pixels are red with different alpha, and both turn transparent, so the key is
        // matched on colour alone.
        QTest::newRow("alpha of the source ignored")
            << ImageOf(2, 1, {qRgba(255, 0, 0, 40), qRgba(255, 0, 0, 255)}) << QList<int>{0, 1};
    }

    void keysTheBottomLeftColourOnly()
    {
        QFETCH(QImage, bitmap);
        QFETCH(QList<int>, transparentAt);

        const QImage keyed = KeyedBitmap(bitmap);

        QCOMPARE(keyed.size(), bitmap.size());
        // The result carries alpha even when the source has none.
        QVERIFY(keyed.hasAlphaChannel());
        for (int i = 0; i < bitmap.width() * bitmap.height(); ++i) {
            const int x = i % bitmap.width();
            const int y = i / bitmap.width();
            if (transparentAt.contains(i)) {
                QCOMPARE(qAlpha(keyed.pixel(x, y)), 0);
            } else {
                QCOMPARE(keyed.pixel(x, y), bitmap.pixel(x, y));
            }
        }
    }

    void keysIndexedBitmapsToo()
    {
        QImage indexed(2, 1, QImage::Format_Indexed8);
        indexed.setColorTable({kRed, kOlive});
        // Index 1 is olive, so the bottom-left pixel (0, 0) is olive and the key is read through
        // the colour table.
        indexed.setPixel(0, 0, 1);
        indexed.setPixel(1, 0, 0);

        const QImage keyed = KeyedBitmap(indexed);

        QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
        QCOMPARE(keyed.pixel(1, 0), kRed);
    }

    void nullStaysNull()
    {
        QVERIFY(KeyedBitmap(QImage()).isNull());
        // The expected warning names the path that could not be read.
        QTest::ignoreMessage(QtWarningMsg, "picture :/pictures/none.png could not be read");
        QVERIFY(LoadKeyedBitmap(QStringLiteral(":/pictures/none.png")).isNull());
    }

    void splitsStripLeftToRight_data()
    {
        QTest::addColumn<QImage>("strip");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QImage>>("images");

        const QRgb green = qRgb(0, 128, 0);
        const QRgb grey = qRgb(128, 128, 128);
        QTest::newRow("two images") << ImageOf(4, 1, {kRed, kRed, green, green}) << 2
                                    << QList<QImage>{ImageOf(2, 1, {kRed, kRed}),
                                                     ImageOf(2, 1, {green, green})};
        // Width 3 split 3 ways gives 1-column images that each keep both rows.
        QTest::newRow("three images, two rows")
            << ImageOf(3, 2, {kRed, green, grey, kOlive, kRed, green}) << 3
            << QList<QImage>{
                   ImageOf(1, 2, {kRed, kOlive}), ImageOf(1, 2, {green, kRed}), ImageOf(1, 2, {grey, green})};
        QTest::newRow("one image is the whole strip")
            << ImageOf(2, 1, {kRed, green}) << 1 << QList<QImage>{ImageOf(2, 1, {kRed, green})};
        // 5 / 2 = 2 columns each, so the fifth, grey column is left out.
        QTest::newRow("ragged right end dropped")
            << ImageOf(5, 1, {kRed, kRed, green, green, grey}) << 2
            << QList<QImage>{ImageOf(2, 1, {kRed, kRed}), ImageOf(2, 1, {green, green})};
        // 1 / 2 = 0 columns, which yields no images rather than zero-width ones.
        QTest::newRow("more images than columns") << ImageOf(1, 1, {kRed}) << 2 << QList<QImage>{};
        QTest::newRow("no images asked") << ImageOf(1, 1, {kRed}) << 0 << QList<QImage>{};
        QTest::newRow("null strip") << QImage() << 2 << QList<QImage>{};
    }

    void splitsStripLeftToRight()
    {
        QFETCH(QImage, strip);
        QFETCH(int, count);
        QFETCH(QList<QImage>, images);

        const std::vector<QImage> split = SplitStrip(strip, count);

        // The sizes are compared first so that the indexing below stays in range.
        QCOMPARE(split.size(), static_cast<std::size_t>(images.size()));
        for (qsizetype i = 0; i < images.size(); ++i) {
            QCOMPARE(split[static_cast<std::size_t>(i)], images[i]);
        }
    }
};

} // namespace tarvell::ui

QTEST_MAIN(tarvell::ui::KeyedBitmapTest)
#include "KeyedBitmapTest.moc"
