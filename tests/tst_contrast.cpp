#include "CurvePlaces.h"
#include "EventLoop.h"
#include "ShellFixture.h"
#include "TestMain.h"
#include "WorkingDirectory.h"
#include "graph/GraphNames.h"
#include "sessions/IsotopeOptions.h"
#include "sessions/PracticeWindow.h"
#include "shell/GeneralHelpPage.h"
#include "toolkit/Controls.h"
#include "toolkit/Style.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOptionTitleBar>

#include <functional>

// Under a colour scheme that asks for contrast, every text of every window is measured
// on the window's own pixels against what lies behind it; under the default palette the
// windows keep their design's colours.
using namespace radovezu;

namespace {

// What Windows' high-contrast black theme hands Qt: white on black, cyan selection,
// yellow links, green for what is disabled.
QPalette highContrastBlack()
{
    QPalette palette(Qt::white, Qt::black, Qt::white, Qt::white, Qt::gray, Qt::white, Qt::white,
                     Qt::black, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, Qt::yellow);
    const QColor grayText(0x3f, 0xf2, 0x3f);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grayText);
    return palette;
}

// A desktop's dark scheme: near-white on dark grey, the fields a shade darker.
QPalette darkScheme()
{
    const QColor text(0xfc, 0xfc, 0xfc);
    QPalette palette(text, QColor(0x31, 0x36, 0x3b), QColor(0x47, 0x4d, 0x54),
                     QColor(0x1b, 0x1e, 0x20), QColor(0x2b, 0x2f, 0x33), text, Qt::white,
                     QColor(0x23, 0x26, 0x29), QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    const QColor disabled(0x6e, 0x71, 0x75);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

enum class Scheme { Default, HighContrastBlack, Dark };

// How many rows of a control's picture a mark crosses unbroken, over half its width at
// least: the rows where the focused picture changed to a colour that stands out from the
// control's ground as a line must.
int solidRows(const QImage &before, const QImage &focused, const QColor &ground)
{
    int rows = 0;
    for (int y = 0; y < before.height(); ++y) {
        int run = 0;
        int longest = 0;
        for (int x = 0; x < before.width(); ++x) {
            const QColor shown = focused.pixelColor(x, y);
            run = shown != before.pixelColor(x, y) &&
                          radovezu::toolkit::contrastRatio(shown, ground) >=
                              radovezu::toolkit::GraphicContrast
                      ? run + 1
                      : 0;
            longest = std::max(longest, run);
        }
        rows += 2 * longest >= before.width();
    }
    return rows;
}

QPalette paletteOf(Scheme scheme)
{
    switch (scheme) {
    case Scheme::HighContrastBlack:
        return highContrastBlack();
    case Scheme::Dark:
        return darkScheme();
    case Scheme::Default:
        break;
    }
    // What the platform hands the program when no scheme is chosen.
    return QApplication::palette();
}

// The application's palette for one test, as the platform would hand it at start-up; the
// one before comes back afterwards.
class SchemeInUse {
public:
    explicit SchemeInUse(Scheme scheme)
        : m_before(QApplication::palette())
        , m_changed(scheme != Scheme::Default)
    {
        if (m_changed)
            QApplication::setPalette(paletteOf(scheme));
    }
    ~SchemeInUse()
    {
        if (m_changed)
            QApplication::setPalette(m_before);
    }
    SchemeInUse(const SchemeInUse &) = delete;
    SchemeInUse &operator=(const SchemeInUse &) = delete;

private:
    QPalette m_before;
    bool m_changed;
};

// A window opened as a student finds it after using it: the demonstration plotted and its
// time cursor moved, the practice checked, so that every box shows a text.
toolkit::Form *openInUse(ShellFixture &program, Window which)
{
    toolkit::Form *form = program.frame.open(which);
    settle();
    if (which == Window::Demonstration || which == Window::Practice) {
        click(form, sessions::PlotWindow::PlotButton);
        control<QScrollBar>(form, graph::names::TimeScrollBar)->setValue(3400);
        if (which == Window::Practice)
            click(form, sessions::PracticeWindow::CheckButton);
        settle();
    }
    return form;
}

QString shownText(const QWidget *widget)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(widget))
        return box->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    return {};
}

