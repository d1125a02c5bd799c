#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>
#include <csignal>

#include "viewer/FileCommands.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A recorder that also notes what the settings store held when a message box came up.
class NotingServices : public RecordingServices {
  public:
    std::vector<std::map<QString, QString>> settingsAtMessages;
    void showMessage(QWidget* parent, MessageIcon icon, const QString& text) override {
        settingsAtMessages.push_back(settings);
        RecordingServices::showMessage(parent, icon, text);
    }
};

struct OpenFixture : WindowFixture {
    // The report the window shows before the command, and a second one to open.
    QString first = write("first.cli", SmallReport);
    QString second = write("second.cli", plainReport(4, 3, "Second"));
};

TEST(OpenCommand, CancelChangesNothingWhateverTheDialogHoldsFromBefore) {
    OpenFixture f;
    MainWindow& w = f.start(f.first);
    // An earlier Save leaves its name, its overwrite prompt and its cancel reporting in the dialog.
    w.CommonDialog1().fileName = "/elsewhere/VrK_12_7.cli";
    w.CommonDialog1().cancelReported = true;
    w.runCommand(Command::Open);
    ASSERT_EQ(f.services.dialogs.size(), 1u);
    EXPECT_FALSE(f.services.dialogs[0].save);
    EXPECT_EQ(w.MapFile(), f.first);
    EXPECT_EQ(w.model().GameTitle, "Northern Wars");
    EXPECT_TRUE(f.services.settings.empty());
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(OpenCommand, AConfirmedChoiceIsRememberedAndReloadsTheWindow) {
    OpenFixture f;
    MainWindow& w = f.start(QString());
    ASSERT_FALSE(w.Command4()->isEnabled());
    f.services.dialogAnswers = {f.second};
    w.Command1()->click();

    const RecordingServices::DialogShow& shown = f.services.dialogs.at(0);
    EXPECT_EQ(shown.settings.title, "VrK Open Map file");
    EXPECT_EQ(shown.settings.initialFolder, "/start");  // no folder remembered yet: the current one
    EXPECT_EQ(shown.settings.fileName, "*.cli");
    EXPECT_FALSE(shown.settings.overwritePrompt);
    EXPECT_EQ(f.services.settings.at(OpenDirectoryKey), f.dir.path());
    EXPECT_EQ(w.MapFile(), f.second);
    EXPECT_TRUE(w.MapLoaded());
    EXPECT_EQ(w.model().GameTitle, "Second");
    EXPECT_TRUE(w.Command2()->isEnabled());
    EXPECT_TRUE(w.Command4()->isEnabled());
    EXPECT_TRUE(w.Combo1()->isEnabled());
    EXPECT_EQ(f.services.programEnds, 0);

    // The next Open starts in the remembered folder, with the path confirmed last in its name box.
    w.runCommand(Command::Open);
    EXPECT_EQ(f.services.dialogs.at(1).settings.initialFolder, f.dir.path());
    EXPECT_EQ(f.services.dialogs.at(1).settings.fileName, f.second);
}

// The load sequence ends the program when a report named on the command line cannot be opened; a report
// chosen in the dialog only gives the message, and the window keeps what it showed.
TEST(OpenCommand, AChosenReportThatCannotBeReadKeepsTheWindowsReport) {
    struct Case {
        const char* name;
        std::string text;  // empty: no such file
        const char* message;
    };
    const Case cases[] = {
        {"missing", "", " Not Found!"},
        {"refused", "\"VrK\",3,x\r\n", "line "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFixture f;
        NotingServices services;
        f.window = std::make_unique<MainWindow>(f.first, f.dir.path(), services);
        MainWindow& w = *f.window;
        w.Form_Load();
        const QString chosen = c.text.empty() ? f.dir.filePath("gone.cli") : f.write("bad.cli", c.text);
        services.dialogAnswers = {chosen};
        w.runCommand(Command::Open);

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.messages[0].text.startsWith("Map File :" + chosen));
        EXPECT_TRUE(services.messages[0].text.contains(c.message));
        // "Open Directory" is written before the reload.
        EXPECT_EQ(services.settingsAtMessages[0].at(OpenDirectoryKey), f.dir.path());
        EXPECT_EQ(services.programEnds, 0);
        EXPECT_TRUE(w.MapLoaded());
        EXPECT_EQ(w.model().GameTitle, "Northern Wars");
        // Save still copies the report on screen.
        EXPECT_EQ(w.MapFile(), f.first);
        EXPECT_EQ(w.reportBytes(), QByteArray(SmallReport));
    }
}

TEST(OpenCommand, AFailedChoiceAfterAStartWithoutReportKeepsTheEmptyFrame) {
    OpenFixture f;
    MainWindow& w = f.start(QString());
    f.services.dialogAnswers = {f.dir.filePath("gone.cli")};
    w.runCommand(Command::Open);
    EXPECT_FALSE(w.MapLoaded());
    EXPECT_FALSE(w.Command4()->isEnabled());
    EXPECT_FALSE(w.Command2()->isEnabled());
    EXPECT_EQ(f.services.programEnds, 0);
    w.runCommand(Command::Save);
    EXPECT_EQ(f.services.dialogs.size(), 1u);  // nothing to save: no dialog
}

TEST(SaveCommand, SuggestsVrKGameTurn) {
    struct Case {
        int16_t game, turn;
        const char* name;
    };
    const Case cases[] = {
        {12, 3, "VrK_12_3.cli"}, {-5, 7, "VrK_-5_7.cli"}, {117, -1, "VrK_117_-1.cli"}, {0, 0, "VrK_0_0.cli"}};
    for (const Case& c : cases) EXPECT_EQ(suggestedSaveName(c.game, c.turn), c.name);
}

// A report of two players whose names carry bytes above 127, with one line ended by a line feed alone.
const std::string OddBytesReport = std::string("\"VrK\",1,1,0,2,0,0,2,0,0,0\r\n\"Ca\xe9n\",3,12\n") +
                                   "1,\"J\xf6rg \xff\"\r\n2,\"B\x80\"\r\n150,1,1,0,0,0,0\r\n"
                                   "\"<<<CITTA>>>\"\r\n0,1,2,3\r\n";

TEST(SaveCommand, CopiesTheReportByteForByteUnderTheConfirmedName) {
    WindowFixture f;
    MainWindow& w = f.startWith(OddBytesReport);
    ASSERT_TRUE(w.MapLoaded());
    QTemporaryDir target;
    const QString path = target.filePath("VrK_12_3.cli");
    f.services.dialogAnswers = {path};
    w.Command4()->click();

    const RecordingServices::DialogShow& shown = f.services.dialogs.at(0);
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.settings.title, "VrK Save Map file");
    EXPECT_EQ(shown.settings.fileName, "VrK_12_3.cli");
    EXPECT_EQ(shown.settings.initialFolder, "/start");
    EXPECT_TRUE(shown.settings.overwritePrompt);
    EXPECT_TRUE(shown.settings.cancelReported);
    EXPECT_EQ(f.services.settings.at(SaveDirectoryKey), target.path());
    EXPECT_EQ(fileBytes(path), QByteArray::fromStdString(OddBytesReport));
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{"VrK_12_3.cli"});  // no leftovers

    // What Save leaves in the dialog stays for Open: the overwrite prompt, the cancel reporting, the path.
    w.runCommand(Command::Open);
    EXPECT_TRUE(f.services.dialogs.at(1).settings.overwritePrompt);
    EXPECT_TRUE(f.services.dialogs.at(1).settings.cancelReported);
    EXPECT_EQ(f.services.dialogs.at(1).settings.fileName, path);
    // Without an "Open Directory" of its own, Open starts where Save chose last.
    EXPECT_EQ(f.services.dialogs.at(1).settings.initialFolder, target.path());
}

