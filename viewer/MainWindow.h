#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mapdraw/MapDrawing.h"
#include "mapdraw/MapGeometry.h"
#include "mapdraw/PictureList.h"
#include "model/GameModel.h"
#include "viewer/Commands.h"
#include "viewer/PlatformServices.h"
#include "viewer/WindowLayout.h"

class QAction;
class QComboBox;
class QFrame;
class QMenu;
class QScrollBar;
class QToolButton;

namespace vrk {

class InfoWindow;
class LogWindow;
class MapView;
class SidePanel;

// client_vrk: the viewer's main window. It holds the game model of the open report, the map picture, the
// side panel, the toolbar row and the menus, and runs the load sequence, the layout and the map's redraw.
// Everything inside the client area is placed in points (4/3 pixel each); window sizes are in twips
// (15 per pixel).
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Form_Initialize: mapFile is the program's arguments as given (empty: no report); the data files are
    // read from programDir.
    MainWindow(QString mapFile, QString programDir, PlatformServices& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load sequence: shows the window and loads MapFile (or lays out the empty frame without one).
    void Form_Load();
    // The Open and Save commands of the toolbar, the File menu and the context menu.
    void Command1_Click();
    void Command4_Click();
    // What "&About VRK..." and "&About VRK" show: the splash window, which the start owns.
    void setAboutBox(std::function<void()> showAboutBox) { showAboutBox_ = std::move(showAboutBox); }
    // What the wait after opening a document does between two looks at the clock.
    void setWaitNap(std::function<void()> nap) { waitNap_ = std::move(nap); }
    void LayoutWindow();
    void Form_Resize();
    void DrawMap();
    // The overlays: the movement list's selection as arrows, the log's battle markers, the defense tags.
    void Combo1_Click();
    void DrawBattles();
    void DrawDefenseFactor();
    void Command2_Click();
    void Command5_Click();
    void Form_Unload(int16_t& cancel);

    void gamemap_MouseMove(double xPt, double yPt);
    void gamemap_MouseDown(int button, double xPt, double yPt, QPointF globalPos);
    void ShowCellStatus(int col, int row);
    void Form_MouseMove();

    // What every menu, context-menu and toolbar entry runs.
    void runCommand(Command command);

    // The index handlers of the item arrays: each maps the item's index to its command.
    void mnuFileSub_Click(int index);
    void mnuActionsSub_Click(int index);
    void MenuPopUpHelp_Click(int index);
    void MenuPopUp_Click(int index);
    void Command3_MouseDown();
    // Shows frmInfoLog, creating it first when it is not loaded.
    void ShowLogWindow();

    void HScroll1_Change();
    void VScroll1_Change();

    // State that the other windows and the tests read.
    const GameModel& model() const { return *model_; }
    bool MapLoaded() const { return MapLoaded_; }
    const QString& MapFile() const { return MapFile_; }
    // The report on screen exactly as it was read: what Save copies.
    const QByteArray& reportBytes() const { return reportBytes_; }
    void setMapFile(const QString& path) { MapFile_ = path; }
    int CurX() const { return CurX_; }
    int CurY() const { return CurY_; }
    // The description of the cell described last, lines ended by '\n'.
    const QString& description() const { return description_; }
    // The same as the hidden rich-text box, made when something asks for it.
    const QTextDocument& rich2() const;
    QTextDocument& Rich1() { return rich1_; }
    double Rich1Left() const { return rich1Left_; }
    double Rich1Width() const { return rich1Width_; }
    const LayoutLimits& limits() const { return limits_; }
    const CellGeometry& cellGeometry() const { return geometry_; }
    // CommonDialog1: the one file dialog that Open and Save share; its settings carry over between them.
    FileDialogSettings& CommonDialog1() { return CommonDialog1_; }
    int16_t TopMostMode() const { return TopMostMode_; }
    double clientWidthPt() const;
    double clientHeightPt() const;
    double windowWidthTwips() const;
    double windowHeightTwips() const;
    double screenWidthTwips() const;
    double screenHeightTwips() const;

    MapView* gamemap() const { return gamemap_; }
    SidePanel* frmLogs() const { return frmLogs_; }
    QScrollBar* VScroll1() const { return VScroll1_; }
    QScrollBar* HScroll1() const { return HScroll1_; }
    QFrame* Frame1() const { return Frame1_; }
    QComboBox* Combo1() const { return Combo1_; }
    QToolButton* Command1() const { return Command1_; }
    QToolButton* Command2() const { return Command2_; }
    QToolButton* Command3() const { return Command3_; }
    QToolButton* Command4() const { return Command4_; }
    QToolButton* Command5() const { return Command5_; }
    QMenu* mnuFile() const { return mnuFile_; }
    QMenu* mnuActions() const { return mnuActions_; }
    QMenu* PopUpHelp() const { return PopUpHelp_; }
    QMenu* PopUp() const { return PopUp_; }
    QAction* mnuFileSub(int index) const;
    QAction* mnuActionsSub(int index) const;
    QAction* MenuPopUpHelp(int index) const;
    QAction* MenuPopUp(int index) const;
    // Null until the first colouring of a game log or the first command that shows it.
    LogWindow* frmInfoLog() const;
    // Null until the first left click on the map with a report loaded, and again once the user closed it.
    InfoWindow* frmInfo() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void createMenus();
    // How a report that cannot be opened ends: the program at a start, the command at an Open.
    enum class OnNotFound { EndProgram, KeepWindow };
    bool runLoadSequence(OnNotFound onNotFound);
    void showEmptyFrame();
    void adoptReport(std::unique_ptr<GameModel> fresh);
    void applyTextStyleFile();
    void showGameLog();
    void fillMovementList();
    void enableReportCommands();
    void forgetPointerCell();
    void setDescription(const QString& text);
    void layOutScrollBars(double verticalSlackPt);
    void resizeWindowTwips(double widthTwips, double heightTwips);
    int menuBarHeightPx() const;
    QString programFile(const char* name) const;

    PlatformServices& services_;
    QString MapFile_;
    QString programDir_;
    std::unique_ptr<GameModel> model_;
    QByteArray reportBytes_;
    bool MapLoaded_ = false;
    std::function<void()> showAboutBox_;
    std::function<void()> waitNap_;
    int16_t TopMostMode_ = -2;
    // Counts the reports the map picture has been cleared for, so that drawing that waits on events can
    // tell whether it still draws on the map it began on; and whether the window is being closed.
    unsigned mapGeneration_ = 0;
    bool closing_ = false;

    // The grid the layout is made for: the report's, or the empty frame's.
    int gridCols_ = 0;
    int gridRows_ = 0;
    LayoutLimits limits_;
    FileDialogSettings CommonDialog1_;
    CellGeometry geometry_;
    double rich1Left_ = 0;
    double rich1Width_ = SidePanelMinWidthPt;
    int resizeEvents_ = 0;

    uint8_t CurX_ = 0;
    uint8_t CurY_ = 0;
    // The cell described last; before the first description it counts as (0, 0).
    int InfoCellX_ = 0;
    int InfoCellY_ = 0;

    QTextDocument rich1_;
    QString description_;
    mutable QTextDocument rich2_;
    mutable bool rich2Stale_ = true;
    PictureLists pictures_;

    QWidget* clientArea_ = nullptr;
    MapView* gamemap_ = nullptr;
    SidePanel* frmLogs_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QFrame* Frame1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QToolButton* Command1_ = nullptr;
    QToolButton* Command2_ = nullptr;
    QToolButton* Command3_ = nullptr;
    QToolButton* Command4_ = nullptr;
    QToolButton* Command5_ = nullptr;

    QMenu* mnuFile_ = nullptr;
    QMenu* mnuActions_ = nullptr;
    QMenu* PopUpHelp_ = nullptr;
    QMenu* PopUp_ = nullptr;
    std::vector<QAction*> mnuFileSub_;
    std::vector<QAction*> mnuActionsSub_;
    std::vector<QAction*> MenuPopUpHelp_;
    std::vector<QAction*> MenuPopUp_;

    QPointer<LogWindow> frmInfoLog_;
    QPointer<InfoWindow> frmInfo_;
};

}  // namespace vrk