// Changes what a control shows, and nothing else: no handler of the window hears of it.
void showText(QWidget *widget, const QString &text)
{
    const QSignalBlocker quiet(widget);
    if (auto *box = qobject_cast<QLineEdit *>(widget)) {
        // The box shows the part of its text it showed before.
        const int shown = box->cursorPosition();
        box->setText(text);
        box->setCursorPosition(shown);
    } else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        frame->setTitle(text);
}

// The controls of a window that show a text now.
QList<QWidget *> textControls(const toolkit::Form *form)
{
    QList<QWidget *> shown;
    const auto children = form->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (!qobject_cast<toolkit::PictureBox *>(child) && child->isVisibleTo(form) &&
            !shownText(child).isEmpty())
            shown << child;
    }
    return shown;
}

// How far a text stands out from what lies behind it, read from the pixels of an area:
// drawn with the text and again without it. The pixels that differ are the text's; the most
// distinct of them, against the same pixel without the text, is the text's colour on its
// ground. A text that does not show at all stands out by 1.
double contrastOfText(QWidget *canvas, const QRect &area, const std::function<void()> &hide,
                      const std::function<void()> &show)
{
    const QImage with = canvas->grab(area).toImage();
    hide();
    const QImage without = canvas->grab(area).toImage();
    show();
    double best = 1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QRgb ink = with.pixel(x, y);
            const QRgb ground = without.pixel(x, y);
            if (ink != ground)
                best = std::max(best, toolkit::contrastRatio(QColor(ink), QColor(ground)));
        }
    }
    return best;
}

double textContrast(toolkit::Form *form, QWidget *control)
{
    const QString text = shownText(control);
    return contrastOfText(
        form, QRect(control->mapTo(form, QPoint(0, 0)), control->size()),
        [control] { showText(control, QString()); }, [control, text] { showText(control, text); });
}

// The title a window not maximized carries in its title bar.
double titleContrast(toolkit::Form *form)
{
    auto *window = qobject_cast<QMdiSubWindow *>(form->parentWidget());
    QStyleOptionTitleBar bar;
    bar.initFrom(window);
    const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window);
    const QString title = window->windowTitle();
    return contrastOfText(
        window, QRect(0, 0, window->width(), height), [window] { window->setWindowTitle({}); },
        [window, title] { window->setWindowTitle(title); });
}

// The texts of a window, its title among them, that stand out from their ground by less
// than a student with low vision needs, with how far they do.
QStringList faintTexts(toolkit::Form *form)
{
    QStringList faint;
    const auto note = [&faint](const QString &what, double contrast) {
        if (contrast < toolkit::TextContrast)
            faint << QStringLiteral("%1 %2:1").arg(what).arg(contrast, 0, 'f', 2);
    };
    for (QWidget *text : textControls(form)) {
        note(QStringLiteral("%1 \"%2\"").arg(text->objectName(), shownText(text)),
             textContrast(form, text));
    }
    if (!form->parentWidget()->isMaximized())
        note(QStringLiteral("title"), titleContrast(form));
    return faint;
}

// The ground each window is designed with.
QColor designedGround(Window window)
{
    switch (window) {
    case Window::Welcome:
        return {192, 255, 255};
    case Window::Demonstration:
        return {255, 192, 192};
    case Window::Practice:
        return {255, 255, 192};
    case Window::About:
        return {192, 192, 192};
    case Window::GeneralHelp:
    case Window::DemonstrationHelp:
    case Window::PracticeHelp:
    case Window::Keyboard:
        break;
    }
    return Qt::white;
}

