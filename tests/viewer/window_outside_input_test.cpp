/*
 * Checks that text and files from outside the program can neither change how a message looks nor
 * hold up the load. Paths with markup must appear letter for letter, and FIFOs or oversized files
 * must count as missing. For the report that means a message and the end of the program, while a
 * helper file is skipped silently.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>

#include "fifo_support.h"
#include "viewer/RegularFile.h"
#include "window_test_support.h"

namespace vrk::test {
namespace {

TEST(OutsideInput, MessageBoxesShowTheirTextAsPlainText) {
    const QString text = "Map File :/tmp/<b>BOLD<u>under.cli Not Found!";
    // Without a parent the unique_ptr is the box's sole owner. Qt's default text format would
    // detect the tags and render them, hence the check for PlainText.
    const std::unique_ptr<QMessageBox> box =
        makeMessageBox(nullptr, PlatformServices::MessageIcon::Critical, text);
    EXPECT_EQ(box->windowTitle(), " VrK");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->text(), text);
    // This is the object name Qt gives the label inside the box; the label does the drawing, so
    // its format is checked too.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
}

TEST(OutsideInput, AReportPathHoldingMarkupReachesTheMessageAsItIs) {
    WindowFixture f;
    const QString path = f.dir.filePath("<b>BOLD<u>under.cli");
    f.start(path);
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.services.messages[0].text, "Map File :" + path + " Not Found!");
}

TEST(OutsideInput, AFifoAsTheReportIsNotFoundAtOnce) {
    WindowFixture f;
    const QString fifo = f.dir.filePath("turn.cli");
    ASSERT_TRUE(makeFifo(fifo));
    // Opening a FIFO for reading normally blocks until a writer comes. The rescue must exist
    // before the load starts, since it tells afterwards whether the load waited.
    const FifoRescue rescue(fifo);
    QElapsedTimer clock;
    clock.start();
    f.start(fifo);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(rescue.rescued()) << "the load waited on the FIFO";
    ASSERT_EQ(f.services.messages.size(), 1u);
    EXPECT_EQ(f.services.messages[0].text, "Map File :" + fifo + " Not Found!");
    EXPECT_EQ(f.services.programEnds, 1);
}

TEST(OutsideInput, AHelperFileThatIsAFifoCountsAsMissing) {
    for (const char* helper : {"Tipi_truppe.vrk", "fntclr.vrk"}) {
        SCOPED_TRACE(helper);
        WindowFixture f;
        const QString fifo = f.dir.filePath(helper);
        // The fixture has already written Tipi_truppe.vrk, and a FIFO cannot be made over an
        // existing file. For fntclr.vrk there is nothing to remove, and the result is ignored.
        QFile::remove(fifo);
        ASSERT_TRUE(makeFifo(fifo));
        const FifoRescue rescue(fifo);
        QElapsedTimer clock;
        clock.start();
        MainWindow& w = f.startWith(SmallReport);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_FALSE(rescue.rescued()) << "the load waited on the FIFO";
        EXPECT_TRUE(w.MapLoaded());
        EXPECT_TRUE(f.services.messages.empty()) << "no message for a helper file";
    }
    // At a start without a report the style file is read too.
    WindowFixture f;
    const QString fifo = f.dir.filePath("fntclr.vrk");
    ASSERT_TRUE(makeFifo(fifo));
    const FifoRescue rescue(fifo);
    f.start(QString());
    EXPECT_FALSE(rescue.rescued());
    EXPECT_TRUE(f.services.messages.empty());
}

TEST(OutsideInput, AHelperFileTooLargeCountsAsMissing) {
    WindowFixture f;
    // The valid first line comes before the padding, so a reader that took only the start of the
    // file would still set "Archers" and fail the test.
    f.write("Tipi_truppe.vrk", "5,\"Archers\"\r\n" + std::string(MaxReadFileBytes, ' '));
    f.write("fntclr.vrk", "\"Courier New\",10,#FALSE#,#FALSE#,#FALSE#,#FALSE#,16711680\r\n" +
                              std::string(MaxReadFileBytes, ' '));
    MainWindow& w = f.startWith(SmallReport);
    EXPECT_TRUE(w.MapLoaded());
    EXPECT_TRUE(f.services.messages.empty());
    EXPECT_EQ(w.model().TroopNames[5], "");
    EXPECT_NE(w.Rich1().defaultFont().family(), "Courier New");
}

}  // namespace
}  // namespace vrk::test
