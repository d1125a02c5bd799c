#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <vector>

#include "RecordingServices.h"
#include "viewer/Splash.h"
#include "viewer/SystemColors.h"

namespace vrk::test {
namespace {

const QString Url = QStringLiteral("https://varnholt.example/");

// Counts the main window's showings; `duringFirstShow` runs inside the first one, as a nested event of
// the first load would. The desktop is the recorder.
struct SplashFixture {
    RecordingServices services;
    int mainWindowShown = 0;
    std::function<void()> duringFirstShow;
    std::unique_ptr<Splash> splash;

    SplashFixture() {
        splash = std::make_unique<Splash>(
            services,
            [this] {
                ++mainWindowShown;
                if (mainWindowShown == 1 && duringFirstShow)
                    duringFirstShow();
            },
            VersionInfo{1, 0, 1, "Notice", "Company"}, Url);
    }
    SplashWindow& window() { return *splash->window(); }
    bool hourglass() const { return services.pointer == PlatformServices::Pointer::Hourglass; }
    // A closed window is unloaded once the events posted for it have run.
    bool unloaded() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return splash->window() == nullptr;
    }
    // The start, its two ticks: the splash is over and the window unloaded.
    void runSplash() {
        splash->show();
        window().Timer1_Timer();
        window().Timer1_Timer();
        ASSERT_TRUE(unloaded());
    }
};

TEST(SplashVersionText, IsBuiltCharacterForCharacter) {
    EXPECT_EQ(versionText({1, 2, 201, "Legal notice", "Company Ltd"}),
              QStringLiteral(" Version  : 1 . 2          built  : 201\r\r\r Legal notice   Company Ltd"));
    EXPECT_EQ(versionText({10, 0, 7, "", ""}),
              QStringLiteral(" Version  : 10 . 0          built  : 7\r\r\r    "));
}

TEST(SplashWindowLook, IsAFramelessTopMostToolWindowCentredWithEveryControlInPlace) {
    SplashFixture f;
    f.splash->show();
    SplashWindow& w = f.window();
    EXPECT_EQ(w.objectName(), "Ver_vrk");
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(w.windowType(), Qt::Tool);  // no task-bar entry
    EXPECT_EQ(w.size(), QSize(333, 362));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.geometry().center().x() / 2, screen.center().x() / 2);
    EXPECT_EQ(w.geometry().center().y() / 2, screen.center().y() / 2);

    EXPECT_EQ(w.Image1()->geometry(), QRect(0, 0, 333, 361));
    EXPECT_FALSE(w.Image1()->pixmap().isNull());
    EXPECT_EQ(w.Picture1()->geometry(), QRect(32, 8, 33, 33));
    EXPECT_EQ(w.Command1()->geometry(), QRect(126, 304, 105, 25));
    EXPECT_EQ(w.Command1()->text(), "OK");
    EXPECT_EQ(w.Label2()->geometry(), QRect(62, 144, 225, 73));

    struct LabelLook {
        QLabel* label;
        QPoint topLeft;
        int height;
        const char* family;
        double points;
        bool bold, underline;
        QColor color;
    };
    const LabelLook looks[] = {
        {w.Label1(), {72, 8}, 23, "Arial", 12, false, false, systemColor(SystemColor::Window)},
        {w.Label2(), {62, 144}, 73, "Arial", 9.75, false, false, systemColor(SystemColor::ButtonHighlight)},
        {w.Label3(),
         {62, 248},
         20,
         "MS Sans Serif",
         12,
         true,
         true,
         systemColor(SystemColor::InfoBackground)},
    };
    for (const LabelLook& look : looks) {
        SCOPED_TRACE(look.label->objectName().toStdString());
        EXPECT_EQ(look.label->pos(), look.topLeft);
        EXPECT_EQ(look.label->height(), look.height);
        EXPECT_EQ(look.label->font().family(), look.family);
        EXPECT_DOUBLE_EQ(look.label->font().pointSizeF(), look.points);
        EXPECT_EQ(look.label->font().bold(), look.bold);
        EXPECT_EQ(look.label->font().underline(), look.underline);
        EXPECT_EQ(look.label->palette().color(QPalette::WindowText), look.color);
        EXPECT_FALSE(look.label->autoFillBackground());  // the painting shows through
    }
    EXPECT_EQ(w.Label1()->text(), "Map Viewer for Varnholt");
    EXPECT_EQ(w.Label3()->text(), Url);
    // Fitted to their texts, from the left edges they were laid out at.
    EXPECT_EQ(w.Label1()->width(), w.Label1()->fontMetrics().horizontalAdvance(w.Label1()->text()));
    EXPECT_EQ(w.Label3()->width(), w.Label3()->fontMetrics().horizontalAdvance(Url));
    EXPECT_EQ(w.Label3()->cursor().shape(), Qt::BitmapCursor);

