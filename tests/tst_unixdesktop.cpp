// The Linux desktop for real: which system information tool it finds on PATH.
#include "TestMain.h"
#include "shell/DesktopServices.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace radovezu::shell;

class UnixDesktopTest : public QObject {
    Q_OBJECT

private slots:
    // The first of the desktops' tools found on PATH, whichever folder holds it; an
    // executable file only; nothing where PATH holds none.
    void systemInformationToolOnPath_data()
    {
        QTest::addColumn<QStringList>("first");  // in the first folder of PATH
        QTest::addColumn<QStringList>("second"); // in the second
        QTest::addColumn<QString>("found");      // folder/name, or empty for none
        QTest::newRow("none") << QStringList() << QStringList() << QString();
        QTest::newRow("one") << QStringList() << QStringList{"hardinfo"} << "second/hardinfo";
        QTest::newRow("the desktops' order before PATH's")
            << QStringList{"xfce4-about"} << QStringList{"kinfocenter"} << "second/kinfocenter";
        QTest::newRow("PATH's order for one tool")
            << QStringList{"hardinfo2"} << QStringList{"hardinfo2"} << "first/hardinfo2";
        QTest::newRow("a file that cannot run")
            << QStringList{"!kinfocenter"} << QStringList{"hardinfo"} << "second/hardinfo";
        QTest::newRow("another program") << QStringList{"msinfo32"} << QStringList() << QString();
    }
    void systemInformationToolOnPath()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const auto &[folder, names] : {std::pair{QStringLiteral("first"), first},
                                            std::pair{QStringLiteral("second"), second}}) {
            QVERIFY(QDir(root.path()).mkdir(folder));
            for (QString name : names) {
                // A leading "!" makes the file without leave to run.
                const bool runs = !name.startsWith('!');
                name.remove(0, runs ? 0 : 1);
                QFile file(root.filePath(folder + '/' + name));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("#!/bin/sh\n");
                file.close();
                QVERIFY(file.setPermissions(runs ? QFile::ReadOwner | QFile::ExeOwner
                                                 : QFile::ReadOwner));
            }
        }
        const QByteArray path = qgetenv("PATH");
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        qputenv("PATH", QFile::encodeName(root.filePath("first") + ':' + root.filePath("second")));

        const auto tool = createDesktopServices()->systemInformationTool();
        QCOMPARE(tool.value_or(QString()), found.isEmpty() ? found : root.filePath(found));
    }
};

RADOVEZU_TEST_MAIN(UnixDesktopTest)
#include "tst_unixdesktop.moc"
