// The window's font comes with the program. ctest runs this with a font
// configuration that knows no font at all, as on a machine without the
// window's font installed.

#include "ui/app/ApplicationSetUp.h"
#include "ui/clockfield/ClockTimeField.h"
#include "ui/fonts/ApplicationFonts.h"
#include "ui/platform/MessageBox.h"
#include "ui/window/unTarvell.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <memory>
#include <optional>

using tarvell::ui::kWindowFontFamily;
using tarvell::ui::TfrmTarvell;

namespace {

const QString kFamily = QString::fromLatin1(kWindowFontFamily);

} // namespace

class WindowFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowFontResolvesToTheCarriedFamily_data();
    void windowFontResolvesToTheCarriedFamily();
    void everyTextOfTheWindowHasItsGlyphs();
    void messageBoxUsesTheWindowFont();
    void tooltipsAndMenusKeepTheDesktopFont();

private:
    QFont desktopFont;
    std::unique_ptr<TfrmTarvell> window;
};

void WindowFontTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
        // Nothing of the family may come from the system.
        QVERIFY(!QFontDatabase::families().contains(kFamily));
    } else {
        qWarning("FONTCONFIG_FILE is not set: the system's fonts take part");
    }
    desktopFont = QApplication::font();
    tarvell::ui::SetUpApplication(*qApp);
    QVERIFY(QFontDatabase::families().contains(kFamily));
    window = std::make_unique<TfrmTarvell>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The bold face follows the window's first paint.
    QTRY_VERIFY(QFontDatabase::styles(kFamily).contains(QStringLiteral("Bold")));
}

void WindowFontTest::windowFontResolvesToTheCarriedFamily_data()
{
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold, as in the totals row") << true;
}

void WindowFontTest::windowFontResolvesToTheCarriedFamily()
{
    QFETCH(bool, bold);
    QFont font = window->font();
    font.setBold(bold);
    const QFontInfo info(font);
    QCOMPARE(info.family(), kFamily);
    QCOMPARE(info.bold(), bold);
    QCOMPARE(info.styleName(), bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
    QCOMPARE(info.pointSize(), 8);
}

void WindowFontTest::everyTextOfTheWindowHasItsGlyphs()
{
    const QFontMetrics metrics(window->font());
    const QString texts = QStringLiteral("Início Fim Período noturno as Peso noturno Minutos Centesimal "
                                         "Inicio Diurno Noturno Total 0123456789:._ Horário inválido !");
    for (const QChar c : texts) {
        QVERIFY2(metrics.inFont(c), qPrintable(QString(c)));
    }
}

void WindowFontTest::messageBoxUsesTheWindowFont()
{
    tarvell::ui::SetMessageBoxHook({});
    std::optional<QFont> boxFont;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&boxFont] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxFont = box->font();
            box->close();
        }
    });
    closer.start(20);
    tarvell::ui::ShowMessageBox(window->editInicio,
                                QMessageBox::Warning,
                                QStringLiteral("Tarvell"),
                                QStringLiteral("Horário inválido !"));
    QVERIFY(boxFont.has_value());
    QCOMPARE(*boxFont, window->font());
    QCOMPARE(QFontInfo(*boxFont).family(), kFamily);
}

// The window is built with its font as the application's (a control that
// lays its text out before it takes the window's font then loads no other),
// but the application keeps the desktop's font for the windows of their own
// that the platform opens.
void WindowFontTest::tooltipsAndMenusKeepTheDesktopFont()
{
    QVERIFY(desktopFont != window->font());
    QCOMPARE(QApplication::font(), desktopFont);
    QCOMPARE(QToolTip::font(), desktopFont);
    QMenu menu(window.get());
    QCOMPARE(menu.font(), desktopFont);
}

QTEST_MAIN(WindowFontTest)
#include "WindowFontTest.moc"
