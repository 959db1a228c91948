// The Windows routines for real: the shell asked to open a link, and the registry read
// for the system information tool, its keys set and removed by the test. The registry's
// keys are Windows' own and stand only here and in the Windows desktop.
#include "TestMain.h"
#include "shell/SystemInfo.h"
#include "shell/WindowsShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

#include <string>
#include <vector>

using namespace radovezu::shell;

namespace {

struct ShellCall {
    const void *owner;
    std::string verb; // "(default)" for none
    std::string file;
    bool parameters;
    bool folder;
    int show;
};

std::vector<ShellCall> shellCalls;

void recordShellCall(const ShellExecuteCall &call)
{
    shellCalls.push_back({call.owner, call.verb ? call.verb : "(default)",
                          call.file ? call.file : "", call.parameters != nullptr,
                          call.folder != nullptr, call.show});
}

// Which key a test expects the tool's path to come from.
enum class Answer { None, ToolKey, InFolder };

constexpr const char *ToolKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
constexpr const char *ToolFolderKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
constexpr const char *TestKey = R"(SOFTWARE\Radovezu test values)";

bool setValue(const char *keyName, const char *valueName, DWORD type, const QByteArray &bytes)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const bool set =
        RegSetValueExA(key, valueName, 0, type, reinterpret_cast<const BYTE *>(bytes.constData()),
                       DWORD(bytes.size())) == ERROR_SUCCESS;
    RegCloseKey(key);
    return set;
}

bool setText(const char *keyName, const char *valueName, const QString &text)
{
    QByteArray value = QDir::toNativeSeparators(text).toLocal8Bit();
    value.append('\0');
    return setValue(keyName, valueName, REG_SZ, value);
}

void removeKeys()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ToolKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ToolFolderKey);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, TestKey);
}

} // namespace

Q_DECLARE_METATYPE(Answer)

class WindowsDesktopTest : public QObject {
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
        createWindowsDesktopServices(recordShellCall)->openLink(text);
        QCOMPARE(shellCalls.size(), std::size_t{1});
        const ShellCall &call = shellCalls.front();
        QCOMPARE(call.owner, nullptr);
        QCOMPARE(call.verb, std::string("(default)"));
        QCOMPARE(QString::fromLocal8Bit(call.file.c_str()), text);
        QVERIFY(!call.parameters && !call.folder);
        QCOMPARE(call.show, INT(SW_SHOWNORMAL));
    }

    // A value reads as text whatever its type: a text up to its first NUL, a number as its
    // decimal digits, anything else as nothing; a missing value or key not at all.
    void registryValuesReadAsText_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray("Text") << int(REG_SZ) << QByteArray("abc\0rest\0", 9)
                              << true << "abc";
        QTest::newRow("number") << QByteArray("Number") << int(REG_DWORD)
                                << QByteArray("\x02\x01\0\0", 4) << true << "258";
        QTest::newRow("binary") << QByteArray("Binary") << int(REG_BINARY) << QByteArray("\x01\x02")
                                << true << "";
        QTest::newRow("missing value") << QByteArray() << 0 << QByteArray() << false << "";
    }
    void registryValuesReadAsText()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QString, text);
        removeKeys();
        QVERIFY(setText(TestKey, "Other", "other"));
        if (!name.isEmpty())
            QVERIFY(setValue(TestKey, name.constData(), DWORD(type), bytes));
        const auto value =
            machineRegistryValue(TestKey, name.isEmpty() ? "Missing" : name.toStdString());
        QCOMPARE(value.has_value(), read);
        if (read)
            QCOMPARE(QString::fromStdString(*value), text);
        QVERIFY(!machineRegistryValue(R"(SOFTWARE\Radovezu no such key)", "Text"));
    }

    // Where the registry says the tool is: the tool's own key before the folder's, whose
    // folder must hold the tool; a path in the system's code page read back as it was set.
    void systemInformationToolFromTheRegistry_data()
    {
        QTest::addColumn<QString>("toolPath");
        QTest::addColumn<bool>("folderKey");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<Answer>("answer");
        const QString tool = R"(C:\Tools\msinfo32.exe)";
        QTest::newRow("both keys, the tool's own first") << tool << true << true << Answer::ToolKey;
        QTest::newRow("the folder's key") << QString() << true << true << Answer::InFolder;
        QTest::newRow("the folder's key, no file in it")
            << QString() << true << false << Answer::None;
        QTest::newRow("neither key") << QString() << false << true << Answer::None;
        QTest::newRow("a path in the system's code page")
            << QStringLiteral(u"C:\\Outils partag\u00e9s\\msinfo32.exe") << false << false
            << Answer::ToolKey;
    }
    void systemInformationToolFromTheRegistry()
    {
        QFETCH(QString, toolPath);
        QFETCH(bool, folderKey);
        QFETCH(bool, fileThere);
        QFETCH(Answer, answer);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString inFolder = QDir::toNativeSeparators(folder.filePath("MSINFO32.EXE"));
        if (fileThere)
            QVERIFY(QFile::copy(QStringLiteral(STANDIN_PROGRAM), inFolder));
        removeKeys();
        if (!toolPath.isEmpty())
            QVERIFY(setText(ToolKey, "PATH", toolPath));
        if (folderKey)
            QVERIFY(setText(ToolFolderKey, "MSINFO", folder.path()));

        const auto tool = createDesktopServices()->systemInformationTool();
        QCOMPARE(tool.has_value(), answer != Answer::None);
        if (answer == Answer::ToolKey)
            QCOMPARE(*tool, toolPath);
        if (answer == Answer::InFolder)
            QCOMPARE(*tool, inFolder);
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

        const auto desktop = createDesktopServices();
        QCOMPARE(startSystemInformationTool(*desktop), started);
        if (started)
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("started")), 20000);
        else
            QVERIFY(!QFile::exists(folder.filePath("started")));
    }
};

RADOVEZU_TEST_MAIN(WindowsDesktopTest)
#include "tst_windowsdesktop.moc"
