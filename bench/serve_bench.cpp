// One pointer move as `ortaq-host serve` answers it: the page's `move X Y` played on the
// host's loop, which runs on a thread of its own as serve runs it, and the answer the page
// gets made, in documents of N quadrilaterals. The move alternates between a vertex and a
// point off every figure, so that each one changes the cursor and the panel. The answer's
// size is a counter: what the page receives and parses after each move.
#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "bench/support/drawn_host.h"
#include "tests/support/build_paths.h"
#include "tests/support/running_host.h"

namespace {

// The plug-in's cursor over a quadrilateral's first vertex.
constexpr int kFirstVertexCursor = 20003;

// A host prepared with the plug-in's tool in hand over COUNT quadrilaterals.
std::function<void(emulator::Host&)> WithQuadrilaterals(int count) {
    return [count](emulator::Host& host) {
        bench::StartWithTool(host);
        bench::DrawQuadrilaterals(host.Drawing(), count);
    };
}

// The line the page sends when the pointer moves to POINT.
std::string MoveLine(HostRealPoint point) {
    return "move " + std::to_string(point.h) + " " + std::to_string(point.v);
}

// The plug-in's cursor after LINE, read as the page reads the whole state.
emulator::Json CursorAfter(RunningHost& served, const std::string& line) {
    served.Act(line);
    return served.State().at("cursor");
}

void MovePointer(benchmark::State& state) {
    // Its loop runs on a thread of its own until the session quits, as serve runs it.
    RunningHost served(build_paths::kPluginLibrary,
                       WithQuadrilaterals(static_cast<int>(state.range(0))));
    // Near the first quadrilateral's first vertex (the bottom of the paint order), and
    // between it and its neighbours, over nothing.
    HostRealPoint vertex = bench::FirstVertex(0);
    const std::string moves[] = {MoveLine({vertex.h + 1, vertex.v + 1}),
                                 MoveLine({vertex.h + 30, vertex.v + 30})};
    if (CursorAfter(served, moves[0]) != kFirstVertexCursor ||
        CursorAfter(served, moves[1]) == kFirstVertexCursor)
        throw std::runtime_error("the moves do not go on and off the first vertex");
    double bytes = 0;
    size_t next = 0;
    for (auto _ : state) {
        bytes += static_cast<double>(served.Played(moves[next]).body.size());
        next = 1 - next;
    }
    served.Quit();
    if (!served.Host().Errors().empty()) throw std::runtime_error(served.Host().Errors().front());
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}

// The benchmark's thread mostly waits for the loop's: the CPU time is the process's.
BENCHMARK(MovePointer)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(10000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
