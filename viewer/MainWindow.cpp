#include "viewer/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

#include "mapdraw/Cp1252.h"
#include "mapdraw/DefenseTags.h"
#include "model/CellDescription.h"
#include "model/LogStyleSettings.h"
#include "viewer/BuildInfo.h"
#include "viewer/Commands.h"
#include "viewer/DescriptionView.h"
#include "viewer/FileCommands.h"
#include "viewer/InfoWindow.h"
#include "viewer/LogColoring.h"
#include "viewer/LogWindow.h"
#include "viewer/MapView.h"
#include "viewer/Menus.h"
#include "viewer/PlatformServices.h"
#include "viewer/RegularFile.h"
#include "viewer/ReportLoader.h"
#include "viewer/ShellCommands.h"
#include "viewer/SidePanel.h"
#include "viewer/StatusBoxes.h"

namespace vrk {

namespace {

// The window's client area before the first layout, in twips.
constexpr double DesignClientWidthTwips = 9480;
constexpr double DesignClientHeightTwips = 6510;
// Where the corner box stands until the first layout with a report, in points.
constexpr double DesignFrame1LeftPt = 288;
constexpr double DesignFrame1TopPt = 96;
// The grid of the empty frame that a start without a report shows.
constexpr int EmptyFrameCells = 5;

void placePt(QWidget& widget, double left, double top, double width, double height) {
    const int x0 = MapSurface::toPixel(left), y0 = MapSurface::toPixel(top);
    const int x1 = MapSurface::toPixel(left + width), y1 = MapSurface::toPixel(top + height);
    widget.setGeometry(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QString plainTextOf(const std::string& crLfText) {
    QString text = fromCp1252(crLfText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

MainWindow::MainWindow(QString mapFile, QString programDir, PlatformServices& services, QWidget* parent)
    : QMainWindow(parent),
      services_(services),
      MapFile_(std::move(mapFile)),
      programDir_(std::move(programDir)),
      model_(std::make_unique<GameModel>()),
      pictures_(PictureLists::loadBuiltIn()) {
    waitNap_ = napBriefly;
    setObjectName(QStringLiteral("client_vrk"));
    setWindowTitle(MessageTitle);
    setWindowIcon(QIcon(QStringLiteral(":/ui/program.png")));

    applyLogStyle(LogStyleSettings{}, rich1_);
    rich2_.setUndoRedoEnabled(false);

    createControls();
    createMenus();

    const int clientHeightPx = pixelsForTwips(DesignClientHeightTwips);
    resize(pixelsForTwips(DesignClientWidthTwips), clientHeightPx + menuBarHeightPx());
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("clientArea"));
    clientArea_->setMouseTracking(true);
    clientArea_->installEventFilter(this);
    setCentralWidget(clientArea_);

    gamemap_ = new MapView(clientArea_);
    connect(gamemap_, &MapView::mouseMoved, this, &MainWindow::gamemap_MouseMove);
    connect(gamemap_, &MapView::mousePressed, this, &MainWindow::gamemap_MouseDown);

    auto makeButton = [this](const char* name, const char* tooltip, const char* icon) {
        auto* button = new QToolButton(clientArea_);
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(QString::fromLatin1(tooltip));
        button->setIcon(QIcon(QString::fromLatin1(icon)));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        placePt(*button, 0, 0, ToolbarButtonWidthPt, ToolbarHeightPt);
        return button;
    };
    Command1_ = makeButton("Command1", "Open Map File", ":/ui/open.png");
    Command4_ = makeButton("Command4", "Save Map File", ":/ui/save.png");
    connect(Command1_, &QToolButton::clicked, this, [this] { runCommand(Command::Open); });
    connect(Command4_, &QToolButton::clicked, this, [this] { runCommand(Command::Save); });
    Combo1_ = new QComboBox(clientArea_);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    Combo1_->setToolTip(QStringLiteral("Show Troops Movement"));
    placePt(*Combo1_, 0, 0, MovementListWidthPt, ToolbarHeightPt);
    // Chosen with the mouse or the keys, also when it is the item chosen before.
    connect(Combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
    Command2_ = makeButton("Command2", "Redraw Map", ":/ui/redraw.png");
    Command5_ = makeButton("Command5", "Bring on Top/Bottom", ":/ui/topmost.png");
    Command3_ = makeButton("Command3", "Show Help", ":/ui/help.png");
    connect(Command2_, &QToolButton::clicked, this, [this] { runCommand(Command::RedrawMap); });
    connect(Command5_, &QToolButton::clicked, this, [this] { runCommand(Command::ToggleTopMost); });
    // The Help menu drops down on a press of any mouse button; a click (or the keyboard) opens nothing.
    Command3_->installEventFilter(this);

    auto makeBar = [this](const char* name, Qt::Orientation orientation) {
        auto* bar = new QScrollBar(orientation, clientArea_);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setMinimum(1);
        bar->setMaximum(2);
        bar->setValue(1);
        bar->setPageStep(2);
        bar->setSingleStep(1);
        bar->hide();
        return bar;
    };
    VScroll1_ = makeBar("VScroll1", Qt::Vertical);
    HScroll1_ = makeBar("HScroll1", Qt::Horizontal);
    placePt(*VScroll1_, 0, 0, ScrollBarThicknessPt, 100);
    placePt(*HScroll1_, 0, 0, 100, ScrollBarThicknessPt);
    // The value changes while the thumb is dragged too, so one handler serves both the drag and the change.
    connect(VScroll1_, &QScrollBar::valueChanged, this, &MainWindow::VScroll1_Change);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &MainWindow::HScroll1_Change);

    Frame1_ = new QFrame(clientArea_);
    Frame1_->setObjectName(QStringLiteral("Frame1"));
    Frame1_->setFrameShape(QFrame::NoFrame);
    Frame1_->setAutoFillBackground(true);
    placePt(*Frame1_, DesignFrame1LeftPt, DesignFrame1TopPt, ScrollBarThicknessPt, ScrollBarThicknessPt);

    frmLogs_ = new SidePanel(pictures_.imgBottoni, clientArea_);
    connect(frmLogs_, &SidePanel::pointerMoved, this, [this](bool overCellInfoView) {
        VScroll1_->setEnabled(false);
        if (overCellInfoView)
            frmLogs_->raise();
    });
    connect(frmLogs_, &SidePanel::previewClicked, this, [this] {
        if (MapLoaded_)
            runCommand(Command::ShowLogInfo);
    });
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    // A menu bar outside the window would change the client area's height from desktop to desktop.
    bar->setNativeMenuBar(false);

    mnuFile_ = bar->addMenu(QStringLiteral("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    mnuFileSub_ = addItemArray(*mnuFile_, QStringLiteral("mnuFileSub"), FileMenuItems,
                               [this](int i) { mnuFileSub_Click(i); });

    mnuActions_ = bar->addMenu(QStringLiteral("&Actions"));
    mnuActions_->setObjectName(QStringLiteral("mnuActions"));
    mnuActionsSub_ = addItemArray(*mnuActions_, QStringLiteral("mnuActionsSub"), ActionsMenuItems,
                                  [this](int i) { mnuActionsSub_Click(i); });

    PopUpHelp_ = bar->addMenu(QStringLiteral("&Help"));
    PopUpHelp_->setObjectName(QStringLiteral("PopUpHelp"));
    MenuPopUpHelp_ = addItemArray(*PopUpHelp_, QStringLiteral("MenuPopUpHelp"), HelpMenuItems,
                                  [this](int i) { MenuPopUpHelp_Click(i); });

    PopUp_ = new QMenu(this);
    PopUp_->setObjectName(QStringLiteral("PopUp"));
    MenuPopUp_ = addItemArray(*PopUp_, QStringLiteral("MenuPopUp"), ContextMenuItems,
                              [this](int i) { MenuPopUp_Click(i); });
    // "&Open..." is the context menu's default item, shown in bold.
    QAction* open = MenuPopUp_.front();
    PopUp_->setDefaultAction(open);
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
}

QAction* MainWindow::mnuFileSub(int index) const {
    return mnuFileSub_.at(index - 1);
}
QAction* MainWindow::mnuActionsSub(int index) const {
    return mnuActionsSub_.at(index - 1);
}
QAction* MainWindow::MenuPopUpHelp(int index) const {
    return MenuPopUpHelp_.at(index - 1);
}
QAction* MainWindow::MenuPopUp(int index) const {
    return MenuPopUp_.at(index - 1);
}
LogWindow* MainWindow::frmInfoLog() const {
    return frmInfoLog_;
}
InfoWindow* MainWindow::frmInfo() const {
    return frmInfo_;
}

// ---- Sizes
// -------------------------------------------------------------------------------------------------

int MainWindow::menuBarHeightPx() const {
    // The same height the main window's layout gives the menu bar for this width.
    const QMenuBar* bar = menuBar();
    if (bar->isHidden())
        return 0;
    int h = bar->heightForWidth(std::max(width(), bar->minimumWidth()));
    if (h < 0)
        h = bar->sizeHint().height();
    return std::max(h, 0);
}

double MainWindow::clientWidthPt() const {
    return MapSurface::toPoints(width());
}
double MainWindow::clientHeightPt() const {
    return MapSurface::toPoints(std::max(0, height() - menuBarHeightPx()));
}
double MainWindow::windowWidthTwips() const {
    return width() * TwipsPerPixel;
}
double MainWindow::windowHeightTwips() const {
    return height() * TwipsPerPixel;
}

// The available area of the screen (without the desktop's panels), so that the window is not placed under
// them.
double MainWindow::screenWidthTwips() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().width() * TwipsPerPixel : 0;
}
double MainWindow::screenHeightTwips() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() * TwipsPerPixel : 0;
}

void MainWindow::resizeWindowTwips(double widthTwips, double heightTwips) {
    const QSize target(pixelsForTwips(widthTwips), pixelsForTwips(heightTwips));
    if (target == size())
        return;
    const int before = resizeEvents_;
    resize(target);
    // A visible window runs the resize handler for the new size inside resize(); a hidden one only when it
    // is shown. The layout that stands must be the one for the final size, so run it now in that case.
    if (resizeEvents_ == before && size() == target)
        Form_Resize();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    ++resizeEvents_;
    Form_Resize();
}

// ---- Load sequence
// -----------------------------------------------------------------------------------------

QString MainWindow::programFile(const char* name) const {
    return programDir_ + QLatin1Char('/') + QString::fromLatin1(name);
}

void MainWindow::Form_Load() {
    runLoadSequence(OnNotFound::EndProgram);
}

bool MainWindow::runLoadSequence(OnNotFound onNotFound) {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    TopMostMode_ = -2;
    applyTopMostMode(*this, TopMostMode_);
    show();
    applyTextStyleFile();

    if (MapFile_.isEmpty()) {
        // Nothing is loaded: the model starts afresh, keeping only the names that survive every load.
        auto fresh = std::make_unique<GameModel>();
        fresh->TroopNames = model_->TroopNames;
        model_ = std::move(fresh);
        {
            const QSignalBlocker quiet(Combo1_);
            Combo1_->clear();
        }
        services_.beep();
        showEmptyFrame();
        return true;
    }

    LoadedReport loaded = loadReport(MapFile_, programFile("Tipi_truppe.vrk"), model_->TroopNames);
    if (loaded.error) {
        const LoadError& error = *loaded.error;
        if (error.kind == LoadError::Kind::NotFound)
            services_.beep();
        services_.showMessage(this, PlatformServices::MessageIcon::Critical, loadErrorText(error));
        if (error.kind == LoadError::Kind::NotFound && onNotFound == OnNotFound::EndProgram) {
            int16_t cancel = 0;
            Form_Unload(cancel);
            return false;
        }
        // The window keeps what it showed; at a first start that is the empty frame.
        if (!MapLoaded_)
            showEmptyFrame();
        return false;
    }
    reportBytes_ = std::move(loaded.bytes);
    adoptReport(std::move(loaded.model));
    return true;
}

void MainWindow::showEmptyFrame() {
    MapLoaded_ = false;
    gridCols_ = EmptyFrameCells;
    gridRows_ = EmptyFrameCells;
    LayoutWindow();
    setWindowTitle(MessageTitle);
    Command2_->setEnabled(false);
    Command4_->setEnabled(false);
    Combo1_->setEnabled(false);
}

void MainWindow::adoptReport(std::unique_ptr<GameModel> fresh) {
    ++mapGeneration_;
    model_ = std::move(fresh);
    gridCols_ = model_->NCols;
    gridRows_ = model_->NRows;
    {
        const QSignalBlocker quiet(Combo1_);
        Combo1_->clear();
    }
    forgetPointerCell();
    frmLogs_->rtfInfoInizializza();
    MapLoaded_ = true;
    enableReportCommands();
    LayoutWindow();
    gamemap_->surface().clear();
    drawGridLabels(gamemap_->surface(), model_->NCols, model_->NRows, geometry_);
    fillMovementList();
    showGameLog();
    DrawMap();
    Form_Resize();
}

void MainWindow::applyTextStyleFile() {
    // A style file that cannot be used (missing, too large, not a regular file) keeps the current style.
    std::string text;
    if (readRegularFile(programFile("fntclr.vrk"), text) != FileRead::Ok)
        return;
    if (const std::optional<LogStyleSettings> style = readLogStyleSettings(text))
        applyLogStyle(*style, rich1_);
}

void MainWindow::fillMovementList() {
    const QSignalBlocker quiet(Combo1_);
    // All items at once: one by one, each would be a change of the list of its own.
    QStringList items;
    items.reserve(static_cast<qsizetype>(model_->MovementItems.size()));
    for (const std::string& item : model_->MovementItems) items.push_back(fromCp1252(item));
    Combo1_->addItems(items);
    // Filling the list selects nothing: a selection draws arrows.
    Combo1_->setCurrentIndex(-1);
}

void MainWindow::showGameLog() {
    if (!ColorBattleLog(model_->LogText, rich1_))
        return;
    frmLogs_->setLog(rich1_);
    // The first colouring loads the log window, hidden.
    if (frmInfoLog_)
        frmInfoLog_->setLog(rich1_);
    else
        frmInfoLog_ = new LogWindow(rich1_, this);
}

void MainWindow::enableReportCommands() {
    mnuActions_->setEnabled(true);
    mnuActions_->menuAction()->setEnabled(true);
    auto enable = [](const std::vector<QAction*>& actions, std::span<const MenuItem> items) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (isEnabledByLoad(items[i].command))
                actions[i]->setEnabled(true);
    };
    enable(mnuFileSub_, FileMenuItems);
    enable(mnuActionsSub_, ActionsMenuItems);
    enable(MenuPopUp_, ContextMenuItems);
}

void MainWindow::forgetPointerCell() {
    // A new report must not show the description of a cell of the previous one.
    CurX_ = 0;
    CurY_ = 0;
    InfoCellX_ = 0;
    InfoCellY_ = 0;
    setDescription(QString());
}

void MainWindow::Form_Unload(int16_t& /*cancel*/) {
    // A battle-marker run waiting in a pause must not let any more commands run once the program ends.
    closing_ = true;
    services_.endProgram();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    int16_t cancel = 0;
    Form_Unload(cancel);
    event->accept();
}

// ---- Layout
// ------------------------------------------------------------------------------------------------

void MainWindow::LayoutWindow() {
    geometry_.CellW = CellWidthPt;
    geometry_.CellH = CellHeightPt;
    const int nCols = gridCols_, nRows = gridRows_;
    limits_ = layoutLimits(nCols, nRows, MapLoaded_);

    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().topLeft());

    // The scale cell is measured on the picture while it is exactly the grid, in its whole pixels.
    gamemap_->setSizePt(geometry_.CellW * nCols, geometry_.CellH * nRows);
    geometry_.ScaleCellW = static_cast<float>(MapSurface::toPoints(gamemap_->width()) / nCols);
    geometry_.ScaleCellH = static_cast<float>(MapSurface::toPoints(gamemap_->height()) / nRows);
    gamemap_->setSizePt(MapMarginRightPt + geometry_.CellW * nCols,
                        MapMarginBottomPt + geometry_.CellH * nRows);
    gamemap_->setPositionPt(0, 0);

    Form_Resize();

    const FullMapWindow full = fullMapWindow(limits_, screenWidthTwips(), screenHeightTwips());
    if (full.extraMapHeightPt > 0)
        gamemap_->setSizePt(gamemap_->widthPt(), gamemap_->heightPt() + full.extraMapHeightPt);
    resizeWindowTwips(full.widthTwips, windowHeightTwips());
    resizeWindowTwips(full.widthTwips, full.heightTwips);

    // Room for the vertical bar between the row labels and the Open button.
    const int width = startWidthPixels(windowWidthTwips(), limits_.FullMapFormWidth, !VScroll1_->isHidden());
    if (width != this->width())
        resizeWindowTwips(width * TwipsPerPixel, windowHeightTwips());
}

void MainWindow::Form_Resize() {
    if (isMinimized())
        return;
    rich1Width_ = SidePanelMinWidthPt;
    gamemap_->setPositionPt(0, 0);

    // Each correction resizes the window, which lays it out for the new size before this run goes on.
    if (windowWidthTwips() < limits_.MinFormWidth)
        resizeWindowTwips(limits_.MinFormWidth, windowHeightTwips());
    if (windowHeightTwips() < limits_.MinFormHeight)
        resizeWindowTwips(windowWidthTwips(), limits_.MinFormHeight);

    const SidePanelPlace panel =
        sidePanelPlace(windowWidthTwips(), gamemap_->widthPt(), limits_.FullMapFormWidth);
    rich1Width_ = panel.Width;
    rich1Left_ = panel.Left;

    const std::array<ToolbarSlot, 6> row = toolbarRow(rich1Left_);
    QWidget* controls[6] = {Command1_, Command4_, Combo1_, Command2_, Command5_, Command3_};
    for (int i = 0; i < 6; ++i) placePt(*controls[i], row[i].left, 0, row[i].width, ToolbarHeightPt);

    frmLogs_->ArrangeLogsFrame(rich1Left_, ToolbarHeightPt, clientWidthPt() - rich1Left_,
                               clientHeightPt() - ToolbarHeightPt);

    if (!MapLoaded_)
        return;
    layOutScrollBars(5);
}

void MainWindow::layOutScrollBars(double verticalSlackPt) {
    Frame1_->hide();
    VScroll1_->hide();
    HScroll1_->hide();
    VScroll1_->setEnabled(true);
    HScroll1_->setEnabled(true);

    const ScrollBarsPlan plan =
        planScrollBars({clientWidthPt(), clientHeightPt(), gamemap_->widthPt(), gamemap_->heightPt(),
                        rich1Width_, rich1Left_, verticalSlackPt});
    if (plan.vertical.visible) {
        placePt(*VScroll1_, plan.vertical.left, plan.vertical.top, ScrollBarThicknessPt,
                plan.vertical.length);
        VScroll1_->show();
        VScroll1_->setMinimum(0);
        VScroll1_->setMaximum(plan.vertical.max);
        VScroll1_->setValue(0);
        VScroll1_->raise();
    }
    if (plan.horizontal.visible) {
        placePt(*HScroll1_, plan.horizontal.left, plan.horizontal.top, plan.horizontal.length,
                ScrollBarThicknessPt);
        HScroll1_->show();
        HScroll1_->setMinimum(0);
        HScroll1_->setMaximum(plan.horizontal.max);
        HScroll1_->setValue(0);
        HScroll1_->raise();
    }
    if (plan.cornerVisible) {
        placePt(*Frame1_, plan.cornerLeft, plan.cornerTop, ScrollBarThicknessPt, ScrollBarThicknessPt);
        Frame1_->show();
        Frame1_->raise();
    }
}

void MainWindow::HScroll1_Change() {
    gamemap_->setPositionPt(mapLeftForScroll(geometry_, HScroll1_->value()), gamemap_->topPt());
}

void MainWindow::VScroll1_Change() {
    gamemap_->setPositionPt(gamemap_->leftPt(), mapTopForScroll(geometry_, VScroll1_->value()));
    gamemap_->setFocus();
}

// ---- Map
// ---------------------------------------------------------------------------------------------------

void MainWindow::DrawMap() {
    // Without a report there is nothing to draw; the redraw commands are disabled then anyway.
    if (!MapLoaded_)
        return;
    services_.setPointer(PlatformServices::Pointer::Hourglass);
    const int savedV = VScroll1_->value();
    const int savedH = HScroll1_->value();
    layOutScrollBars(0);

    if (const std::optional<QString> title =
            drawReportMap(*model_, gamemap_->surface(), pictures_, geometry_))
        setWindowTitle(*title);

    // Giving the bars their values back moves the map to where it was scrolled.
    VScroll1_->setValue(savedV);
    HScroll1_->setValue(savedH);
    services_.setPointer(PlatformServices::Pointer::Default);
    gamemap_->update();
}

void MainWindow::Combo1_Click() {
    drawSelectedMovements(*Combo1_, *model_, gamemap_->surface(), pictures_.Imagebar, geometry_);
    gamemap_->repaint();
}

void MainWindow::DrawBattles() {
    // Events run after every marker: this window may load another report, close or even be destroyed
    // before the run goes on, and it must then stop without touching what it drew on.
    const QPointer<MainWindow> self(this);
    const unsigned generation = mapGeneration_;
    const auto mapStillShown = [self, generation] {
        return self && !self->closing_ && self->mapGeneration_ == generation;
    };
    const auto refresh = [self] {
        if (self)
            self->gamemap_->repaint();
    };
    showBattles(gamemap_->surface(), model_->LogText, pictures_.ImgBombe, geometry_, services_, mapStillShown,
                refresh);
    // Nothing of this window may be touched here: it may be gone.
}

void MainWindow::DrawDefenseFactor() {
    vrk::DrawDefenseFactor(gamemap_->surface(), *model_, geometry_);
    // The tags show when the window next repaints.
    gamemap_->update();
}

// ---- Pointer
// -----------------------------------------------------------------------------------------------

void MainWindow::gamemap_MouseMove(double xPt, double yPt) {
    HScroll1_->setEnabled(true);
    VScroll1_->setEnabled(true);
    if (!MapLoaded_)
        return;
    // While a button is held the map keeps receiving moves from anywhere on the screen. A point under no
    // cell changes nothing.
    const std::optional<GridCell> cell = cellAt(geometry_, xPt, yPt);
    if (!cell)
        return;
    const int c = cell->col, r = cell->row;
    if (c == CurX_ && r == CurY_)
        return;
    CurX_ = static_cast<uint8_t>(c);
    CurY_ = static_cast<uint8_t>(r);
    if (c < model_->NCols && r < model_->NRows && (c != InfoCellX_ || r != InfoCellY_)) {
        InfoCellX_ = c;
        InfoCellY_ = r;
        setDescription(plainTextOf(describeCell(*model_, c, r)));
    }
    ShowCellStatus(c, r);
}

void MainWindow::setDescription(const QString& text) {
    description_ = text;
    // The views show the text itself; the rich-text box is made only when something reads it.
    rich2Stale_ = true;
}

const QTextDocument& MainWindow::rich2() const {
    if (rich2Stale_) {
        fillDescriptionDocument(rich2_, description_);
        rich2Stale_ = false;
    }
    return rich2_;
}

void MainWindow::ShowCellStatus(int col, int row) {
    const CellStatus status = cellStatus(*model_, col, row);
    frmLogs_->ShowCellStatus(description_, status.relation, status.battle);
}

void MainWindow::gamemap_MouseDown(int button, double /*xPt*/, double /*yPt*/, QPointF globalPos) {
    if (button == MapView::RightButton) {
        PopUp_->popup(globalPos.toPoint());
    } else if (button == MapView::LeftButton && MapLoaded_) {
        // The cell the pointer entered last, not the one under the click.
        const CellStatus status = cellStatus(*model_, CurX_, CurY_);
        ShowInspector(frmInfo_, this, {CurX_, CurY_, status.relation, status.battle}, description_);
    }
}

void MainWindow::Form_MouseMove() {
    HScroll1_->setEnabled(true);
    VScroll1_->setEnabled(true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Command3_ &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        if (event->type() == QEvent::MouseButtonPress)
            Command3_MouseDown();
        return true;
    }
    if (watched == clientArea_ && event->type() == QEvent::MouseMove) {
        // Moves over a control that does not take them reach the client area too; only the bare window's
        // own count.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!clientArea_->childAt(move->position().toPoint()))
            Form_MouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Commands
// ----------------------------------------------------------------------------------------------

void MainWindow::Command1_Click() {
    const std::optional<QString> chosen = chooseReportToOpen(services_, this, CommonDialog1_);
    if (!chosen)
        return;
    const QString shown = MapFile_;
    MapFile_ = *chosen;
    Command2_->setEnabled(true);
    Command4_->setEnabled(true);
    Combo1_->setEnabled(true);
    // A chosen file that cannot be opened or read keeps the report on screen, and Save keeps copying it.
    if (!runLoadSequence(OnNotFound::KeepWindow))
        MapFile_ = shown;
}

void MainWindow::Command4_Click() {
    if (!MapLoaded_)
        return;
    saveReportCopy(services_, this, CommonDialog1_, model_->GameNumber, model_->Turn, reportBytes_);
}

void MainWindow::runCommand(Command command) {
    switch (command) {
        case Command::Open:
            Command1_Click();
            break;
        case Command::Save:
            Command4_Click();
            break;
        case Command::IconInfo:
            startIconHelper(services_, this, programDir_);
            break;
        case Command::About:
            if (showAboutBox_)
                showAboutBox_();
            break;
        case Command::Help:
            InternetShortCut(services_, *this, programFolderPath(programDir_, HelpDocumentEnglish), waitNap_);
            break;
        case Command::HelpItalian:
            InternetShortCut(services_, *this, programFolderPath(programDir_, HelpDocumentItalian), waitNap_);
            break;
        case Command::Tutorial:
            InternetShortCut(services_, *this, programFolderPath(programDir_, TutorialDocument), waitNap_);
            break;
        case Command::InternetShortCut:
            InternetShortCut(services_, *this, webSiteUrl(), waitNap_);
            break;
        case Command::Exit:
            close();
            break;
        case Command::RedrawMap:
            DrawMap();
            break;
        case Command::ShowMovements:
            selectLastMovementItem(*Combo1_);
            Combo1_Click();
            break;
        case Command::ShowBattles:
            DrawBattles();
            break;
        case Command::ShowLogInfo:
            showLogWindow(frmInfoLog_, rich1_, *this);
            break;
        case Command::ShowDefenseFactor:
            DrawDefenseFactor();
            break;
        case Command::ToggleTopMost:
            TopMostMode_ = toggledTopMostMode(TopMostMode_);
            applyTopMostMode(*this, TopMostMode_);
            break;
        case Command::ShowHelpMenu:
            dropHelpMenu(*PopUpHelp_, *Command3_);
            break;
        default:
            // Separators and "&Cancel" only close the menu; the other commands have nothing to do yet.
            break;
    }
}

void MainWindow::Command3_MouseDown() {
    runCommand(Command::ShowHelpMenu);
}

void MainWindow::Command2_Click() {
    runCommand(Command::RedrawMap);
}

void MainWindow::Command5_Click() {
    runCommand(Command::ToggleTopMost);
}

void MainWindow::ShowLogWindow() {
    runCommand(Command::ShowLogInfo);
}

void MainWindow::mnuFileSub_Click(int index) {
    runCommand(commandAt(FileMenuItems, index));
}

void MainWindow::mnuActionsSub_Click(int index) {
    runCommand(commandAt(ActionsMenuItems, index));
}

void MainWindow::MenuPopUpHelp_Click(int index) {
    runCommand(commandAt(HelpMenuItems, index));
}

void MainWindow::MenuPopUp_Click(int index) {
    runCommand(commandAt(ContextMenuItems, index));
}

}  // namespace vrk
