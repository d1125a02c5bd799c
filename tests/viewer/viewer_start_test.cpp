/*
 * Checks how the viewer starts: a splash window comes first, the main window follows on the first
 * timer tick, and the second tick closes the splash. The tests call the splash's timer handler by
 * hand instead of waiting, then read the outcome from the windows and from recording platform
 * services. A tick needs a live splash, so none may follow the closing one unless About has
 * brought the window back. Other cases break into that order with About, Exit, a link click or a
 * tick nested in a message box.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "viewer/ViewerStart.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

// A recorder whose message boxes let a nested event run while they are up, as the real ones do.
class NestingServices : public RecordingServices {
  public:
    std::function<void()> whileMessageIsUp;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override {
        // Recorded before the callback runs, so code nested in the message already finds it in the
        // list.
        RecordingServices::showMessage(parent, icon, text);
        // Calling an empty std::function throws, and tests without nesting leave it unset.
        if (whileMessageIsUp)
            whileMessageIsUp();
    }
};

// The viewer is declared last and so destroyed first, while the services and the directory it was
// started with still exist.
struct StartFixture {
    WindowFixture files;
    NestingServices services;
    std::unique_ptr<ViewerStart> viewer;

    void start(const QString& mapFile) {
        viewer = std::make_unique<ViewerStart>(mapFile, files.dir.path(), services);
        viewer->start();
    }
    SplashWindow* splash() {
        // A window closed with deleteLater dies only when its deferred delete is delivered, and no
        // event loop runs here to do that. Without this line a closed splash could still be
        // returned instead of null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return viewer->splash().window();
    }
    void tick() { splash()->Timer1_Timer(); }
};

TEST(ViewerStart, TheSplashComesFirstThenTheMainWindowThenTheSplashCloses) {
    StartFixture f;
    f.start(f.files.write("report.cli", SmallReport));
    ASSERT_NE(f.splash(), nullptr);
    EXPECT_TRUE(f.splash()->isVisible());
    EXPECT_EQ(f.viewer->mainWindow(), nullptr);
    EXPECT_EQ(f.services.pointer, PlatformServices::Pointer::Hourglass);

    f.tick();
    MainWindow* w = f.viewer->mainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->MapLoaded());
    EXPECT_EQ(w->model().GameTitle, "Northern Wars");
    EXPECT_TRUE(f.splash()->isVisible());
    EXPECT_EQ(f.services.pointer, PlatformServices::Pointer::Hourglass);

    f.tick();
    EXPECT_EQ(f.splash(), nullptr);
    EXPECT_EQ(f.viewer->mainWindow(), w);
    EXPECT_EQ(f.services.pointer, PlatformServices::Pointer::Default);
}

TEST(ViewerStart, AboutFromEitherMenuShowsTheSplashWindowWithOk) {
    for (int contextMenu = 0; contextMenu < 2; ++contextMenu) {
        SCOPED_TRACE(contextMenu ? "context item 11" : "Help item 2");
        StartFixture f;
        f.start(QString());
        f.tick();
        f.tick();
        MainWindow& w = *f.viewer->mainWindow();
        contextMenu ? w.MenuPopUp_Click(11) : w.MenuPopUpHelp_Click(2);
        // The second tick removed the start splash, so a window found here comes from About.
        ASSERT_NE(f.splash(), nullptr);
        EXPECT_TRUE(f.splash()->Command1()->isVisible());
        // OK hides it; the next About shows the same window again at once.
        SplashWindow* about = f.splash();
        QTest::keyClick(about, Qt::Key_Escape);
        EXPECT_FALSE(about->isVisible());
        w.MenuPopUpHelp_Click(2);
        EXPECT_EQ(f.splash(), about);
        EXPECT_TRUE(about->isVisible());
    }
}

TEST(ViewerStart, AboutWhileTheSplashIsUpKeepsItsSplashLook) {
    StartFixture f;
    f.start(QString());
    f.tick();
    SplashWindow* splash = f.splash();
    f.viewer->mainWindow()->MenuPopUpHelp_Click(2);
    EXPECT_EQ(f.splash(), splash);
    EXPECT_FALSE(splash->Command1()->isVisible());
    f.tick();
    EXPECT_EQ(f.splash(), nullptr);
}

TEST(ViewerStart, ExitWhileTheSplashIsUpEndsTheProgram) {
    StartFixture f;
    f.start(QString());
    f.tick();
    f.viewer->mainWindow()->mnuFileSub_Click(4);
    EXPECT_EQ(f.services.programEnds, 1);
}

// The two cases the splash leaves open, with the real main window: it is created and loaded once, and the
// splash closes.
TEST(ViewerStart, ATickWhileTheFirstLoadShowsItsMessageDoesNotLoadAgain) {
    StartFixture f;
    int nestedTicks = 0;
    f.services.whileMessageIsUp = [&] {
        ++nestedTicks;
        f.tick();
    };
    f.start(f.files.dir.filePath("missing.cli"));
    f.tick();
    // A second load in the nested tick would show its own message, run the callback again and push
    // this count above 1.
    EXPECT_EQ(nestedTicks, 1);
    // One load: one beep and one "Not Found" message, whose closing ends the program.
    EXPECT_EQ(f.services.beeps, 1);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_TRUE(f.services.messages[0].text.endsWith(" Not Found!"));
    EXPECT_EQ(f.services.programEnds, 1);
    ASSERT_NE(f.splash(), nullptr);
    f.tick();
    EXPECT_EQ(f.splash(), nullptr);
}

TEST(ViewerStart, TheLinkBeforeTheFirstTickStillBringsUpTheMainWindowOnce) {
    StartFixture f;
    f.start(f.files.write("report.cli", SmallReport));
    // No tick is run in this test: the click alone must load the map and close the splash.
    QTest::mouseClick(f.splash()->Label3(), Qt::LeftButton);
    EXPECT_EQ(f.services.openedDocuments.size(), 1u);
    MainWindow* w = f.viewer->mainWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->MapLoaded());
    EXPECT_EQ(f.splash(), nullptr);
    EXPECT_EQ(f.services.pointer, PlatformServices::Pointer::Default);
    // Later About boxes do not touch the main window.
    w->MenuPopUpHelp_Click(2);
    EXPECT_EQ(f.viewer->mainWindow(), w);
    EXPECT_EQ(f.services.beeps, 0);
}

}  // namespace
}  // namespace vrk::test
