// The Windows routines for real: the shell asked to open a link, and the registry read
// for the system information tool, its keys set and removed by the test.
#include "TestMain.h"
#include "shell/SystemInfo.h"
#include "shell/WindowsPlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using namespace radovezu::shell;

namespace {

struct ShellCall {
    HWND owner;
    std::string verb; // "(default)" for none
    std::string file;
    bool parameters;
    bool folder;
    INT show;
};

std::vector<ShellCall> shellCalls;

HINSTANCE WINAPI recordShellCall(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                 LPCSTR folder, INT show)
{
    shellCalls.push_back({owner, verb ? verb : "(default)", file ? file : "", parameters != nullptr,
                          folder != nullptr, show});
    return reinterpret_cast<HINSTANCE>(42); // success, as the shell says it
}

constexpr const char *ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr const char *ToolFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

bool setText(const char *keyName, const char *valueName, const QString &text)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const QByteArray value = QDir::toNativeSeparators(text).toLocal8Bit();
    const bool set =
        RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.constData()),
                       DWORD(value.size() + 1)) == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

void removeKeys()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ToolKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ToolFolderKey);
}

} // namespace

class WindowsPlatformTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { removeKeys(); }

    // The label's text goes to the shell as it stands: no owner window, the default verb,
    // no parameters or folder, shown normally.
    void linksGoToTheShellAsTheyStand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("web address") << "https://radovezu.example/";
        QTest::newRow("mail address") << "mailto:teacher@radovezu.example";
        QTest::newRow("with a space and a quote") << "https://radovezu.example/a b\"c";
    }
    void linksGoToTheShellAsTheyStand()
    {
        QFETCH(QString, text);
        shellCalls.clear();
        WindowsPlatform(recordShellCall).openLink(text);
        QCOMPARE(shellCalls.size(), std::size_t{1});
        const ShellCall &call = shellCalls.front();
        QCOMPARE(call.owner, HWND(nullptr));
        QCOMPARE(call.verb, std::string("(default)"));
        QCOMPARE(QString::fromLocal8Bit(call.file.c_str()), text);
        QVERIFY(!call.parameters && !call.folder);
        QCOMPARE(call.show, INT(SW_SHOWNORMAL));
    }

    // Each way the registry may stand: the tool found and started from the first key, from
    // the folder of the second, or not at all.
    void systemInformationFromTheRegistry_data()
    {
        QTest::addColumn<bool>("toolKey");
        QTest::addColumn<bool>("folderKey");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<bool>("started");
        QTest::newRow("the tool's own key") << true << false << true << true;
        QTest::newRow("first key missing, the folder's") << false << true << true << true;
        QTest::newRow("both keys missing") << false << false << true << false;
        QTest::newRow("the folder's key, no file in it") << false << true << false << false;
    }
    void systemInformationFromTheRegistry()
    {
        QFETCH(bool, toolKey);
        QFETCH(bool, folderKey);
        QFETCH(bool, fileThere);
        QFETCH(bool, started);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString tool = folder.filePath("MSINFO32.EXE");
        if (fileThere)
            QVERIFY(QFile::copy(QStringLiteral(STANDIN_PROGRAM), tool));
        removeKeys();
        if (toolKey)
            QVERIFY(setText(ToolKey, "PATH", tool));
        if (folderKey)
            QVERIFY(setText(ToolFolderKey, "MSINFO", folder.path()));

        WindowsPlatform platform;
        QCOMPARE(startSystemInformationTool(platform), started);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("started")), 20000);
        else
            QVERIFY(!QFile::exists(folder.filePath("started")));
    }
};

RADOVEZU_TEST_MAIN(WindowsPlatformTest)
#include "tst_windowsplatform.moc"