    // The carriage returns end lines on the screen: the notice stands two empty lines below the version.
    EXPECT_EQ(w.builtVersionText(), versionText({1, 0, 1, "Notice", "Company"}));
    EXPECT_EQ(w.Label2()->text().split(QLatin1Char('\n')),
              QStringList({" Version  : 1 . 0          built  : 1", "", "", " Notice   Company"}));
}

TEST(SplashWindowLook, TheBackgroundIsPaintedBehindTheTexts) {
    SplashFixture f;
    f.splash->show();
    const QImage shot = f.window().grab().toImage();
    const QImage background = QImage(QStringLiteral(":/ui/splash.jpg")).convertToFormat(shot.format());
    // Away from every control the window shows the picture itself.
    EXPECT_EQ(shot.pixel(10, 200), background.pixel(10, 200));
    EXPECT_EQ(shot.pixel(320, 350), background.pixel(320, 350));
}

TEST(SplashStart, ShowsTheMainWindowAtTheFirstTickAndClosesAtTheSecond) {
    SplashFixture f;
    f.splash->show();
    SplashWindow& w = f.window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Timer1()->isActive());
    EXPECT_EQ(w.Timer1()->interval(), 1500);
    EXPECT_FALSE(w.Command1()->isVisible());
    EXPECT_TRUE(f.hourglass());
    EXPECT_EQ(f.mainWindowShown, 0);

    w.Timer1_Timer();
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_TRUE(f.splash->flags().MainFormShown);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(f.hourglass());  // over every window until the second tick

    w.Timer1_Timer();
    EXPECT_FALSE(f.hourglass());
    EXPECT_TRUE(f.unloaded());
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_TRUE(f.services.openedDocuments.empty());
}

TEST(SplashStart, ThePointerStaysTheHourglassAfterTheFirstLoadGaveItBack) {
    SplashFixture f;
    // The load draws the map, which sets the hourglass and the default pointer on its own.
    f.duringFirstShow = [&] { f.services.setPointer(PlatformServices::Pointer::Default); };
    f.splash->show();
    f.window().Timer1_Timer();
    EXPECT_TRUE(f.hourglass());
    f.window().Timer1_Timer();
    EXPECT_FALSE(f.hourglass());
}

TEST(SplashStart, TheRealTimerRunsTheWholeStart) {
    SplashFixture f;
    f.splash->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.splash->window() == nullptr; }, 5000));
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_FALSE(f.hourglass());
}

TEST(SplashStart, AboutWhileTheSplashIsUpShowsNothingNew) {
    SplashFixture f;
    f.splash->show();
    SplashWindow* first = f.splash->window();
    first->Timer1_Timer();
    f.splash->show();
    EXPECT_EQ(f.splash->window(), first);
    EXPECT_FALSE(first->Command1()->isVisible());
    EXPECT_TRUE(first->Timer1()->isActive());
    first->Timer1_Timer();
    EXPECT_TRUE(f.unloaded());
}

TEST(SplashStart, KeysDoNothingWhileTheSplashIsUp) {
    SplashFixture f;
    f.splash->show();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(&f.window(), key);
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_EQ(f.mainWindowShown, 0);
}

// The two cases the splash itself cannot settle: the main window must come up exactly once and the splash
// must close whatever happens in between.
TEST(SplashStart, TheLinkBeforeTheFirstTickStillBringsUpTheMainWindowOnce) {
    SplashFixture f;
    f.splash->show();
    QTest::mouseClick(f.window().Label3(), Qt::LeftButton);
    EXPECT_EQ(f.services.openedDocuments, std::vector<QString>{Url});
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_FALSE(f.hourglass());
    EXPECT_TRUE(f.unloaded());
    // The next showing is the About box.
    f.splash->show();
    EXPECT_TRUE(f.window().Command1()->isVisible());
    EXPECT_EQ(f.mainWindowShown, 1);
}

TEST(SplashStart, TheLinkBetweenTheTicksClosesTheSplashAndGivesThePointerBack) {
    SplashFixture f;
    f.splash->show();
    f.window().Timer1_Timer();
    QTest::mouseClick(f.window().Label3(), Qt::LeftButton);
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_FALSE(f.hourglass());
    EXPECT_TRUE(f.unloaded());
}

