/*
 * Shared main of every test program: sets the application up as the program does, then runs the
 * test object that RADOVEZU_TEST_MAIN creates.
 */
#include "TestMain.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/Application.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    radovezu::toolkit::initializeApplication();
    radovezu::toolkit::installAccessibility();
    const std::unique_ptr<QObject> test = createTestObject();
    return QTest::qExec(test.get(), argc, argv);
}
