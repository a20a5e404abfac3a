/*
 * Tests the program's built-in pictures and the icons made from them. It checks that each resource
 * exists at its size and that keying clears exactly the bottom-left colour on the real bitmaps.
 * The button icons take their normal image from the left part of the keyed picture, and the 36-px
 * strips also hold a disabled image on the right. On dense screens the icons are enlarged by whole
 * pixels. The glyphs keep to a fixed palette, and the program icon has true partial alpha.
 */
#include "ui/pictures/Pictures.h"
#include "ui/pictures/KeyedBitmap.h"

#include <QFile>
#include <QPixmap>
#include <QTest>

namespace tarvell::ui {
namespace {

// One format on both sides, so pixel values and whole-image equality compare the same way.
QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The classic 16-colour palette, which the tick and the cross keep to.
const QList<QRgb> kClassic16 = {qRgb(0, 0, 0),
                                qRgb(128, 0, 0),
                                qRgb(0, 128, 0),
                                qRgb(128, 128, 0),
                                qRgb(0, 0, 128),
                                qRgb(128, 0, 128),
                                qRgb(0, 128, 128),
                                qRgb(192, 192, 192),
                                qRgb(128, 128, 128),
                                qRgb(255, 0, 0),
                                qRgb(0, 255, 0),
                                qRgb(255, 255, 0),
                                qRgb(0, 0, 255),
                                qRgb(255, 0, 255),
                                qRgb(0, 255, 255),
                                qRgb(255, 255, 255)};

// Each distinct pixel value once, alpha included.
QSet<QRgb> ColoursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void resourcesAreCompiledIn_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");

        // The 36x18 strips hold two 18x18 images side by side.
        QTest::newRow("tick strip") << QString::fromLatin1(picture_files::kAddButton) << QSize(36, 18);
        QTest::newRow("cross strip") << QString::fromLatin1(picture_files::kClearButton) << QSize(36, 18);
        QTest::newRow("exit sign") << QString::fromLatin1(picture_files::kCloseButton) << QSize(32, 32);
        QTest::newRow("icon 32") << QString::fromLatin1(picture_files::kProgramIcon32) << QSize(32, 32);
        QTest::newRow("icon 48") << QString::fromLatin1(picture_files::kProgramIcon48) << QSize(48, 48);
    }

