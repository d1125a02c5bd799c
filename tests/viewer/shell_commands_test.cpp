/*
 * Tests the commands that leave the viewer: help documents, the web site and the icon gallery.
 * Most drive a MainWindow from WindowFixture, whose services record opened documents, started
 * programs and messages instead of acting on the desktop. Opening a document includes a wait timed
 * by the scripted values in services.clock, so a test sets the clock before it issues the command.
 * Two tests look at the real build output instead, checking that the documents and the gallery are
 * in the program folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QToolButton>

#include "viewer/BuildInfo.h"
#include "viewer/Menus.h"
#include "viewer/ShellCommands.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

TEST(HelpDocuments, EachHelpItemHandsItsDocumentUnderTheProgramFolderToTheDesktop) {
    struct Case {
        int helpItem;
        const char* path;
    };
    const Case cases[] = {{3, "/HELP/HELP.HTM"}, {4, "/HELP/HELP_I.HTM"}, {5, "/TUTORIAL/INDEX.HTML"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WindowFixture f;
        MainWindow& w = f.startWith(SmallReport);
        // The first reading starts the wait and the second, four seconds on, ends it, so the test
        // need not wait in real time.
        f.services.clock = {20, 24};
        w.MenuPopUpHelp_Click(c.helpItem);
        EXPECT_EQ(f.services.openedDocuments, std::vector<QString>{f.dir.path() + c.path});
        // Nothing checks that the document exists: no message for a missing one.
        EXPECT_TRUE(f.services.messages.empty());
    }
}

TEST(HelpDocuments, TheBuildPutsTheDocumentsAndTheirPicturesIntoTheProgramFolder) {
    // The pages are read from the folder the build filled, so a file left out of the build fails
    // here even if it exists in the sources.
    for (const QString& document : {HelpDocumentEnglish, HelpDocumentItalian, TutorialDocument}) {
        SCOPED_TRACE(document.toStdString());
        const QString installed = programFolderPath(QStringLiteral(VRK_PROGRAM_DIR), document);
        ASSERT_TRUE(QFile::exists(installed));
        QFile file(installed);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        // Every relative link and picture leads to a file beside it; anchors name a place in the page.
        static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
        const QDir folder = QFileInfo(installed).dir();
        int links = 0;
        for (const QRegularExpressionMatch& m : reference.globalMatch(html)) {
            const QString target = m.captured(1);
            // An anchor within the page is matched against an id and does not count as a link. The
            // count below therefore proves that the pattern found at least one reference to a
            // file.
            if (target.startsWith(QLatin1Char('#'))) {
                EXPECT_TRUE(html.contains("id=\"" + target.mid(1) + "\"")) << target.toStdString();
                continue;
            }
            EXPECT_FALSE(target.contains(QLatin1String("://"))) << target.toStdString();
            // Cuts off a fragment before looking for the file: a target such as PAGE.HTM#map is
            // checked as PAGE.HTM.
            EXPECT_TRUE(QFile::exists(folder.filePath(target.section(QLatin1Char('#'), 0, 0))))
                << target.toStdString();
            ++links;
        }
        EXPECT_GT(links, 0);
    }
}

TEST(WebLink, TheContextMenuOpensTheGamesWebSite) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    f.services.clock = {0, 4};
    w.MenuPopUp_Click(10);
    EXPECT_EQ(f.services.openedDocuments, std::vector<QString>{webSiteUrl()});
    EXPECT_EQ(webSiteUrl(), VRK_WEB_SITE_URL);
}

// The wait counts the seconds of the clock from the one it read first, on past the minute's end.
TEST(InternetShortCutWait, EndsFourSecondsOnByTheSecondsCount) {
    struct Case {
        int start;
        int end;
    };
    const Case cases[] = {{10, 14}, {55, 59}, {56, 0}, {57, 1}, {58, 2}, {59, 3}, {0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // The start second and the three after it must not end the wait. The modulo carries the
        // count past the minute: from 58 the seconds 58, 59, 0 and 1 are too early, and 2 ends it.
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(waitIsOver(c.start, (c.start + i) % 60));
        EXPECT_TRUE(waitIsOver(c.start, c.end));
    }
}

TEST(InternetShortCutWait, MinimisesUntilTheClockSaysAndRestoresAMaximisedWindow) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    w.showMaximized();
    // Two looks at each second, as a clock read twice a second gives them.
    f.services.clock = {58, 58, 59, 59, 0, 0, 1, 1, 2, 3};
    int naps = 0;
    bool minimisedWhileWaiting = true;
    // The nap hook runs in place of a real pause. The flag starts true and would stay so without
    // any nap, so the exact count below is what gives it meaning.
    w.setWaitNap([&] {
        ++naps;
        minimisedWhileWaiting = minimisedWhileWaiting && w.isMinimized();
    });
    w.runCommand(Command::Tutorial);
    EXPECT_TRUE(minimisedWhileWaiting);
    // It ended at the first look that read 2, leaving the 3 unread.
    EXPECT_EQ(f.services.clock, std::deque<int>{3});
    // The first 58 is the start. The looks at 58, 59, 59, 0, 0, 1 and 1 each lead to a nap, and
    // the look at 2 ends the wait.
    EXPECT_EQ(naps, 7);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isMaximized());
}

TEST(InternetShortCutWait, ANormalWindowComesBackNormalAndAClockThatStandsStillCannotHoldItForEver) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    // The clock stands at 30, so the awaited 34 never comes and only the limit on naps ends the
    // wait. A hundred naps in five seconds makes 50 ms each.
    f.services.clock = {30};
    int naps = 0;
    w.setWaitNap([&] { ++naps; });
    w.runCommand(Command::Help);
    EXPECT_EQ(naps, 100);  // five seconds of naps, the longest wait the clock can ask for
    EXPECT_FALSE(w.isMinimized());
    EXPECT_FALSE(w.isMaximized());
}

TEST(IconHelper, EachRequestStartsOneMoreGalleryFromTheProgramFolder) {
    WindowFixture f;
    MainWindow& w = f.start(QString());
    // The menu item and the command lead to the same start, and neither needs a report to be
    // loaded. A second request is not swallowed because a gallery is already running.
    w.MenuPopUpHelp_Click(1);
    w.runCommand(Command::IconInfo);
    const QString gallery = f.dir.path() + "/vrkglyph";
    EXPECT_EQ(f.services.startedPrograms, (std::vector<QString>{gallery, gallery}));
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(IconHelper, AGalleryThatCannotBeStartedIsReported) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    f.services.startSucceeds = false;
    // A failed start gives one message and leaves the loaded map in place.
    w.MenuPopUpHelp_Click(1);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.services.messages[0].text, "Icon Helper Not Found!");
    EXPECT_EQ(f.services.messages[0].icon, PlatformServices::MessageIcon::Information);
    EXPECT_TRUE(w.MapLoaded());
}

TEST(IconHelper, TheDesktopsStartFailsForAMissingProgramAndTheBuildPutsTheGalleryBesideTheViewer) {
    // Uses the real desktop services, since a recorded start could not show that a missing program
    // is reported as a failure.
    QtPlatformServices services;
    EXPECT_FALSE(services.startProgram(QDir::temp().filePath("no-such-folder/vrkglyph")));
    EXPECT_TRUE(
        QFileInfo(programFolderPath(QStringLiteral(VRK_PROGRAM_DIR), IconHelperProgram)).isExecutable());
}

}  // namespace
}  // namespace vrk::test
