#pragma once

#include <QObject>

#include <memory>

// The test object of one test program; the shared main runs it in a full application set
// up as the program sets itself up.
std::unique_ptr<QObject> createTestObject();

#define RADOVEZU_TEST_MAIN(TestClass)                                                              \
    std::unique_ptr<QObject> createTestObject()                                                    \
    {                                                                                              \
        return std::make_unique<TestClass>();                                                      \
    }