    void resourcesAreCompiledIn()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);

        QVERIFY2(QFile::exists(path), qPrintable(path));
        // A picture that could not be read has an invalid size and fails here.
        QCOMPARE(QImage(path).size(), size);
    }

    // Over every pixel of each bitmap: exactly the bottom-left colour turns
    // transparent, everything else stays as drawn and opaque.
    void bottomLeftColourIsTransparentEverywhere_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QRgb>("key");

        QTest::newRow("tick strip, olive")
            << QString::fromLatin1(picture_files::kAddButton) << qRgb(128, 128, 0);
        QTest::newRow("cross strip, olive")
            << QString::fromLatin1(picture_files::kClearButton) << qRgb(128, 128, 0);
        QTest::newRow("exit sign, dark grey")
            << QString::fromLatin1(picture_files::kCloseButton) << qRgb(128, 128, 128);
    }

    void bottomLeftColourIsTransparentEverywhere()
    {
        QFETCH(QString, path);
        QFETCH(QRgb, key);

        const QImage raw = Argb(QImage(path));
        const QImage keyed = LoadKeyedBitmap(path);
        // Checks that the key given for each picture really is its bottom-left pixel.
        QCOMPARE(raw.pixel(0, raw.height() - 1), key);
        QCOMPARE(keyed.size(), raw.size());

        int transparent = 0;
        for (int y = 0; y < raw.height(); ++y) {
            for (int x = 0; x < raw.width(); ++x) {
                if (raw.pixel(x, y) == key) {
                    QCOMPARE(qAlpha(keyed.pixel(x, y)), 0);
                    ++transparent;
                } else {
                    // Every other source pixel must already be opaque, so any transparency in the
                    // result comes from keying alone.
                    QCOMPARE(qAlpha(raw.pixel(x, y)), 255);
                    QCOMPARE(keyed.pixel(x, y), raw.pixel(x, y));
                }
            }
        }
        QVERIFY(transparent > 0);
        // At least one pixel is keyed and not all of them, so the key occurs but does not blank
        // the picture.
        QVERIFY(transparent < raw.width() * raw.height());
    }

    void buttonIconsShowTheirImages_data()
    {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("ownDisabledImage");

        // The add and clear strips hold their own disabled image at x 18. The 32x32 close picture
        // has none, so its disabled look comes from the icon itself.
        QTest::newRow("add") << AddButtonIcon() << QString::fromLatin1(picture_files::kAddButton)
                             << QSize(18, 18) << true;
        QTest::newRow("clear") << ClearButtonIcon() << QString::fromLatin1(picture_files::kClearButton)
                               << QSize(18, 18) << true;
        QTest::newRow("close") << CloseButtonIcon() << QString::fromLatin1(picture_files::kCloseButton)
                               << QSize(32, 32) << false;
    }

    void buttonIconsShowTheirImages()
    {
        QFETCH(QIcon, icon);
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, ownDisabledImage);

        const QImage keyed = LoadKeyedBitmap(path);
        // The normal image is the left size-wide part of the keyed picture. For close, that is the
        // whole picture.
        const QImage normal = keyed.copy(QRect(QPoint(0, 0), size));

        QVERIFY(icon.availableSizes(QIcon::Normal).contains(size));
        QCOMPARE(Argb(icon.pixmap(size, QIcon::Normal).toImage()), normal);

        const QImage disabled = Argb(icon.pixmap(size, QIcon::Disabled).toImage());
        QCOMPARE(disabled.size(), size);
        if (ownDisabledImage) {
            QCOMPARE(disabled, keyed.copy(QRect(QPoint(size.width(), 0), size)));
        } else {
            // Without its own disabled image, the test only requires the disabled look to differ
            // from the normal one.
            QVERIFY(disabled != normal);
        }
    }

    // On a dense screen the picture grows pixel by pixel instead of blurring.
    void denseScreensGetWholePixelEnlargements_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("factor");

        QTest::newRow("2x") << qreal(2.0) << 2;
        QTest::newRow("3x") << qreal(3.0) << 3;
    }

    void denseScreensGetWholePixelEnlargements()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, factor);

        const QImage normal =
            LoadKeyedBitmap(QString::fromLatin1(picture_files::kAddButton)).copy(0, 0, 18, 18);
        // Asks for an 18x18 icon at the screen's pixel ratio, which should give 18 * ratio pixels
        // per side.
        const QImage shown = Argb(AddButtonIcon().pixmap(QSize(18, 18), ratio).toImage());

        QCOMPARE(shown.size(), QSize(18, 18) * factor);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Each shown pixel copies the source pixel at (x / factor, y / factor). At factor
                // 2, (5, 3) comes from (2, 1), so no blended pixels appear.
                QCOMPARE(shown.pixel(x, y), normal.pixel(x / factor, y / factor));
            }
        }
    }

    void glyphsKeepToTheirColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<QRgb>>("normalColours");

        const QRgb olive = qRgb(128, 128, 0);
        QTest::newRow("tick: dark green, bright green edge, dark blue shadow")
            << QString::fromLatin1(picture_files::kAddButton)
            << QList<QRgb>{olive, qRgb(0, 128, 0), qRgb(0, 255, 0), qRgb(0, 0, 128)};
        QTest::newRow("cross: dark red, bright red edge, grey shadow")
            << QString::fromLatin1(picture_files::kClearButton)
            << QList<QRgb>{olive, qRgb(128, 0, 0), qRgb(255, 0, 0), qRgb(128, 128, 128)};
    }

    void glyphsKeepToTheirColours()
    {
        QFETCH(QString, path);
        QFETCH(QList<QRgb>, normalColours);

        const QImage strip = Argb(QImage(path));
        // Columns 0..17 are the normal glyph and 18..35 the disabled one.
        const QSet<QRgb> normal = ColoursOf(strip.copy(0, 0, 18, 18));
        const QSet<QRgb> disabled = ColoursOf(strip.copy(18, 0, 18, 18));

        // Olive is in the set because the raw strip still holds the key colour.
        QCOMPARE(normal, QSet<QRgb>(normalColours.begin(), normalColours.end()));
        // The disabled glyphs use only the olive key, grey and white.
        QCOMPARE(disabled, (QSet<QRgb>{qRgb(128, 128, 0), qRgb(128, 128, 128), qRgb(255, 255, 255)}));
        for (const QRgb colour : normal) {
            QVERIFY(kClassic16.contains(colour));
        }
    }

    void programIconHasBothSizesWithRealAlpha_data()
    {
        QTest::addColumn<int>("extent");
        QTest::addColumn<QString>("path");

        QTest::newRow("32") << 32 << QString::fromLatin1(picture_files::kProgramIcon32);
        QTest::newRow("48") << 48 << QString::fromLatin1(picture_files::kProgramIcon48);
    }

    void programIconHasBothSizesWithRealAlpha()
    {
        QFETCH(int, extent);
        QFETCH(QString, path);

        const QIcon icon = ProgramIcon();
        QVERIFY(icon.availableSizes().contains(QSize(extent, extent)));
        // compared premultiplied, as a pixmap holds it, so that partly
        // transparent pixels compare exactly
        const QImage shown =
            icon.pixmap(QSize(extent, extent)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown, QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied));

        const int last = extent - 1;
        // All four corners must be fully transparent.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QCOMPARE(qAlpha(shown.pixel(corner)), 0);
        }
        // The point (extent / 2, extent * 3 / 8): (16, 12) at 32 px and (24, 18) at 48 px.
        const QRgb centre = shown.pixel(extent / 2, extent * 3 / 8);
        QCOMPARE(qAlpha(centre), 255);
        QVERIFY2(qRed(centre) > 200 && qGreen(centre) > 180 && qBlue(centre) < 80, "the yellow dot");

        // Looks for a pixel with alpha strictly between 0 and 255, which a plain on/off mask would
        // lack. The outer loop stops after the row where one is found.
        bool partlyTransparent = false;
        for (int y = 0; y < extent && !partlyTransparent; ++y) {
            for (int x = 0; x < extent; ++x) {
                const int alpha = qAlpha(shown.pixel(x, y));
                partlyTransparent = partlyTransparent || (alpha > 0 && alpha < 255);
            }
        }
        QVERIFY(partlyTransparent);
    }
};

} // namespace tarvell::ui

QTEST_MAIN(tarvell::ui::PicturesTest)
#include "PicturesTest.moc"