// A pixel of the window's ground that nothing covers: left of the controls and below the
// graph, or in the page's margin.
QColor groundOf(toolkit::Form *form)
{
    const QImage shown = form->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    return shown.pixelColor((QPointF(4, form->height() - 4) * ratio).toPoint());
}

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatioFollowsLuminance_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("other");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("alike") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
        // The grey that just passes for text on white, and the design's red on black.
        QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
        QTest::newRow("white on pale yellow") << QColor(Qt::white) << QColor(255, 255, 192) << 1.03;
    }
    void contrastRatioFollowsLuminance()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, other);
        QFETCH(double, ratio);
        QCOMPARE(qRound(toolkit::contrastRatio(one, other) * 100), qRound(ratio * 100));
        QCOMPARE(toolkit::contrastRatio(other, one), toolkit::contrastRatio(one, other));
    }

    void schemeAsksForContrast_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("asks");
        QTest::newRow("default") << paletteOf(Scheme::Default) << false;
        QTest::newRow("high contrast black") << paletteOf(Scheme::HighContrastBlack) << true;
        QTest::newRow("dark") << paletteOf(Scheme::Dark) << true;
        QPalette white = highContrastBlack();
        for (const auto ground : {QPalette::Window, QPalette::Base, QPalette::Button})
            white.setColor(ground, Qt::white);
        for (const auto text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            white.setColor(text, Qt::black);
        QTest::newRow("high contrast white") << white << false;
        // Light windows with dark fields: a box the design paints white would carry the
        // fields' light text.
        QPalette darkFields = paletteOf(Scheme::Default);
        darkFields.setColor(QPalette::Base, Qt::black);
        darkFields.setColor(QPalette::Text, Qt::white);
        QTest::newRow("dark fields") << darkFields << true;
    }
    void schemeAsksForContrast()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, asks);
        QCOMPARE(toolkit::asksForContrast(palette), asks);
    }

    void everyTextReads_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Window>("window");
        for (const auto &[scheme, name] :
             {std::pair(Scheme::HighContrastBlack, "high contrast"),
              std::pair(Scheme::Dark, "dark"), std::pair(Scheme::Default, "default")}) {
            for (const Window window : AllWindows) {
                QTest::addRow("%s, %s", name, qPrintable(nameOf(window))) << scheme << window;
            }
        }
    }
    void everyTextReads()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Window, window);
        WorkingDirectory directory;
        const SchemeInUse colors(scheme);
        ShellFixture program;
        toolkit::Form *form = openInUse(program, window);
        QVERIFY(!textControls(form).isEmpty());
        const QStringList faint = faintTexts(form);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
    }

    // The scheme the system itself hands the program: run where one that asks for contrast
    // has been set up (under Wine, by tests/windows/high_contrast.sh, in Wine's registry),
    // with the window system's own platform. Each window is also saved, in its frame, to
    // RADOVEZU_SCREENSHOTS where that names a folder.
    void systemSchemeReads_data()
    {
        QTest::addColumn<Window>("window");
        for (const Window window : AllWindows)
            QTest::newRow(qPrintable(nameOf(window))) << window;
    }
    void systemSchemeReads()
    {
        if (qEnvironmentVariableIsEmpty("RADOVEZU_SYSTEM_SCHEME_ASKS_FOR_CONTRAST"))
            QSKIP("no system scheme that asks for contrast is set up here");
        QFETCH(Window, window);
        QVERIFY2(toolkit::asksForContrast(QApplication::palette()),
                 "the system's scheme does not reach the program");
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *form = openInUse(program, window);
        QVERIFY(!textControls(form).isEmpty());
        const QStringList faint = faintTexts(form);
        const QString folder = qEnvironmentVariable("RADOVEZU_SCREENSHOTS");
        if (!folder.isEmpty()) {
            const QPixmap shown = form->window()->grab();
            QVERIFY(shown.save(QDir(folder).filePath(nameOf(window) + QLatin1String(".png"))));
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
    }

    // A student who turns the scheme on or off with the program open: the open windows take
    // the new scheme's colours at once, and look as they did before when it is turned off.
    void schemeChangesWhileOpen_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Window>("window");
        for (const auto &[scheme, name] : {std::pair(Scheme::HighContrastBlack, "high contrast"),
                                           std::pair(Scheme::Dark, "dark")}) {
            for (const Window window : AllWindows)
                QTest::addRow("%s, %s", name, qPrintable(nameOf(window))) << scheme << window;
        }
    }
    void schemeChangesWhileOpen()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Window, window);
        WorkingDirectory directory;
        ShellFixture program;
        toolkit::Form *form = openInUse(program, window);
        const QImage designed = form->grab().toImage();
        {
            const SchemeInUse colors(scheme);
            settle();
            const QStringList faint = faintTexts(form);
            QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1String("; "))));
            QCOMPARE(groundOf(form), paletteOf(scheme).color(QPalette::Window));
        }
        settle();
        QCOMPARE(groundOf(form), designedGround(window));
        QVERIFY(form->grab().toImage() == designed);
    }

    // A link keeps the design's blue where it reads, and takes the scheme's link colour
    // where the scheme asks for contrast and its links read; else the scheme's text colour.
    void linkColorFollowsTheScheme_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("default") << Scheme::Default << QColor(Qt::blue);
        QTest::newRow("high contrast") << Scheme::HighContrastBlack << QColor(Qt::yellow);
        // Its blue links stand out from its grey by less than a text must.
        QTest::newRow("dark") << Scheme::Dark << darkScheme().color(QPalette::WindowText);
    }
    void linkColorFollowsTheScheme()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QColor, ink);
        const SchemeInUse colors(scheme);
        ShellFixture program;
        toolkit::Form *help = openInUse(program, Window::GeneralHelp);
        const QImage shown = control(help, shell::GeneralHelpPage::CatalogueLink)->grab().toImage();
        bool found = false;
        for (int y = 0; y < shown.height() && !found; ++y) {
            for (int x = 0; x < shown.width() && !found; ++x)
                found = shown.pixelColor(x, y) == ink;
        }
        QVERIFY(found);
    }

    // The design's grounds under the default palette; the scheme's own where it asks for
    // contrast.
    void groundFollowsTheScheme_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<Window>("window");
        QTest::addColumn<QColor>("ground");
        for (const Window window : AllWindows) {
            QTest::addRow("default, %s", qPrintable(nameOf(window)))
                << Scheme::Default << window << designedGround(window);
            QTest::addRow("high contrast, %s", qPrintable(nameOf(window)))
                << Scheme::HighContrastBlack << window << QColor(Qt::black);
            QTest::addRow("dark, %s", qPrintable(nameOf(window)))
                << Scheme::Dark << window << darkScheme().color(QPalette::Window);
        }
    }
    void groundFollowsTheScheme()
    {
        QFETCH(Scheme, scheme);
        QFETCH(Window, window);
        QFETCH(QColor, ground);
        WorkingDirectory directory;
        const SchemeInUse colors(scheme);
        ShellFixture program;
        QCOMPARE(groundOf(openInUse(program, window)), ground);
    }

    // The curve stands out from the ground in every scheme: black points on a dark ground
    // would be lost.
    void curveShows_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::newRow("default") << Scheme::Default;
        QTest::newRow("high contrast") << Scheme::HighContrastBlack;
        QTest::newRow("dark") << Scheme::Dark;
    }
    void curveShows()
    {
        QFETCH(Scheme, scheme);
        WorkingDirectory directory;
        const SchemeInUse colors(scheme);
        ShellFixture program;
        toolkit::Form *demo = program.frame.open(Window::Demonstration);
        settle();
        click(demo, sessions::PlotWindow::PlotButton);
        const QImage shown = demo->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QColor ground = groundOf(demo);
        // The curve of Iodine 131, the isotope selected at open, at 8 days.
        const QPoint centre = curvePixel(8, 8.04, ratio);
        double best = 1;
        const int reach = qCeil(3 * ratio);
        for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
            for (int x = centre.x() - reach; x <= centre.x() + reach; ++x)
                best = std::max(best, toolkit::contrastRatio(shown.pixelColor(x, y), ground));
        }
        QVERIFY2(best >= toolkit::GraphicContrast, qPrintable(QString::number(best)));
    }

    // Where a cursor's scroll bar stands shows under a scheme that asks for contrast: the
    // thumb's edge stands out from the groove as a line must, all round.
    void thumbShows_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QString>("name");
        // The default look is the design's: a light thumb on a light groove.
        for (const auto &[scheme, name] : {std::pair(Scheme::HighContrastBlack, "high contrast"),
                                           std::pair(Scheme::Dark, "dark")}) {
            QTest::addRow("%s, ratio cursor", name)
                << scheme << QString::fromLatin1(graph::names::RatioScrollBar);
            QTest::addRow("%s, time cursor", name)
                << scheme << QString::fromLatin1(graph::names::TimeScrollBar);
        }
    }
    void thumbShows()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QString, name);
        const SchemeInUse colors(scheme);
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        settle();
        auto *bar = control<QScrollBar>(practice, name.toLatin1().constData());
        const QImage shown = bar->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        const auto part = [&](QStyle::SubControl which) {
            const QRect rect =
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, which, bar);
            return QRect((QPointF(rect.topLeft()) * ratio).toPoint(),
                         (QSizeF(rect.size()) * ratio).toSize());
        };
        const QRect thumb = part(QStyle::SC_ScrollBarSlider);
        const QColor groove = shown.pixelColor(part(QStyle::SC_ScrollBarAddPage).center());
        int standing = 0;
        for (int y = thumb.top(); y <= thumb.bottom(); ++y) {
            for (int x = thumb.left(); x <= thumb.right(); ++x)
                standing += toolkit::contrastRatio(shown.pixelColor(x, y), groove) >=
                            toolkit::GraphicContrast;
        }
        QVERIFY2(standing >= thumb.width() + thumb.height(), qPrintable(QString::number(standing)));
    }

    // The cursor the keys move is told from the other at a glance in every scheme: its
    // focus mark stands out from what it covers as a line must, over at least a quarter of
    // the bar's outline, and leaves the bar as it was when the focus goes.
    void focusShows_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QString>("name");
        for (const auto &[scheme, name] :
             {std::pair(Scheme::HighContrastBlack, "high contrast"),
              std::pair(Scheme::Dark, "dark"), std::pair(Scheme::Default, "default")}) {
            QTest::addRow("%s, ratio cursor", name)
                << scheme << QString::fromLatin1(graph::names::RatioScrollBar);
            QTest::addRow("%s, time cursor", name)
                << scheme << QString::fromLatin1(graph::names::TimeScrollBar);
            QTest::addRow("%s, Check Answer", name)
                << scheme << QString::fromLatin1(sessions::PracticeWindow::CheckButton);
            QTest::addRow("%s, isotope", name)
                << scheme
                << QString::fromLatin1(sessions::isotopeButtonName(model::Isotope::Iodine131));
            QTest::addRow("%s, answer box", name)
                << scheme << QString::fromLatin1(sessions::PlotWindow::TimeReadoutBox);
        }
    }
    void focusShows()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QString, name);
        const SchemeInUse colors(scheme);
        ShellFixture program;
        toolkit::Form *practice = program.frame.open(Window::Practice);
        settle();
        QWidget *shown = control(practice, name.toLatin1().constData());
        QWidget *elsewhere = control(practice, sessions::PlotWindow::SampleRatioBox);
        elsewhere->setFocus();
        settle();
        const QImage before = shown->grab().toImage();
        // Reached from the keyboard, as the style marks it.
        practice->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        shown->setFocus(Qt::TabFocusReason);
        settle();
        const QImage focused = shown->grab().toImage();
        elsewhere->setFocus();
        settle();
        QCOMPARE(shown->grab().toImage(), before);
        int marked = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                marked +=
                    toolkit::contrastRatio(before.pixelColor(x, y), focused.pixelColor(x, y)) >=
                    toolkit::GraphicContrast;
            }
        }
        QVERIFY2(marked >= (before.width() + before.height()) / 2,
                 qPrintable(QString::number(marked)));
        // Under a scheme that asks for contrast a button's and an option's mark is as bold
        // as the text box's frame: unbroken lines across the control, two pixels thick at
        // its top and at its bottom, where a dotted line crosses none.
        if (scheme != Scheme::Default && qobject_cast<QAbstractButton *>(shown)) {
            const int thick = qRound(2 * focused.devicePixelRatio());
            const int rows = solidRows(before, focused, shown->palette().color(QPalette::Window));
            QVERIFY2(rows >= 2 * thick, qPrintable(QString::number(rows)));
        }
    }
};

RADOVEZU_TEST_MAIN(ContrastTest)
#include "tst_contrast.moc"
