#include "EventLoop.h"
#include "FindControl.h"
#include "ScreenGrab.h"
#include "TestMain.h"
#include "toolkit/AccessibleWindows.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/FrameWindow.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace radovezu::toolkit;

namespace {

const ControlSpec TestControls[] = {
    {.name = "Label1",
     .kind = ControlKind::Label,
     .text = "Caption",
     .rect = {6000, 4500, 1500, 375}},
    {.name = "VScroll1",
     .kind = ControlKind::VScrollBar,
     .rect = {500, 0, 255, 7000},
     .range = {.min = 0, .max = 7000, .value = 0}},
    {.name = "cmdOK",
     .kind = ControlKind::CommandButton,
     .text = "OK",
     .rect = {9000, 120, 1200, 375},
     .isDefault = true},
    {.name = "cmdCancel",
     .kind = ControlKind::CommandButton,
     .text = "Cancel",
     .rect = {9000, 600, 1200, 375},
     .isCancel = true},
    {.name = "Text1",
     .kind = ControlKind::TextBox,
     .text = "boxed",
     .rect = {6000, 5400, 1500, 375}},
    {.name = "Frame1",
     .kind = ControlKind::Frame,
     .text = "Choices",
     .rect = {3000, 4500, 2400, 1500}},
    {.name = "Option1",
     .kind = ControlKind::OptionButton,
     .text = "First choice",
     .rect = {3120, 4800, 2100, 375},
     .selected = true,
     .container = "Frame1"},
    {.name = "Option2",
     .kind = ControlKind::OptionButton,
     .text = "Second choice",
     .rect = {3120, 5280, 2100, 375},
     .container = "Frame1"},
    {.name = "Picture1", .kind = ControlKind::PictureBox, .rect = {8400, 5400, 600, 600}},
};

const LineSpec TestLines[] = {
    {.name = "Line1",
     .x1 = 0,
     .y1 = -240,
     .x2 = 0,
     .y2 = 7000,
     .color = Red,
     .style = LineStyle::Dot},
};

class TestForm : public Form {
    Q_OBJECT
public:
    TestForm(const char *name, bool withMenu, WindowState state = WindowState::Maximized)
        : Form(FormDesign{.name = name,
                          .caption = name,
                          .back = Color(255, 255, 192),
                          .state = state,
                          .width = 6000,
                          .height = 4000})
    {
        build(TestControls, TestLines);
        if (withMenu)
            setMenu({{"mnuExit", "Exit", [this] { closeForm(); }}});
    }
    void load() override { ++loads; }
    int loads = 0;
};

// Circles of radius 4 px every 6 px over a rectangle of the window, in pixels.
void drawCirclesOver(Form &form, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); y += 6) {
        for (int x = area.left(); x <= area.right(); x += 6)
            form.drawCircle(x * 15.0f, y * 15.0f, 60, Black);
    }
}

// What may happen to a window between a drawing and the next look at it, none of which
// changes the part of the window drawn on.
enum class Happening {
    TextBoxFilled,
    FocusMoved,
    OptionChosen,
    WindowRepainted,
    FrameGrown,
    OtherWindowPassedOver,
};

// Where a control stands on its window, in the window's pixels, wherever its parent is.
QRect onWindow(const QWidget *control, const Form *form)
{
    return {control->mapTo(form, QPoint(0, 0)), control->size()};
}

QStringList menuTexts(const QMainWindow &frame)
{
    QStringList texts;
    for (const QAction *action : frame.menuBar()->actions())
        texts << action->text();
    return texts;
}

} // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private:
    // A shown frame with three kinds of child: maximized with a menu, without, and a
    // normal-sized one.
    struct Fixture {
        Fixture()
        {
            frame.setMainMenu(
                {{"mnuHelp", "Help", [] {}}, {"mnuExit", "Exit", [this] { frame.endProgram(); }}});
            frame.resize(1000, 700);
            frame.show();
            QVERIFY(QTest::qWaitForWindowExposed(&frame));
        }
        // A new window of one of three kinds, shown in the frame.
        TestForm *open(const QString &kind)
        {
            auto *form = kind == "Small" ? new TestForm("Small", false, WindowState::Normal)
                                         : new TestForm(qPrintable(kind), kind == "WithMenu");
            frame.showForm(form);
            return form;
        }

        FrameWindow frame;
    };

