// The window on a screen scaled by QT_SCALE_FACTOR (ctest runs this at 1.25,
// 1.5, 1.75 and 2) against the same window at 1x, which this program draws
// in a second process of its own, since the scale belongs to the process.
//
// Every scan line of the grid's area, across and down, outside the texts
// (whose glyphs a larger font shapes anew) and the scroll bars, must show the
// colours of the 1x line in the same order, each boundary between them
// within one device pixel of where scaling the 1x window puts it: the grid's
// sunken border scaled like everything else, and the header's fill, the
// lines and the cells meeting it as they do at 1x, with nothing of the
// window's face between.

#include "WindowHarness.h"

#include "ui/fonts/ApplicationFonts.h"

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

using tarvell::IntervalTable;
using tarvell::ui::testing::WindowHarness;

namespace {

// Set in the second process: the folder to draw the 1x windows into.
constexpr char kReferenceFolder[] = "TARVELL_SCALED_WINDOW_REFERENCES";

struct WindowCase {
    const char* name;
    std::function<void(WindowHarness&)> prepare;
};

void AddIntervals(WindowHarness& h, int count)
{
    for (int i = 0; i < count; ++i) {
        h.AddInterval(QStringLiteral("%1").arg(100 + (i * 100), 4, 10, QChar(u'0')), QStringLiteral("2330"));
    }
}

const std::vector<WindowCase>& Cases()
{
    static const std::vector<WindowCase> cases{
        {"at start", [](WindowHarness&) {}},
        {"three intervals, the lines and the bold totals", [](WindowHarness& h) { AddIntervals(h, 3); }},
        {"scrolled, the grid focused with its mark",
         [](WindowHarness& h) {
             AddIntervals(h, 16);
             h.window->GridHoras->setFocus(Qt::OtherFocusReason);
             h.window->GridHoras->setCurrentRow(14);
         }},
        {"narrow, both scroll bars and their corner",
         [](WindowHarness& h) {
             AddIntervals(h, 16);
             h.window->resize(300, 330);
         }},
    };
    return cases;
}

// Showing or hiding a scroll bar lays the grid out a turn of the event loop later.
void Settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
    }
}

QImage Prepared(const WindowCase& windowCase)
{
    tarvell::ui::RegisterApplicationFonts();
    WindowHarness h;
    windowCase.prepare(h);
    Settle();
    return h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString ReferenceFile(const QString& folder, int index)
{
    return QDir(folder).filePath(QStringLiteral("case-%1.png").arg(index));
}

int WriteReferences(const QString& folder)
{
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        if (!Prepared(Cases()[i]).save(ReferenceFile(folder, static_cast<int>(i)))) {
            return 1;
        }
    }
    return 0;
}

// What a window shows at its texts and scroll bars, in logical pixels, left
// out of the comparison, padded by two pixels all round.
std::vector<QRect> LeftOut(WindowHarness& h)
{
    std::vector<QRect> areas;
    const tarvell::ui::StringGrid& grid = *h.window->GridHoras;
    const QPoint origin = grid.viewport()->mapTo(h.window.get(), QPoint(0, 0));
    const IntervalTable& table = h.Table();
    for (int row = 0; row < table.RowCount(); ++row) {
        QFont font = grid.font();
        font.setBold(row > 0 && row == table.RowCount() - 1);
        const QFontMetrics metrics(font);
        for (int col = 0; col < IntervalTable::ColCount; ++col) {
            const QRect cell = grid.cellRect(col, row);
            const QString text = QString::fromStdString(table.Cell(col, row));
            if (cell.isEmpty() || text.isEmpty()) {
                continue;
            }
            const int right = cell.left() + cell.width() - 2;
            const QRect box(right - metrics.horizontalAdvance(text), cell.top() + 2, 0, metrics.height());
            areas.push_back(QRect(box.left(), box.top(), right - box.left(), box.height())
                                .translated(origin)
                                .adjusted(-2, -2, 2, 2));
        }
    }
    const QScrollBar* across = grid.horizontalScrollBar();
    const QScrollBar* down = grid.verticalScrollBar();
    const auto inWindow = [&h](const QWidget* widget) {
        return QRect(widget->mapTo(h.window.get(), QPoint(0, 0)), widget->size());
    };
    for (const QScrollBar* bar : {across, down}) {
        if (bar->isVisible()) {
            areas.push_back(inWindow(bar).adjusted(-2, -2, 2, 2));
        }
    }
    if (across->isVisible() && down->isVisible()) {
        // The corner between them, the style's too.
        const QRect corner(inWindow(down).left(), inWindow(across).top(), down->width(), across->height());
        areas.push_back(corner.adjusted(-2, -2, 2, 2));
    }
    return areas;
}

struct Run {
    QRgb colour;
    int end; // where the run ends, one past its last pixel
};

// The runs of one colour along a line of `length` pixels read by `at`.
template <typename Reader>
std::vector<Run> Runs(int first, int last, Reader at)
{
    std::vector<Run> runs;
    for (int p = first; p < last; ++p) {
        const QRgb colour = at(p);
        if (runs.empty() || runs.back().colour != colour) {
            runs.push_back({colour, p + 1});
        } else {
            runs.back().end = p + 1;
        }
    }
    return runs;
}

