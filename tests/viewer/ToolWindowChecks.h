#pragma once

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace vrk::test {

// The inspector and the log window are tool windows of one kind: a close button, no minimise or maximise
// button, and destroyed when closed.
inline void expectToolWindowFlags(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
}

// The whole window, frame included, stands in the screen's bottom-left corner.
inline bool atScreenBottomLeft(const QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = window.frameGeometry();
    return outer.left() == screen.left() && outer.bottom() == screen.bottom();
}

}  // namespace vrk::test
