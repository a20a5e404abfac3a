// Panels and windows as assistive technology sees them: a plain QFrame is a
// panel, not a border (which AT-SPI calls a frame, a window's role), and a
// plain top-level widget with WindowAccessible is a window, not a filler.

#include "ui/accessibility/PanelAccessibility.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "ui/accessibility/WindowAccessible.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

class TopLevel : public QWidget {
    Q_OBJECT
};

class DerivedTopLevel : public TopLevel {
    Q_OBJECT
};

QAccessible::Role RoleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object)->role();
}

} // namespace

class PanelAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void plainFramesArePanels();
    void framesOfOtherKindsKeepTheirRoles();
    void aWindowClassIsAWindowNamedByItsTitle();
};

void PanelAccessibilityTest::plainFramesArePanels()
{
    tarvell::ui::InstallPanelAccessibility();
    tarvell::ui::InstallPanelAccessibility();
    QWidget window;
    for (const int style : {int(QFrame::NoFrame), int(QFrame::Panel | QFrame::Raised), int(QFrame::Box)}) {
        auto* panel = new QFrame(&window);
        panel->setFrameStyle(style);
        QCOMPARE(RoleOf(panel), QAccessible::Pane);
    }
}

void PanelAccessibilityTest::framesOfOtherKindsKeepTheirRoles()
{
    tarvell::ui::InstallPanelAccessibility();
    QWidget window;
    auto* label = new QLabel(QStringLiteral("as"), &window);
    QCOMPARE(RoleOf(label), QAccessible::StaticText);
    auto* scroll = new QScrollArea(&window);
    QVERIFY(RoleOf(scroll) != QAccessible::Pane);
}

void PanelAccessibilityTest::aWindowClassIsAWindowNamedByItsTitle()
{
    TopLevel plain;
    plain.setWindowTitle(QStringLiteral("Tarvell"));
    QCOMPARE(RoleOf(&plain), QAccessible::Client);
    tarvell::ui::InstallAccessibleFor<TopLevel, tarvell::ui::WindowAccessible>();
    TopLevel window;
    window.setWindowTitle(QStringLiteral("Tarvell"));
    QCOMPARE(RoleOf(&window), QAccessible::Window);
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Name),
             QStringLiteral("Tarvell"));
    // Qt asks the factories class by class up the hierarchy, so a class
    // derived from it that Qt has no view of is a window too.
    DerivedTopLevel derived;
    QCOMPARE(RoleOf(&derived), QAccessible::Window);
}

QTEST_MAIN(PanelAccessibilityTest)
#include "PanelAccessibilityTest.moc"
