#pragma once
// QtTest's QTRY_ macros report a failure to QtTest and return: inside a GoogleTest test
// nobody hears it and the test passes. Here they wait the same way and fail the test.
// The wait is generous: the machine running the tests may be loaded.

#include <QTest>
#include <gtest/gtest.h>

inline constexpr int GuiWaitMs = 15000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) ASSERT_TRUE(QTest::qWaitFor([&] { return bool(expr); }, GuiWaitMs)) << #expr

#undef QTRY_COMPARE
#define QTRY_COMPARE(actual, expected)                                                                       \
    ASSERT_TRUE(QTest::qWaitFor([&] { return (actual) == (expected); }, GuiWaitMs))                          \
        << #actual " == " #expected
