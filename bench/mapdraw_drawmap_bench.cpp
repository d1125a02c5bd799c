// Drawing a 32 x 32 map against drawing just its 1024 terrain tiles on the same surface, in the same
// iterations. Two maps: the largest report the generator writes (goal: at most 3 times the tiles), and a map
// with a city, a mine, a troop, a leader and labels in every cell, fuller than any report (goal: at most 4
// times).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#include "bench/BenchMain.h"
#include "mapdraw/MapDrawing.h"
#include "model/TurnReportReader.h"
#include "tools/reportgen/ReportGenerator.h"

namespace {

using namespace vrk;

// The built-in pictures when they are there, else solid stand-ins of the same sizes.
PictureLists benchPictures() {
    PictureLists lists = PictureLists::loadBuiltIn();
    if (!lists.terralist.picture(1).isNull() && !lists.TruppList.picture(66).isNull())
        return lists;
    auto solid = [](int count, int w, int h) {
        std::vector<QImage> images;
        for (int i = 1; i <= count; ++i) {
            QImage image(w, h, QImage::Format_ARGB32);
            image.fill(qRgba(10 * i % 256, 100, 200, 255));
            images.push_back(image);
        }
        return PictureList::fromImages(images);
    };
    lists.terralist = solid(8, 60, 50);
    lists.cityiconlist = solid(10, 32, 32);
    lists.TruppList = solid(66, 48, 48);
    return lists;
}

// Every cell with a tile, an owner, a mine, a city, an army with labels, and a leader in every other cell.
GameModel fullMap() {
    GameModel model;
    model.NCols = MaxCols;
    model.NRows = MaxRows;
    model.PlayerCount = MaxPlayers;
    const int32_t relations[] = {RelationOwner, RelationWar, RelationNeutral, RelationAlly};
    for (int i = 1; i <= MaxPlayers; ++i) {
        model.Players[i].Color = (ColorCodes[2 * i] - '0') * 10 + (ColorCodes[2 * i + 1] - '0');
        model.Players[i].Relation = relations[i % 4];
        model.Players[i].Name = "Player " + std::to_string(i);
    }
    int id = 1;
    for (int c = 0; c < MaxCols; ++c)
        for (int r = 0; r < MaxRows; ++r) {
            CellRecord& cell = model.cell(c, r);
            const int n = c * MaxRows + r;
            const int16_t terrains[] = {1, 2, 3, 5, 6, 7};
            cell.Terrain = terrains[n % 6];
            cell.Owner = static_cast<int16_t>(n % (MaxPlayers + 1));
            cell.Mine = static_cast<int16_t>(5 + n % 3);
            cell.CityName = "City";
            cell.CityLevel = static_cast<int16_t>(1 + n % 4);
            cell.Population = static_cast<int16_t>(n % 5 == 0 ? 0 : 100 + n);
            cell.Soldiers = 1000 + n;
            cell.BR = static_cast<int16_t>(n % 300);
            cell.TopTroopType = static_cast<int16_t>(1 + n % 66);
            cell.TopOwner = static_cast<int16_t>(1 + n % MaxPlayers);
            cell.TopSoldiers = 500;
            for (int a = 1; a <= 3; ++a) {
                cell.ArmyIds[a] = id;
                ArmyRecord& army = model.Armies[id];
                army.Kind = 4;
                army.TroopType = static_cast<int16_t>(a == 3 && n % 2 == 0 ? 0 : 7);
                id = id % MaxArmyId + 1;
            }
        }
    return model;
}

// The largest report the generator writes, read as the viewer reads it.
GameModel largestReport() {
    GameModel model;
    const std::string text = generateReport(ReportGenOptions{}).text;
    if (readWholeReport(text, model))
        std::fprintf(stderr, "the generated report was refused\n");
    return model;
}

struct Scene {
    GameModel model;
    PictureLists pictures = benchPictures();
    CellGeometry geometry;
    MapSurface surface;
    explicit Scene(GameModel m) : model(std::move(m)) {
        surface.resize(15 + 45.0 * MaxCols, 12 + 37.5 * MaxRows);
    }
};

Scene& scene(int which) {
    static Scene full(fullMap()), generated(largestReport());
    return which == 0 ? generated : full;
}

void drawTiles(Scene& s) {
    for (int c = 0; c < s.model.NCols; ++c)
        for (int r = 0; r < s.model.NRows; ++r)
            s.pictures.terralist.draw(s.surface, s.geometry.CellW * c, s.geometry.CellH * r,
                                      s.model.cell(c, r).Terrain);
}

// Both drawings in turn within each iteration, so that a busy machine slows both alike: the "ratio"
// counter is the figure to compare with the goal. Every counter is this run's own, so that the mean and
// median rows of repetitions aggregate them run by run.
void BM_MapOverTiles(benchmark::State& state) {
    Scene& s = scene(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration map{}, tiles{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        drawTiles(s);
        benchmark::DoNotOptimize(s.surface.image().constBits());
        const auto t1 = Clock::now();
        drawMapCells(s.surface, s.model, s.pictures, s.geometry);
        benchmark::DoNotOptimize(s.surface.image().constBits());
        map += Clock::now() - t1;
        tiles += t1 - t0;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["map_ms"] = std::chrono::duration<double, std::milli>(map).count() / n;
    state.counters["tiles_ms"] = std::chrono::duration<double, std::milli>(tiles).count() / n;
    state.counters["ratio"] = static_cast<double>(map.count()) / static_cast<double>(tiles.count());
}
BENCHMARK(BM_MapOverTiles)->ArgName("full")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    vrk::useOffscreenUnlessTold();
    QGuiApplication app(argc, argv);
    return vrk::runBenchmarks(argc, argv);
}
