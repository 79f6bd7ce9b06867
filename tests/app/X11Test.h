#pragma once

// Tests that need the real X11 platform (CTest runs them under xvfb-run) skip elsewhere.

#include "app/MainForm.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

// Skips the test unless the application runs on X11.
#define MONGE_SKIP_UNLESS_X11()                                                                    \
  do {                                                                                             \
    if (QGuiApplication::platformName() != "xcb")                                                  \
      GTEST_SKIP() << "needs an X11 display, not "                                                 \
                   << QGuiApplication::platformName().toStdString();                               \
  } while (false)

// The designed form shown on the X11 display, at a known place on the screen.
class RealFormTest : public testing::Test {
protected:
  void SetUp() override {
    MONGE_SKIP_UNLESS_X11();
    Form.move(40, 30);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }

  TForm1 Form;
};