TEST(SplashStart, ATickInsideTheFirstLoadWaitsAndTheNextOneClosesTheSplash) {
    SplashFixture f;
    f.duringFirstShow = [&] {
        // As the load's "Not Found" message box would let it: a tick while the main window is loading.
        f.window().Timer1_Timer();
        EXPECT_TRUE(f.window().isVisible());
    };
    f.splash->show();
    f.window().Timer1_Timer();
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_TRUE(f.window().isVisible());
    f.window().Timer1_Timer();
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_TRUE(f.unloaded());
}

TEST(SplashStart, TheLinkInsideTheFirstLoadClosesTheSplashAndTheLoadGoesOn) {
    SplashFixture f;
    f.duringFirstShow = [&] { QTest::mouseClick(f.window().Label3(), Qt::LeftButton); };
    f.splash->show();
    f.window().Timer1_Timer();
    EXPECT_EQ(f.mainWindowShown, 1);
    EXPECT_TRUE(f.splash->flags().MainFormShown);
    EXPECT_FALSE(f.hourglass());
    EXPECT_TRUE(f.unloaded());
}

// The window manager can close any window it has activated (Alt+F4). The splash is the only window before
// the first tick, and the program does not end with its last window: closed then, nothing would ever show
// the main window or end the program.
TEST(SplashStart, TheWindowManagersCloseLeavesTheSplashToItsTicks) {
    SplashFixture f;
    f.splash->show();
    f.window().windowHandle()->close();
    ASSERT_FALSE(f.unloaded());
    EXPECT_TRUE(f.window().isVisible());
    f.window().Timer1_Timer();
    EXPECT_EQ(f.mainWindowShown, 1);
    f.window().windowHandle()->close();
    ASSERT_FALSE(f.unloaded());
    EXPECT_TRUE(f.hourglass());
    f.window().Timer1_Timer();
    EXPECT_TRUE(f.unloaded());
    EXPECT_FALSE(f.hourglass());

    // The About box may be closed so; the next one is loaded anew.
    f.splash->show();
    f.window().windowHandle()->close();
    EXPECT_TRUE(f.unloaded());
    f.splash->show();
    EXPECT_TRUE(f.window().Command1()->isVisible());
    EXPECT_EQ(f.mainWindowShown, 1);
}

TEST(AboutBox, LoadsWithOkAndTheDefaultPointerAndNoTimer) {
    SplashFixture f;
    f.runSplash();
    f.splash->show();
    SplashWindow& w = f.window();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Command1()->isVisible());
    EXPECT_FALSE(w.Timer1()->isActive());
    EXPECT_FALSE(f.hourglass());
    EXPECT_EQ(w.builtVersionText(), versionText({1, 0, 1, "Notice", "Company"}));
}

TEST(AboutBox, OkEnterAndEscHideItAndBringTheMainWindowForward) {
    struct Case {
        const char* name;
        std::function<void(SplashWindow&)> press;
    };
    const Case cases[] = {
        {"OK", [](SplashWindow& w) { QTest::mouseClick(w.Command1(), Qt::LeftButton); }},
        {"Enter", [](SplashWindow& w) { QTest::keyClick(&w, Qt::Key_Enter); }},
        {"Return", [](SplashWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {"Esc", [](SplashWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Esc on the focused button", [](SplashWindow& w) { QTest::keyClick(w.Command1(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplashFixture f;
        f.runSplash();
        f.splash->show();
        SplashWindow* about = f.splash->window();
        const int shownBefore = f.mainWindowShown;
        c.press(*about);
        EXPECT_FALSE(about->isVisible());
        EXPECT_EQ(f.mainWindowShown, shownBefore + 1);
        // Still loaded: the next request shows the same window at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(f.splash->window(), about);
        f.splash->show();
        EXPECT_EQ(f.splash->window(), about);
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(about->Command1()->isVisible());
    }
}

TEST(AboutBox, TheLinkClosesItAndOpensTheSiteAndTheNextOneIsLoadedAnew) {
    SplashFixture f;
    f.runSplash();
    f.splash->show();
    QTest::mouseClick(f.window().Label3(), Qt::LeftButton);
    EXPECT_EQ(f.services.openedDocuments, std::vector<QString>{Url});
    EXPECT_TRUE(f.unloaded());
    EXPECT_EQ(f.mainWindowShown, 1);

    f.splash->show();
    EXPECT_TRUE(f.window().Command1()->isVisible());
    EXPECT_FALSE(f.window().Timer1()->isActive());
    // A press that does not end over the link is no click.
    QTest::mousePress(f.window().Label3(), Qt::LeftButton);
    QTest::mouseRelease(f.window().Label3(), Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(f.services.openedDocuments.size(), 1u);
}

}  // namespace
}  // namespace vrk::test
