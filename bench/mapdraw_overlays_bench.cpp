// The three map overlays, each against the least work that shows the same thing: the arrows of "All Troops"
// and the battle markers against drawing as many pictures straight onto the surface, the defense tags of a
// full map against the label pass of the map drawing. Goal for each: a "ratio" counter of at most 2.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <random>

#include "bench/BenchMain.h"
#include "mapdraw/BattleMarkers.h"
#include "mapdraw/DefenseTags.h"
#include "mapdraw/MapDrawing.h"
#include "mapdraw/MovementArrows.h"
#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"

namespace {

using namespace vrk;
using Clock = std::chrono::steady_clock;

PictureLists benchPictures() {
    PictureLists lists = PictureLists::loadBuiltIn();
    auto solid = [](int count) {
        std::vector<QImage> images;
        for (int i = 1; i <= count; ++i) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(qRgba(30 * i, 100, 200, 255));
            images.push_back(image);
        }
        return PictureList::fromImages(images);
    };
    if (lists.Imagebar.picture(4).isNull())
        lists.Imagebar = solid(8);
    if (lists.ImgBombe.picture(3).isNull())
        lists.ImgBombe = solid(3);
    return lists;
}

struct Surface {
    PictureLists pictures = benchPictures();
    CellGeometry geometry;
    MapSurface surface;
    Surface() { surface.resize(15 + 45.0 * MaxCols, 12 + 37.5 * MaxRows); }
};

// Runs the overlay and its floor in turn within each iteration, so that a busy machine slows both alike.
template <typename Overlay, typename Floor>
void compare(benchmark::State& state, MapSurface& surface, Overlay overlay, Floor floor) {
    Clock::duration overlayTime{}, floorTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        floor();
        benchmark::DoNotOptimize(surface.image().constBits());
        const auto t1 = Clock::now();
        overlay();
        benchmark::DoNotOptimize(surface.image().constBits());
        overlayTime += Clock::now() - t1;
        floorTime += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["overlay_ms"] = std::chrono::duration<double, std::milli>(overlayTime).count() / n;
    state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(floorTime).count() / n;
    state.counters["ratio"] =
        static_cast<double>(overlayTime.count()) / static_cast<double>(floorTime.count());
}

// ---- "All Troops": 201 movements of 40 steps, each path a loop that stays on the grid.

struct AllTroops : Surface {
    std::array<MoveRecord, MaxMovements> moves{};
    std::vector<QPointF> arrowPlaces;  // as many places as the movements have arrows
    AllTroops() {
        std::mt19937 random(7);
        for (MoveRecord& m : moves) {
            m.Col = static_cast<int16_t>(1 + random() % (MaxCols - 2));
            m.Row = static_cast<double>(1 + random() % (MaxRows - 2));
            for (int i = 0; i < 10; ++i) m.Path += "ENWS";
            for (std::size_t i = 0; i < m.Path.size(); ++i)
                arrowPlaces.emplace_back(45.0 * ((m.Col + i) % MaxCols), 37.5 * ((int(m.Row) + i) % MaxRows));
        }
    }
};

void BM_AllTroopsOverPictures(benchmark::State& state) {
    static AllTroops s;
    const MovementRange all = movementsOfItem(MaxMovements, MaxMovements + 1, MaxMovements);
    compare(
        state, s.surface, [&] { drawMovements(s.surface, s.moves, all, s.pictures.Imagebar, s.geometry); },
        [&] {
            int i = 0;
            for (const QPointF& p : s.arrowPlaces)
                s.pictures.Imagebar.draw(s.surface, p.x(), p.y(), 1 + i++ % 4);
        });
    state.counters["arrows"] = static_cast<double>(s.arrowPlaces.size());
}
BENCHMARK(BM_AllTroopsOverPictures)->Unit(benchmark::kMillisecond);

// ---- DrawBattles: the generator's log as long as the markers' search can reach, a keyword in every line.

std::string battleLog() {
    ReportGenOptions options;
    options.logChars = 32000;
    GameModel model;
    if (readWholeReport(generateReport(options).text, model))
        return {};
    const char* const keywords[] = {"VITTORIA", "VICTORY", "SCONFITTA", "DEFEAT ", "ATTACK DEFEAT"};
    std::string log;
    std::size_t from = 0;
    int n = 0;
    while (from < model.LogText.size()) {
        std::size_t end = model.LogText.find("\r\n", from);
        if (end == std::string::npos)
            end = model.LogText.size();
        const std::string line = model.LogText.substr(from, end - from);
        bool hasKeyword = false;
        for (const char* k : keywords) hasKeyword = hasKeyword || line.find(k) != std::string::npos;
        if (!hasKeyword) {
            log += keywords[n % 5];
            log += " (" + std::string(1, char('A' + n % MaxCols)) + "," +
                   std::to_string(1 + n / 7 % MaxRows) + ") ";
            ++n;
        }
        log += line + "\r\n";
        from = end + 2;
    }
    return log;
}

