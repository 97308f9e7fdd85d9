#include "app/script/Monkey.h"
#include "bench/Figures.h"
#include "bench/RunningGame.h"
#include "bench/Timing.h"
#include "engine/assets/SpriteLibrary.h"
#include "engine/content/Content.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <limits>

namespace {

constexpr float secondsAFrame = 0.25f;
constexpr int framesAMinute = 60 / secondsAFrame;
constexpr int framesAnHour = 60 * framesAMinute;
constexpr int hours = 10;
/// What a player pays once: the first two hours open most screens, and with them templates, whose dormant copies and
/// parsed documents stay, and the first sizes of the glyphs. Growth is measured after them.
constexpr int warmUpHours = 2;
/// Every two seconds of play, which keeps the textures of whatever is on the screen on the card.
constexpr int framesBetweenPaints = 8;

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// What of the resident memory maps no file (heaps, stacks, blocks mapped apart), from the kernel's sum over the
/// mappings; the rest is the pages of libraries and other files that were read.
double anonymousMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string field; rollup >> field;) {
        long kilobytes = 0;
        if (field == "Anonymous:" && rollup >> kilobytes)
            return double(kilobytes) / 1024;
        rollup.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

double megabytes(std::int64_t bytes) {
    return double(bytes) / (1 << 20);
}

int nodesBelow(const Node& node) {
    int count = -1;
    node.walk(Search::All, [&](const Node&) { ++count; });
    return count;
}

/// One line of what is held, so that a rise can be traced to its holder: textures on shared pages and on their own
/// (which the software renderer keeps on the heap), decoded pixels that sprites keep and decodes not yet handed over,
/// the font's glyphs, the heap in use (and of it the blocks mapped apart) and free within it, and the nodes of the
/// scene and of the dormant templates.
std::string holdings() {
    const Atlas* atlas = Renderer::current().atlas();
    const Atlas::Holding textures = atlas ? atlas->holding() : Atlas::Holding{};
    const Font::Holding font = Font::current().holding();
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format(
        "{:.0f} MB resident, {:.0f} anonymous; textures {:.0f} + {:.0f} MB ({} pages, {} own); pixels "
        "{:.0f} MB, {} decoding; "
        "{} glyphs {:.1f} MB; heap {:.0f} MB in use ({} blocks mapped apart, {:.0f} MB), {:.0f} free; "
        "{} nodes, {} dormant",
        residentMegabytes(), anonymousMegabytes(), megabytes(textures.pageBytes), megabytes(textures.ownBytes),
        textures.pages, textures.ownTextures, megabytes(Content::current().sprites().heldBytes()),
        Content::current().sprites().decodesWaiting(), font.glyphs, megabytes(font.inkBytes),
        megabytes(std::int64_t(heap.uordblks + heap.hblkhd)), heap.hblks, megabytes(std::int64_t(heap.hblkhd)),
        megabytes(std::int64_t(heap.fordblks)), nodesBelow(stage().root()), nodesBelow(stage().backstage()));
}

/// Ten hours of a player who taps about once a second, everywhere but on the button that would quit, in frames of a
/// quarter of a second. The goals are 300 MB at the most, and no growth from the hour after the warm-up to the last.
void tenHoursOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        RunningGame game;
        int frames = 0;
        std::vector<std::vector<double>> hourly(hours);
        double highest = 0;
        std::string heldAtHighest;
        const auto frame = [&] {
            const Pass& pass = game.leap(secondsAFrame);
            if (++frames % framesBetweenPaints == 0)
                game.paint(pass);
            if (frames % framesAMinute == 0 && frames / framesAnHour < hours) {
                const double resident = residentMegabytes();
                hourly[frames / framesAnHour].push_back(resident);
                if (resident > highest) {
                    highest = resident;
                    heldAtHighest = fmt::format("minute {}: {}", frames / framesAMinute, holdings());
                }
            }
            if (frames % framesAnHour == 0)
                std::cerr << "hour " << frames / framesAnHour << ": median "
                          << fmt::format("{:.0f}", medianOf(hourly[frames / framesAnHour - 1])) << ", now "
                          << holdings() << '\n';
        };
        Hand hand(frame);
        Monkey monkey(hand, 1);
        game.wait(3);
        while (frames < hours * framesAnHour) {
            monkey.act(stage().root().find("Ui/PopUps/Question/Dialog/Yes"));
            for (int idle = stage().random.below(8); idle > 0; --idle)
                frame();
        }
        std::cerr << "at the most, " << heldAtHighest << '\n';
        record(state, {.measure = "Resident memory over ten hours of play, at the most",
                       .unit = "MB",
                       .median = highest,
                       .goal = Goal{300}});
        record(state, {.measure = "Growth of resident memory from the third hour to the tenth",
                       .unit = "MB",
                       .median = medianOf(hourly.back()) - medianOf(hourly[warmUpHours]),
                       .goal = Goal{0}});
    }
}
BENCHMARK(tenHoursOfPlay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