TEST(SaveCommand, CancelWritesNothingAndLeavesTheSuggestedNameForOpen) {
    WindowFixture f;
    MainWindow& w = f.startWith(SmallReport);
    f.services.dialogAnswers = {std::nullopt};
    w.runCommand(Command::Save);
    EXPECT_TRUE(f.services.settings.empty());
    EXPECT_TRUE(f.services.messages.empty());
    w.runCommand(Command::Open);
    EXPECT_EQ(f.services.dialogs.at(1).settings.fileName, "VrK_12_7.cli");
    EXPECT_EQ(w.model().GameTitle, "Northern Wars");
}

TEST(SaveCommand, CopiesTheLoadedReportAfterTheFolderMovedAndTheFileChanged) {
    WindowFixture f;
    f.write("report.cli", SmallReport);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(f.dir.path()));
    MainWindow& w = f.start("report.cli");  // relative, as a command line may give it
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));  // as a confirmed dialog does
    f.write("report.cli", "changed on disk");
    const QString target = elsewhere.filePath("copy.cli");
    f.services.dialogAnswers = {target};
    w.runCommand(Command::Save);
    QDir::setCurrent(before);
    EXPECT_EQ(fileBytes(target), QByteArray(SmallReport));
    EXPECT_FALSE(QFile::exists(elsewhere.filePath("report.cli")));
}

