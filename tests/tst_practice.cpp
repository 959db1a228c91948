#include "EventLoop.h"
#include "ScreenGrab.h"
#include "ShellFixture.h"
#include "WorkingDirectory.h"
#include "model/Dating.h"
#include "sessions/frmPlot1.h"
#include "sessions/frmPlot1a.h"
#include "shell/WindowNames.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

using namespace radovezu;
using radovezu::sessions::frmPlot1a;
namespace names = radovezu::shell::names;

namespace {

double ageOf(double ratio, double halfLife)
{
    return std::log(ratio) * halfLife / std::log(0.5);
}

} // namespace

class PracticeTest : public QObject {
    Q_OBJECT

private:
    struct Fixture {
        Fixture()
        {
            program.chooseMain("Practice Samples");
            practice = program.window<frmPlot1a>(names::Practice);
            settle();
        }
        void click(QAbstractButton *button)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            settle();
        }
        void answer(const QString &text)
        {
            practice->Text6->clear();
            QTest::keyClicks(practice->Text6, text);
        }
        double sample() const { return practice->Text1->text().toDouble(); }

        WorkingDirectory directory;
        ShellFixture program;
        frmPlot1a *practice = nullptr;
    };

private slots:
    void opensWithTheHalfSample()
    {
        Fixture f;
        QVERIFY(f.practice);
        QCOMPARE(f.practice->caption(), "Radovezu Practice");
        QVERIFY(f.practice->parentWidget()->isMaximized());
        QCOMPARE(f.program.menuTexts(), QStringList({"Help", "Exit"}));
        QCOMPARE(f.practice->Text1->text(), "0.5");
        QCOMPARE(f.practice->Text5->text(), "0.99");
        QCOMPARE(f.practice->Line18->y1(), 100);
        QVERIFY(f.practice->Option[4]->value());
        QCOMPARE(f.practice->Label12->caption(), "Time (days)");
    }

    void checkAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("percentError");
        QTest::newRow("nothing") << ""
                                 << "100";
        QTest::newRow("close below") << "8"
                                     << "0.497512437810935";
        QTest::newRow("above gives a negative error") << "9"
                                                      << "-11.9402985074627";
        QTest::newRow("number then words") << "8 days"
                                           << "0.497512437810935";
        QTest::newRow("too large for a double") << "1e999"
                                                << "-Infinity";
    }
    void checkAnswer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, percentError);
        Fixture f;
        f.answer(typed);
        f.click(f.practice->Command1);
        QCOMPARE(f.practice->Text3->text(), percentError);
        QCOMPARE(f.practice->Text2->text(), "8.04");
        QCOMPARE(f.practice->Text6->text(), typed); // the answer stays
    }

    void getASampleEmptiesTheAnswerBoxes()
    {
        Fixture f;
        f.answer("8");
        f.click(f.practice->Command1);
        f.click(f.practice->Command3);
        QVERIFY(f.practice->Text3->text().isEmpty());
        QVERIFY(f.practice->Text2->text().isEmpty());
        QVERIFY(f.practice->Text6->text().isEmpty());
        const QString shown = f.practice->Text1->text();
        QVERIFY2(QRegularExpression("^0\\.\\d{1,3}$").match(shown).hasMatch(), qPrintable(shown));
        QVERIFY(f.sample() >= 0.2 && f.sample() <= 0.9);
        // A sample is not a plot: no curve file, no points.
        QVERIFY(!QFile::exists(f.directory.filePath("plot.dat")));
    }

    void firstSampleIsTheSameInEveryRun()
    {
        QString first;
        for (int run = 0; run < 2; ++run) {
            Fixture f;
            f.click(f.practice->Command3);
            if (run == 0)
                first = f.practice->Text1->text();
            else
                QCOMPARE(f.practice->Text1->text(), first);
        }
        QCOMPARE(first, "0.588"); // the same on every platform
    }

    void typicalExercise()
    {
        Fixture f;
        f.click(f.practice->Option[1]); // Carbon 14
        f.click(f.practice->Command3);
        QCOMPARE(f.practice->Label12->caption(), "Time x 1000 (years)");
        const double ratio = f.sample();
        f.click(f.practice->Command2);
        QCOMPARE(f.practice->Text1->text().toDouble(), ratio);
        QFile curve(f.directory.filePath("plot.dat"));
        QVERIFY(curve.open(QIODevice::ReadOnly));
        QCOMPARE(curve.readAll().count("\r\n"), 300);

        // Ratio cursor to the sample, time cursor to where it meets the curve.
        f.practice->VScroll1->setValue(static_cast<int>(std::lround((1 - ratio) * 7000)));
        QVERIFY(qAbs(f.practice->Text5->text().toDouble() - ratio) < 0.0002);
        const double exact = ageOf(static_cast<float>(ratio), 5.715);
        f.practice->HScroll1->setValue(static_cast<int>(std::lround(1400 + 400 * exact)));
        f.click(f.practice->Command1);
        QVERIFY2(qAbs(f.practice->Text3->text().toDouble()) < 0.5,
                 qPrintable(f.practice->Text3->text()));
        QVERIFY(qAbs(f.practice->Text2->text().toDouble() - exact * 1000) < 1e-6);
    }

    void newIsotopeKeepsTheSampleAndRecomputesItsAge()
    {
        Fixture f;
        f.click(f.practice->Command3);
        const QString sample = f.practice->Text1->text();
        f.click(f.practice->Option[6]); // Uranium 234
        f.click(f.practice->Command2);
        QCOMPARE(f.practice->Text1->text(), sample);
        QCOMPARE(f.practice->Label12->caption(), "Time x 100000 (years)");
        f.click(f.practice->Command1);
        const double expected = ageOf(sample.toFloat(), 2.45) * 100000;
        QVERIFY(qAbs(f.practice->Text2->text().toDouble() - expected) < 1e-6);
        QCOMPARE(f.practice->Text3->text(), "100");
    }

    void demonstrationInBetweenLeavesTheGradeAlone()
    {
        Fixture f;
        f.click(f.practice->Command3);
        const double sample = f.practice->Text1->text().toFloat();
        f.program.chooseMain("Demonstration");
        auto *demo = f.program.window<sessions::frmPlot1>(names::Demonstration);
        f.click(demo->Command2);
        QCOMPARE(demo->Text2->text(), " 4.45114678819508");

        f.program.frame.area()->setActiveSubWindow(
            qobject_cast<QMdiSubWindow *>(f.practice->parentWidget()));
        f.answer("1");
        f.click(f.practice->Command1);
        const double exact = ageOf(static_cast<float>(sample), 8.04);
        QVERIFY(qAbs(f.practice->Text2->text().toDouble() - exact) < 1e-9);
        QVERIFY(qAbs(f.practice->Text3->text().toDouble() - (exact - 1) * 100 / exact) < 1e-9);
    }

    void exitReturnsToTheWelcomePage()
    {
        Fixture f;
        f.program.frame.close(names::Welcome);
        f.program.choose("Exit");
        QVERIFY(!f.program.frame.find(names::Practice));
        QVERIFY(f.program.frame.find(names::Welcome));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    toolkit::initializeApplication();
    PracticeTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_practice.moc"