private slots:
    void twipsToPixels_data()
    {
        QTest::addColumn<double>("twips");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("pixels");
        QTest::newRow("one pixel at 96") << 15.0 << 96.0 << 1.0;
        QTest::newRow("inch at 96") << 1440.0 << 96.0 << 96.0;
        QTest::newRow("graph height at 96") << 7000.0 << 96.0 << 7000.0 / 15;
        QTest::newRow("one pixel at 192") << 15.0 << 192.0 << 2.0;
        QTest::newRow("inch at 192") << 1440.0 << 192.0 << 192.0;
        QTest::newRow("negative") << -240.0 << 96.0 << -16.0;
    }
    void twipsToPixels()
    {
        QFETCH(double, twips);
        QFETCH(double, dpi);
        QFETCH(double, pixels);
        QCOMPARE(radovezu::toolkit::twipsToPixels(twips, dpi), pixels);
        QCOMPARE(pixelsToTwips(pixels, dpi), twips);
    }

    void pixelRectsKeepTheirEdges()
    {
        // Neighbours in twips stay neighbours in pixels, at any dpi.
        for (const double dpi : {96.0, 120.0, 144.0, 192.0}) {
            const QRect left = toPixelRect({500, 0, 255, 7000}, dpi);
            const QRect right = toPixelRect({755, 0, 640, 7000}, dpi);
            QCOMPARE(left.right() + 1, right.left());
        }
        QCOMPARE(toPixelRect({1320, 7080, 8535, 255}, 96), QRect(88, 472, 569, 17));
        QCOMPARE(toPixelRect({1320, 7080, 8535, 255}, 192), QRect(176, 944, 1138, 34));
    }

    void showingLoadsOnceAndBringsToTheFront()
    {
        Fixture fixture;
        TestForm *first = fixture.open("WithMenu");
        QCOMPARE(first->loads, 1);
        fixture.open("Plain");
        QCOMPARE(first->loads, 1);
        QCOMPARE(fixture.frame.area()->activeSubWindow()->widget()->objectName(), "Plain");
    }

    void designState()
    {
        Fixture fixture;
        Form *maximized = fixture.open("Plain");
        Form *small = fixture.open("Small");
        QVERIFY(maximized->parentWidget()->isMaximized());
        QVERIFY(!small->parentWidget()->isMaximized());
        QCOMPARE(small->size(), QSize(400, 267)); // 6000 x 4000 twips
        QCOMPARE(small->windowTitle(), "Small");
    }

    void closingDestroysAndReopensAfresh()
    {
        Fixture fixture;
        QPointer<Form> first = fixture.open("WithMenu");
        control<Label>(first, "Label1")->setText("changed");
        first->closeForm();
        // Gone for every purpose at once, destroyed once the closing handler returns.
        QVERIFY(first->isClosing());
        QTRY_VERIFY(first.isNull());
        QVERIFY(fixture.frame.area()->subWindowList().isEmpty());
    }

    void menuBarFollowsTheActiveChild()
    {
        Fixture fixture;
        QCOMPARE(menuTexts(fixture.frame), QStringList({"Help", "Exit"}));
        Form *withMenu = fixture.open("WithMenu");
        QCOMPARE(fixture.frame.menuBar()->actions(), withMenu->menuActions());
        fixture.open("Plain");
        QCOMPARE(menuTexts(fixture.frame), QStringList({"Help", "Exit"}));
        fixture.frame.area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(withMenu->parentWidget()));
        QCOMPARE(fixture.frame.menuBar()->actions(), withMenu->menuActions());
        withMenu->menuActions().first()->trigger(); // its Exit closes it
        settle();
        QCOMPARE(menuTexts(fixture.frame), QStringList({"Help", "Exit"}));
    }

    void titleBarIconsAreMadeOnce()
    {
        // A title bar asks for its icons at every paint, and Qt caches each new icon's
        // pixmaps under keys of their own: new icons each time grow that cache all day.
        const QStyle *style = QApplication::style();
        for (const auto icon : {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarMinButton,
                                QStyle::SP_TitleBarMaxButton, QStyle::SP_TitleBarCloseButton,
                                QStyle::SP_TitleBarNormalButton}) {
            QCOMPARE(style->standardIcon(icon).cacheKey(), style->standardIcon(icon).cacheKey());
        }
    }

    void endDestroysEverythingAtOnce()
    {
        Fixture fixture;
        QPointer<Form> first = fixture.open("WithMenu");
        QPointer<Form> second = fixture.open("Plain");
        fixture.frame.mainMenu().last()->trigger();
        QVERIFY(first.isNull());
        QVERIFY(second.isNull());
        QVERIFY(!fixture.frame.isVisible());
    }

    void surfaceKeepsNothing()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        settle();
        // Circles of radius 10 px at (200, 200) and (400, 100).
        form->drawCircle(3000, 3000, 150, Black);
        form->drawCircle(6000, 1500, 150, Black);
        settle();
        QImage shown = screenImage(form);
        QVERIFY(darkestAround(shown, {210, 200}, 1) < 100);
        QVERIFY(darkestAround(shown, {200, 200}, 3) > 150); // an outline, no fill
        settle();
        QVERIFY(darkestAround(screenImage(form), {210, 200}, 1) < 100); // stays

        // Any repaint of its area removes it; the other circle stays.
        form->repaintArea(QRect(180, 180, 40, 40));
        settle();
        shown = screenImage(form);
        QVERIFY(darkestAround(shown, {210, 200}, 1) > 150);
        QVERIFY(darkestAround(shown, {410, 100}, 1) < 100);

        // An explicit repaint of the window removes everything.
        form->drawCircle(3000, 3000, 150, Black);
        settle();
        form->refresh();
        settle();
        shown = screenImage(form);
        QVERIFY(darkestAround(shown, {210, 200}, 1) > 150);
        QVERIFY(darkestAround(shown, {410, 100}, 1) > 150);
    }

    void movingLineWipesWhatItCrosses()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        settle();
        form->drawCircle(3000, 3000, 150, Black); // ring from x 190 to 210
        form->drawCircle(6000, 3000, 150, Black);
        settle();
        form->bindLine("Line1")->move(3150, -240, 3150, 7000); // through x = 210
        settle();
        const QImage shown = screenImage(form);
        QVERIFY(darkestAround(shown, {190, 200}, 1) < 100); // the left of the ring stays
        QVERIFY(darkestAround(shown, {410, 200}, 1) < 100); // the other circle stays
        // Where the line crossed, the ring is gone and the red dotted line is drawn.
        bool redSeen = false;
        for (int y = 196; y <= 204; ++y) {
            const QColor pixel = shown.pixelColor(210, y);
            QVERIFY(pixel != QColor(Qt::black));
            redSeen = redSeen || pixel == QColor(Qt::red);
        }
        QVERIFY(redSeen);
    }

    void controlsHideTheSurface_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"Label1", "Text1", "cmdOK", "VScroll1", "Frame1", "Option1", "Option2", "Picture1"})
            QTest::newRow(name) << name;
    }
    void controlsHideTheSurface()
    {
        QFETCH(QString, name);
        Fixture fixture;
        Form *form = fixture.open("Plain");
        settle();
        auto *shown = control(form, qPrintable(name));
        const QImage before = screenImage(shown);
        drawCirclesOver(*form, onWindow(shown, form).adjusted(-12, -12, 12, 12));
        form->drawCircle(1500, 6000, 60, Black); // (100, 400) in pixels, clear of every control
        settle();
        QVERIFY(blackAround(screenImage(form), {104, 400}, 1));
        QCOMPARE(screenImage(shown), before);
    }

    void drawingsOutlastOtherRepaints_data()
    {
        QTest::addColumn<Happening>("happening");
        QTest::addColumn<bool>("shownFirst");
        const std::pair<const char *, Happening> happenings[] = {
            {"text box filled", Happening::TextBoxFilled},
            {"focus moved", Happening::FocusMoved},
            {"option chosen", Happening::OptionChosen},
            {"window repainted whole", Happening::WindowRepainted},
            {"frame grown", Happening::FrameGrown},
            {"other window passed over", Happening::OtherWindowPassedOver},
        };
        for (const auto &[name, happening] : happenings) {
            QTest::addRow("%s after the drawings showed", name) << happening << true;
            // In the same handler as the drawing, as Check Answer after Plot/Re-Plot.
            QTest::addRow("%s before the drawings showed", name) << happening << false;
        }
    }
    void drawingsOutlastOtherRepaints()
    {
        QFETCH(Happening, happening);
        QFETCH(bool, shownFirst);
        Fixture fixture;
        Form *form = fixture.open("Plain");
        settle();
        // Beside the text box and the options, where their repaints reach nearest.
        form->drawCircle(3000, 3000, 150, Black); // (200, 200) in pixels
        form->drawCircle(7650, 5580, 60, Black);  // right of the text box
        form->drawCircle(2850, 4950, 60, Black);  // left of the options' frame
        if (shownFirst)
            settle();
        switch (happening) {
        case Happening::TextBoxFilled:
            control<QLineEdit>(form, "Text1")->setText("another text, longer than the box");
            break;
        case Happening::FocusMoved:
            control(form, "Text1")->setFocus();
            settle();
            control(form, "cmdOK")->setFocus();
            break;
        case Happening::OptionChosen:
            QTest::mouseClick(control(form, "Option2"), Qt::LeftButton);
            break;
        case Happening::WindowRepainted:
            form->repaint();
            break;
        case Happening::FrameGrown:
            fixture.frame.resize(1100, 760);
            break;
        case Happening::OtherWindowPassedOver: {
            Form *other = fixture.open("Small");
            other->parentWidget()->move(100, 100);
            settle();
            QVERIFY(!blackAround(screenImage(form), {210, 200}, 1)); // covered
            other->closeForm();
            break;
        }
        }
        settle();
        const QImage shown = screenImage(form);
        QVERIFY(blackAround(shown, {210, 200}, 1));
        QVERIFY(blackAround(shown, {514, 372}, 1));
        QVERIFY(blackAround(shown, {194, 330}, 1));
    }

    void drawingRightAfterOpeningShows()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        form->drawCircle(3000, 3000, 150, Black);
        settle();
        QVERIFY(blackAround(screenImage(form), {210, 200}, 1));
    }

    void scrollBarChangesOnClickAndRelease()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *bar = control<ScrollBar>(form, "VScroll1");
        QSignalSpy changes(bar, &ScrollBar::valueChanged);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.last().first().toInt(), 1);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(changes.last().first().toInt(), 2);

        // Dragging the thumb reports nothing until it is released.
        bar->setSliderDown(true);
        bar->setSliderPosition(3500);
        bar->setSliderPosition(4000);
        QCOMPARE(changes.size(), 2);
        bar->setSliderDown(false);
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.last().first().toInt(), 4000);

        // A real click on the lower arrow.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
        QCOMPARE(changes.size(), 4);
        QCOMPARE(bar->value(), 4001);
    }

    // Each step lands on its own marks, counted from the origin on either side of it; a
    // press goes exactly where the bar says the key leads, which is what a count of key
    // presses relies on.
    void keysMoveTheBarToTheirMarks_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<int>("to");
        // A vertical bar: Down and Page Down grow its value.
        QTest::newRow("fine, from below the origin")
            << 0 << (Qt::ControlModifier | Qt::Key_Down) << 3;
        QTest::newRow("fine, from a mark") << 8 << (Qt::ControlModifier | Qt::Key_Down) << 13;
        QTest::newRow("fine, back from between marks")
            << 10 << (Qt::ControlModifier | Qt::Key_Up) << 8;
        QTest::newRow("fine, back past the origin") << 3 << (Qt::ControlModifier | Qt::Key_Up) << 0;
        QTest::newRow("coarse, from between marks")
            << 60 << QKeyCombination(Qt::Key_PageDown) << 103;
        QTest::newRow("coarse, back") << 60 << QKeyCombination(Qt::Key_PageUp) << 53;
        QTest::newRow("tick") << 4 << (Qt::ControlModifier | Qt::Key_PageDown) << 503;
        QTest::newRow("tick, held at the end")
            << 6990 << (Qt::ControlModifier | Qt::Key_PageDown) << 7000;
        QTest::newRow("keypad") << 8 << (Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Down)
                                << 13;
        QTest::newRow("arrow") << 8 << QKeyCombination(Qt::Key_Down) << 9;
        QTest::newRow("end") << 8 << QKeyCombination(Qt::Key_End) << 7000;
    }
    void keysMoveTheBarToTheirMarks()
    {
        QFETCH(int, from);
        QFETCH(QKeyCombination, key);
        QFETCH(int, to);
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *bar = control<ScrollBar>(form, "VScroll1");
        bar->setKeySteps({.origin = 3, .fine = 5, .coarse = 50, .tick = 500});
        QCOMPARE(bar->positionAfter(from, key), std::optional<int>(to));

        // Every key that moves the bar, from every kind of place, goes where it says.
        for (const int start : {0, 3, 4, 500, 503, 6999, 7000}) {
            for (const QKeyCombination moving : ScrollBar::movingKeys()) {
                bar->setValue(start);
                QTest::keyClick(bar, moving.key(), moving.keyboardModifiers());
                QCOMPARE(std::optional<int>(bar->value()), bar->positionAfter(start, moving));
            }
        }
        // Other modifiers are Qt's, and a step of 0 leaves its keys to the bar's changes.
        QCOMPARE(bar->positionAfter(from, Qt::ShiftModifier | Qt::Key_PageDown), std::nullopt);
        bar->setKeySteps({});
        QCOMPARE(bar->positionAfter(from, Qt::ControlModifier | Qt::Key_Down), std::nullopt);
        QCOMPARE(bar->positionAfter(from, QKeyCombination(Qt::Key_Down)), from + 1);
    }

    void enterAndEscapePressTheirButtons()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        QSignalSpy ok(control<CommandButton>(form, "cmdOK"), &QPushButton::clicked);
        QSignalSpy cancel(control<CommandButton>(form, "cmdCancel"), &QPushButton::clicked);
        form->setFocus();
        QTest::keyClick(form, Qt::Key_Return);
        QTest::keyClick(form, Qt::Key_Escape);
        QCOMPARE(ok.size(), 1);
        QCOMPARE(cancel.size(), 1);
    }

    void labelClicks()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *label = control<Label>(form, "Label1");
        QSignalSpy clicks(label, &Label::clicked);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        label->setText("A much longer caption than before");
        label->setAutoSize(true);
        QCOMPARE(label->width(), label->sizeHint().width());
        label->setUnderline(true); // a wider face keeps the label fitted
        QCOMPARE(label->width(), label->sizeHint().width());
    }

    // A control of a frame is the frame's child, and stands where the table's window
    // twips put it, as it would stand as the window's own.
    void frameControlsStandWhereTheTableSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("first") << "Option1" << QRect(3120, 4800, 2100, 375);
        QTest::newRow("second") << "Option2" << QRect(3120, 5280, 2100, 375);
    }
    void frameControlsStandWhereTheTableSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *option = control<QRadioButton>(form, qPrintable(name));
        QCOMPARE(option->parentWidget(), control<QGroupBox>(form, "Frame1"));
        const QRect expected =
            form->toPixels(TwipRect{twips.x(), twips.y(), twips.width(), twips.height()});
        QCOMPARE(onWindow(option, form).topLeft(), expected.topLeft());
        QCOMPARE(option->height(), expected.height());
        QCOMPARE(form->bind<QRadioButton>(qPrintable(name)), option);
    }

    // Assistive technology changes a text box's text as typing does: the box counts as
    // edited by the user, and its owner hears of the edit. A read-only box takes nothing.
    void textBoxesTakeTextAsTyped_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("result");
        QTest::newRow("value set") << "value" << false << "42";
        QTest::newRow("inserted") << "insert" << false << "unboxed";
        QTest::newRow("replaced") << "replace" << false << "beaed";
        QTest::newRow("deleted") << "delete" << false << "xed";
        QTest::newRow("value set, read-only") << "value" << true << "boxed";
        QTest::newRow("inserted, read-only") << "insert" << true << "boxed";
    }
    void textBoxesTakeTextAsTyped()
    {
        QFETCH(QString, how);
        QFETCH(bool, readOnly);
        QFETCH(QString, result);
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *box = control<QLineEdit>(form, "Text1");
        box->setReadOnly(readOnly);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible->textInterface());
        QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
        QVERIFY(editable);
        QCOMPARE(accessible->state().editable, !readOnly);
        QSignalSpy edits(box, &QLineEdit::textEdited);
        if (how == "value")
            accessible->setText(QAccessible::Value, "42");
        else if (how == "insert")
            editable->insertText(0, "un");
        else if (how == "replace")
            editable->replaceText(1, 3, "ea");
        else
            editable->deleteText(0, 2);
        QCOMPARE(box->text(), result);
        QCOMPARE(accessible->text(QAccessible::Value), result);
        QCOMPARE(box->isModified(), !readOnly);
        QCOMPARE(edits.size(), readOnly ? 0 : 1);
    }

    // Qt keeps the interface it was first given for a control: what the control is now
    // comes from the control, whenever the question comes.
    void interfacesFollowTheirControl()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        auto *bar = control<ScrollBar>(form, "VScroll1");
        auto *label = control<Label>(form, "Label1");
        QAccessibleInterface *barAccessible = QAccessible::queryAccessibleInterface(bar);
        QAccessibleInterface *labelAccessible = QAccessible::queryAccessibleInterface(label);
        QAccessibleInterface *formAccessible = QAccessible::queryAccessibleInterface(form);
        QCOMPARE(barAccessible->role(), QAccessible::ScrollBar);
        QCOMPARE(barAccessible->valueInterface()->currentValue().toInt(), 0);
        QCOMPARE(labelAccessible->role(), QAccessible::StaticText);
        QCOMPARE(labelAccessible->text(QAccessible::Name), "Caption");
        QVERIFY(!labelAccessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        QCOMPARE(formAccessible->role(), QAccessible::Client);
        QVERIFY(!formAccessible->textInterface());

        bar->setReading([](int position) { return position / 7000.0; });
        bar->setValue(3500);
        label->setLink(true);
        makeReadable(form);
        QCOMPARE(QAccessible::queryAccessibleInterface(bar), barAccessible);
        QCOMPARE(barAccessible->role(), QAccessible::Slider);
        QCOMPARE(barAccessible->valueInterface()->currentValue().toDouble(), 0.5);
        QCOMPARE(barAccessible->text(QAccessible::Value), "0.5");
        QCOMPARE(labelAccessible->role(), QAccessible::Link);
        QVERIFY(labelAccessible->state().linked);
        QSignalSpy clicks(label, &Label::clicked);
        labelAccessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(formAccessible->role(), QAccessible::Document);
        QVERIFY(formAccessible->textInterface());
    }

    // The options of a frame are its members: the group and its caption come from Qt.
    void aFramesOptionsAreItsGroup()
    {
        Fixture fixture;
        Form *form = fixture.open("Plain");
        QAccessibleInterface *frame =
            QAccessible::queryAccessibleInterface(control<QGroupBox>(form, "Frame1"));
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), "Choices");
        QCOMPARE(frame->childCount(), 2);
        QCOMPARE(frame->child(1)->text(QAccessible::Name), "Second choice");
        QCOMPARE(frame->child(1)->parent(), frame);
        // Its caption is said once, entering the group, and not again as every option's label.
        QVERIFY(frame->child(1)->relations(QAccessible::Label).isEmpty());
    }

    void messageTextIsNeverMarkup()
    {
        // A folder's name in a message may look like markup: it shows as it is written.
        const QString text = QStringLiteral("The file \"/tmp/<b>x</b>/plot.dat\" is gone.");
        QString shownText;
        Qt::TextFormat format = Qt::RichText;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shownText = box->text();
                format = box->textFormat();
                box->accept();
            }
        });
        showMessageBox(nullptr, text);
        QCOMPARE(shownText, text);
        QCOMPARE(format, Qt::PlainText);
    }
};

RADOVEZU_TEST_MAIN(ToolkitTest)
#include "tst_toolkit.moc"