struct FailingSave {
    WindowFixture f;
    QTemporaryDir target;
    MainWindow* w = nullptr;

    FailingSave() { w = &f.startWith(SmallReport); }
    void saveTo(const QString& path) {
        f.services.dialogAnswers = {path};
        w->runCommand(Command::Save);
    }
    void expectReportedFor(const QString& path) {
        ASSERT_EQ(f.services.messages.size(), 1u);
        const QString text = f.services.messages[0].text;
        EXPECT_TRUE(text.contains(path)) << text.toStdString();
        // The reason follows the target on a line of its own.
        EXPECT_GT(text.section(QLatin1Char('\n'), 1).size(), 0) << text.toStdString();
        // The folder chosen is remembered all the same.
        EXPECT_EQ(f.services.settings.count(SaveDirectoryKey), 1u);
    }
};

TEST(SaveCommand, ATargetThatIsAFolderOrUnderAFileIsReported) {
    {
        FailingSave s;
        const QString folder = s.target.filePath("VrK_12_7.cli");
        ASSERT_TRUE(QDir().mkdir(folder));
        s.saveTo(folder);
        s.expectReportedFor(folder);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    {
        FailingSave s;
        const QString file = s.f.write("plain", "x");
        s.saveTo(file + "/VrK_12_7.cli");
        s.expectReportedFor(file + "/VrK_12_7.cli");
        EXPECT_EQ(fileBytes(file), "x");
    }
}

TEST(SaveCommand, AReadOnlyFolderIsReportedAndItsFileKept) {
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not hold the superuser back";
    FailingSave s;
    const QString path = s.target.filePath("VrK_12_7.cli");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the old copy");
    existing.close();
    QFile::setPermissions(s.target.path(), QFile::ReadOwner | QFile::ExeOwner);
    s.saveTo(path);
    QFile::setPermissions(s.target.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    s.expectReportedFor(path);
    EXPECT_EQ(fileBytes(path), "the old copy");
}

// A disk that fills up in the middle of the copy: the file-size limit stops the write part-way, also for
// the superuser.
TEST(SaveCommand, ACopyCutShortKeepsTheExistingFileWhole) {
    FailingSave s;
    const QString path = s.target.filePath("VrK_12_7.cli");
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the old copy");
    existing.close();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 64;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.saveTo(path);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    s.expectReportedFor(path);
    EXPECT_EQ(fileBytes(path), "the old copy");
    EXPECT_EQ(QDir(s.target.path()).entryList(QDir::Files), QStringList{"VrK_12_7.cli"});
}

}  // namespace
}  // namespace vrk::test