struct Battles : Surface {
    std::string log = battleLog();
    int markers = 0;
    Battles() {
        DrawBattles(surface, log, pictures.ImgBombe, geometry,
                    {nullptr, [this] { return ++markers, true; }, nullptr});
    }
};

void BM_DrawBattlesOverPictures(benchmark::State& state) {
    static Battles s;
    // The pause lets no events run here: what is measured is the pass itself.
    const BattleMarkerHooks hooks{[](bool) {}, [] { return true; }, [] {}};
    compare(
        state, s.surface, [&] { DrawBattles(s.surface, s.log, s.pictures.ImgBombe, s.geometry, hooks); },
        [&] {
            for (int i = 0; i < s.markers; ++i)
                s.pictures.ImgBombe.draw(s.surface, 45.0 * (i % MaxCols) + 18, 37.5 * (i / 7 % MaxRows) + 12,
                                         i % 2 ? 1 : 3);
        });
    state.counters["markers"] = s.markers;
    state.counters["log_chars"] = static_cast<double>(s.log.size());
}
BENCHMARK(BM_DrawBattlesOverPictures)->Unit(benchmark::kMillisecond);

// ---- DrawDefenseFactor on a full map against the map's labels.

struct Tags : Surface {
    GameModel model;
    Tags() {
        model.NCols = MaxCols;
        model.NRows = MaxRows;
        model.PlayerCount = MaxPlayers;
        const int32_t relations[] = {RelationOwner, RelationWar, RelationNeutral, RelationAlly, 0};
        for (int i = 1; i <= MaxPlayers; ++i) model.Players[i].Relation = relations[i % 5];
        for (int c = 0; c < MaxCols; ++c)
            for (int r = 0; r < MaxRows; ++r) {
                CellRecord& cell = model.cell(c, r);
                const int n = c * MaxRows + r;
                cell.Terrain = 1;
                cell.Owner = static_cast<int16_t>(n % (MaxPlayers + 1));
                cell.Defense = static_cast<int16_t>(1 + n % 99);
                cell.CityLevel = 1;
                cell.Population = static_cast<int16_t>(100 + n);
                cell.TopTroopType = 1;
                cell.TopOwner = static_cast<int16_t>(1 + n % MaxPlayers);
                cell.Soldiers = 1000 + n;
                cell.BR = static_cast<int16_t>(n % 300);
            }
    }
};

// The labels step of the map drawing for every cell: bold on, the population in white, the soldiers and the
// right-aligned BR in the relation colour, bold off.
void drawMapLabels(MapSurface& surface, const GameModel& model, const CellGeometry& g) {
    for (int c = 0; c < model.NCols; ++c)
        for (int r = 0; r < model.NRows; ++r) {
            const CellRecord& cell = model.cell(c, r);
            const double x0 = g.CellW * c, y0 = g.CellH * r;
            surface.setBold(true);
            surface.setPenColor(qRgb(255, 255, 255));
            surface.setTextPosition(x0, y0);
            surface.print(mapNumber(cell.Population));
            if (auto colour = relationColor(model.player(cell.TopOwner).Relation))
                surface.setPenColor(*colour);
            surface.setTextPosition(x0, y0 + 0.75 * g.CellH);
            surface.print(mapNumber(cell.Soldiers));
            const double tw = surface.textWidth(QString::number(cell.BR));
            surface.setTextPosition(x0 + g.CellW - tw - 2, y0);
            surface.print(mapNumber(cell.BR));
            surface.setBold(false);
        }
}

void BM_DefenseTagsOverMapLabels(benchmark::State& state) {
    static Tags s;
    compare(
        state, s.surface, [&] { DrawDefenseFactor(s.surface, s.model, s.geometry); },
        [&] { drawMapLabels(s.surface, s.model, s.geometry); });
}
BENCHMARK(BM_DefenseTagsOverMapLabels)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    vrk::useOffscreenUnlessTold();
    QGuiApplication app(argc, argv);
    return vrk::runBenchmarks(argc, argv);
}
