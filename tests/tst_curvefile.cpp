#include "ReadOnlyDirectory.h"
#include "WorkingDirectory.h"
#include "model/CurveFile.h"
#include "model/Dating.h"
#include "model/Isotopes.h"

#include <QFile>
#include <QTest>

using namespace radovezu::model;

namespace {

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line end
    return lines;
}

} // namespace

class CurveFileTest : public QObject {
    Q_OBJECT

private slots:
    void everyHalfLifeGivesThreeHundredLines()
    {
        WorkingDirectory directory;
        for (const Isotope &isotope : Isotopes) {
            for (const double halfLife : {isotope.demoHalfLife, isotope.practiceHalfLife}) {
                QVERIFY(!writeCurveFile(CurveFileName, halfLife));
                const QStringList lines = fileLines(directory.filePath("plot.dat"));
                QCOMPARE(lines.size(), 300);
                QCOMPARE(lines.first(), "0 5");
                QVERIFY2(lines.last().startsWith("29.9"), qPrintable(lines.last()));
            }
        }
    }

    void halfLifeEightHalvesAtLine81()
    {
        const std::vector<CurvePoint> curve = decayCurve(8);
        QCOMPARE(curve.size(), std::size_t{300});
        QVERIFY(qAbs(curve[80].t - 8) < 1e-9);
        QVERIFY(qAbs(curve[80].y - 2.5) < 1e-9);
        // The step is added to a running value, not multiplied from the index.
        QCOMPARE(curve[3].t, 0.1 + 0.1 + 0.1);
        QCOMPARE(QString::fromStdString(curveLine(curve[3])).left(4), "0.3 ");
        QCOMPARE(plotXFor(curve[0].t), 1400.0);
        QCOMPARE(plotYFor(curve[0].y), 0.0);
        QVERIFY(qAbs(plotXFor(curve[80].t) - 4600) < 1e-6);
        QVERIFY(qAbs(plotYFor(curve[80].y) - 3500) < 1e-6);
    }

    void writtenFileReadsBackAsTheCurve()
    {
        WorkingDirectory directory;
        QVERIFY(!writeCurveFile(CurveFileName, 2.45));
        const CurveRead read = readCurveFile(CurveFileName);
        QVERIFY2(read.error.empty(), read.error.c_str());
        const std::vector<CurvePoint> curve = decayCurve(2.45);
        QCOMPARE(read.points.size(), curve.size());
        for (std::size_t i = 0; i < curve.size(); ++i) {
            QVERIFY(qAbs(read.points[i].t - curve[i].t) < 1e-12);
            QVERIFY(qAbs(read.points[i].y - curve[i].y) < 1e-12);
        }
        // Uranium's tail falls below the time axis line at 6765, down to 7000.
        QVERIFY(plotYFor(read.points[125].y) > 6765);
        QVERIFY(plotYFor(read.points.back().y) <= 7000);
    }

    void readerLayouts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("points");
        QTest::addColumn<double>("lastY");
        QTest::newRow("as written") << QByteArray("0 5\r\n0.1 4.9\r\n") << 2 << 4.9;
        QTest::newRow("runs of blanks") << QByteArray("   0      5   \r\n") << 1 << 5.0;
        QTest::newRow("tabs") << QByteArray("\t0\t5\n") << 1 << 5.0;
        QTest::newRow("comma") << QByteArray("0,5\r\n1 , 2.5\r\n") << 2 << 2.5;
        QTest::newRow("exponents") << QByteArray("1E-1 2.5e+0\n+3 -1e-3\n") << 2 << -0.001;
        QTest::newRow("line feeds only") << QByteArray("0 5\n1 4\n") << 2 << 4.0;
        QTest::newRow("empty") << QByteArray() << 0 << 0.0;
        QTest::newRow("one number") << QByteArray("0 5\r\n0.1\r\n") << 0 << 0.0;
        QTest::newRow("three numbers") << QByteArray("0 5 6\r\n") << 0 << 0.0;
        QTest::newRow("no separator") << QByteArray("0-5\r\n") << 0 << 0.0;
        QTest::newRow("two commas") << QByteArray("0,,5\r\n") << 0 << 0.0;
        QTest::newRow("word") << QByteArray("0 5\r\nzero five\r\n") << 0 << 0.0;
        QTest::newRow("blank line") << QByteArray("0 5\r\n\r\n1 4\r\n") << 0 << 0.0;
        QTest::newRow("cut off") << QByteArray("0 5\r\n0.1 4.9") << 0 << 0.0;
        QTest::newRow("infinity") << QByteArray("0 inf\r\n") << 0 << 0.0;
        QTest::newRow("not a number") << QByteArray("nan 5\r\n") << 0 << 0.0;
        QTest::newRow("nul byte") << QByteArray("0 5\0\r\n", 6) << 0 << 0.0;
    }
    void readerLayouts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, points);
        QFETCH(double, lastY);
        const CurveRead read = parseCurveText(std::string_view(text.constData(), text.size()));
        QCOMPARE(static_cast<int>(read.points.size()), points);
        QCOMPARE(read.error.empty(), points > 0);
        if (points > 0)
            QCOMPARE(read.points.back().y, lastY);
    }

    void failuresNameTheFileAndTheReason()
    {
        WorkingDirectory directory;
        QVERIFY(QDir(directory.path()).mkdir("plot.dat"));
        const auto written = writeCurveFile(CurveFileName, 8);
        QVERIFY(written);
        QVERIFY2(written->find("plot.dat") != std::string::npos, written->c_str());
        QVERIFY2(written->find("Is a directory") != std::string::npos, written->c_str());
        const CurveRead read = readCurveFile(CurveFileName);
        QVERIFY(read.points.empty());
        QVERIFY2(read.error.find("Is a directory") != std::string::npos, read.error.c_str());
    }

    void missingFileCannotBeRead()
    {
        WorkingDirectory directory;
        const CurveRead read = readCurveFile(CurveFileName);
        QVERIFY(read.points.empty());
        QVERIFY2(read.error.find("No such file") != std::string::npos, read.error.c_str());
    }

    void fullDeviceIsReported()
    {
        WorkingDirectory directory;
        QVERIFY(QFile::link("/dev/full", directory.filePath("plot.dat")));
        const auto written = writeCurveFile(CurveFileName, 8);
        QVERIFY(written);
        QVERIFY2(written->find("No space left") != std::string::npos, written->c_str());
    }

    void readOnlyDirectoryIsReported()
    {
        WorkingDirectory directory;
        ReadOnlyDirectory readOnly(directory.path());
        if (!readOnly.effective())
            QSKIP("this file system cannot refuse root a new file");
        const auto written = writeCurveFile(CurveFileName, 8);
        QVERIFY(written);
        QVERIFY2(written->find("plot.dat") != std::string::npos, written->c_str());
        QVERIFY2(written->find("created") != std::string::npos, written->c_str());
    }

    void oversizedFileIsRefused()
    {
        WorkingDirectory directory;
        QFile file(directory.filePath("plot.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray line("0 5\r\n");
        for (int i = 0; i < (2 << 20) / line.size(); ++i)
            file.write(line);
        file.close();
        const CurveRead read = readCurveFile(CurveFileName);
        QVERIFY(read.points.empty());
        QVERIFY2(read.error.find("too large") != std::string::npos, read.error.c_str());
    }
};

QTEST_APPLESS_MAIN(CurveFileTest)
#include "tst_curvefile.moc"