QString Describe(const std::vector<Run>& runs)
{
    QStringList parts;
    for (const Run& run : runs) {
        parts << QStringLiteral("#%1 to %2").arg(run.colour & RGB_MASK, 6, 16, QChar(u'0')).arg(run.end);
    }
    return parts.join(QStringLiteral(", "));
}

// One piece [first, last) of a scan line, in logical pixels; its device
// pixels are those whose centres fall inside it.
struct Piece {
    bool across; // a row of pixels, else a column
    int line;
    int first;
    int last;
};

QString CompareLine(const QImage& one, const QImage& scaled, qreal scale, const Piece& piece)
{
    const auto device = [scale](int logical) { return static_cast<int>(std::lround(scale * logical)); };
    // The device line through the middle of the logical line.
    const int deviceLine = static_cast<int>(std::floor(scale * (piece.line + 0.5)));
    const auto oneAt = [&](int p) {
        return piece.across ? one.pixel(p, piece.line) : one.pixel(piece.line, p);
    };
    const auto scaledAt = [&](int p) {
        return piece.across ? scaled.pixel(p, deviceLine) : scaled.pixel(deviceLine, p);
    };
    const std::vector<Run> expected = Runs(piece.first, piece.last, oneAt);
    const std::vector<Run> shown = Runs(device(piece.first), device(piece.last), scaledAt);
    bool same = expected.size() == shown.size();
    for (std::size_t i = 0; same && i < expected.size(); ++i) {
        same = expected[i].colour == shown[i].colour &&
               std::abs(shown[i].end - (scale * expected[i].end)) <= 1.0;
    }
    if (same) {
        return {};
    }
    return QStringLiteral("%1 %2 from %3 to %4: at 1x %5; at %6x %7")
        .arg(piece.across ? QStringLiteral("row") : QStringLiteral("column"))
        .arg(piece.line)
        .arg(piece.first)
        .arg(piece.last)
        .arg(Describe(expected))
        .arg(scale)
        .arg(Describe(shown));
}

// The pieces of the lines across and down `area` outside the areas left out.
std::vector<Piece> Pieces(const QRect& area, const std::vector<QRect>& leftOut)
{
    std::vector<Piece> pieces;
    for (const bool across : {true, false}) {
        const int lines = across ? area.height() : area.width();
        const int length = across ? area.width() : area.height();
        for (int line = 0; line < lines; ++line) {
            int first = -1;
            for (int p = 0; p <= length; ++p) {
                const QPoint at = across ? QPoint(p, line) : QPoint(line, p);
                bool out = p == length;
                for (const QRect& rect : leftOut) {
                    out = out || rect.contains(at);
                }
                if (!out && first < 0) {
                    first = p;
                } else if (out && first >= 0) {
                    pieces.push_back({across, line, first, p});
                    first = -1;
                }
            }
        }
    }
    return pieces;
}

} // namespace

class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gridMeetsItsBorderAsAt1x_data();
    void gridMeetsItsBorderAsAt1x();

private:
    QTemporaryDir references;
};

void ScaledWindowTest::initTestCase()
{
    QVERIFY(qApp->devicePixelRatio() > 1.0);
    QVERIFY(references.isValid());
    QProcess oneTimes;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(kReferenceFolder), references.path());
    oneTimes.setProcessEnvironment(environment);
    oneTimes.setProcessChannelMode(QProcess::ForwardedChannels);
    oneTimes.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(oneTimes.waitForFinished(120000));
    QCOMPARE(oneTimes.exitStatus(), QProcess::NormalExit);
    QCOMPARE(oneTimes.exitCode(), 0);
}

void ScaledWindowTest::gridMeetsItsBorderAsAt1x_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < Cases().size(); ++i) {
        QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
}

void ScaledWindowTest::gridMeetsItsBorderAsAt1x()
{
    QFETCH(int, index);
    const QImage one = QImage(ReferenceFile(references.path(), index)).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!one.isNull());

    tarvell::ui::RegisterApplicationFonts();
    WindowHarness h;
    Cases()[static_cast<std::size_t>(index)].prepare(h);
    Settle();
    const QImage scaled = h.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = h.window->devicePixelRatioF();
    QCOMPARE(one.size(), h.window->size());
    QCOMPARE(scaled.size(),
             QSize(static_cast<int>(std::lround(scale * one.width())),
                   static_cast<int>(std::lround(scale * one.height()))));

    // The grid's panel: its raised edge, the grid, and the first line of the
    // panel below, so that every piece ends inside one colour.
    const QWidget* panel = h.window->Panel1;
    const QRect area(0, 0, panel->width(), h.window->GridHoras->geometry().bottom() + 3);
    std::vector<QRect> leftOut = LeftOut(h);
    // Where the panel's own two lines meet, Qt's corners round their own way.
    for (const QPoint& corner : {QPoint(0, 0), QPoint(panel->width() - 1, 0)}) {
        leftOut.emplace_back(corner, QSize(1, 1));
    }
    QStringList differences;
    for (const Piece& piece : Pieces(area, leftOut)) {
        const QString difference = CompareLine(one, scaled, scale, piece);
        if (!difference.isEmpty() && differences.size() < 10) {
            differences << difference;
        }
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QByteArray folder = qgetenv(kReferenceFolder);
    if (!folder.isEmpty()) {
        return WriteReferences(QString::fromLocal8Bit(folder));
    }
    ScaledWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScaledWindowTest.moc"
