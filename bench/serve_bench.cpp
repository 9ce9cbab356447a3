// One pointer move as `ortaq-host serve` answers it: the page's `move X Y` played on the
// host's loop, which runs on a thread of its own as serve runs it, and the answer the page
// gets made, in documents of N quadrilaterals. The move alternates between a vertex and a
// point off every figure, so that each one changes the cursor and the panel. The answer's
// size is a counter: what the page receives and parses after each move.
#include <benchmark/benchmark.h>

#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "bench/support/drawn_host.h"
#include "emulator/drivers/web/session.h"

namespace {

// The plug-in's cursor over a quadrilateral's first vertex.
constexpr int kFirstVertexCursor = 20003;

// A host with the plug-in's tool in hand over COUNT quadrilaterals, whose loop runs on a
// thread of its own until the session quits, as serve runs it.
class ServedHost {
  public:
    explicit ServedHost(int count) {
        std::promise<void> ready;
        std::future<void> started = ready.get_future();
        thread_ = std::thread([this, count, &ready] {
            try {
                // The loop belongs to the thread that makes the host.
                host_ = std::make_unique<emulator::Host>(ORTAQ_PLUGIN_PATH);
                bench::StartWithTool(*host_);
                bench::DrawQuadrilaterals(host_->Drawing(), count);
                // Only an uploaded drawing is kept there, and the benchmark uploads none.
                session_ = std::make_unique<emulator::WebSession>(
                    *host_, std::filesystem::temp_directory_path().string());
            } catch (...) {
                ready.set_exception(std::current_exception());
                return;
            }
            ready.set_value();
            host_->Loop().Run();
            host_->Finish();
        });
        try {
            started.get();
        } catch (...) {
            thread_.join();
            throw;
        }
    }
    ~ServedHost() {
        if (thread_.joinable()) Quit();
    }
    ServedHost(const ServedHost&) = delete;
    ServedHost& operator=(const ServedHost&) = delete;

    emulator::WebSession& Session() { return *session_; }

    // Ends the session and waits for the host to quit; throws when the plug-in misused it.
    void Quit() {
        session_->Quit();
        thread_.join();
        if (!host_->Errors().empty()) throw std::runtime_error(host_->Errors().front());
    }

  private:
    std::thread thread_;
    std::unique_ptr<emulator::Host> host_;
    std::unique_ptr<emulator::WebSession> session_;
};

// The line the page sends when the pointer moves to POINT.
std::string MoveLine(HostRealPoint point) {
    return "move " + std::to_string(point.h) + " " + std::to_string(point.v);
}

// The answer to the page's LINE; throws when the host refused it.
emulator::WebReply Played(emulator::WebSession& session, const std::string& line) {
    emulator::WebReply reply = session.Act(line);
    if (reply.status != 200) throw std::runtime_error(line + ": " + reply.body);
    return reply;
}

// The plug-in's cursor after LINE, read as the page reads the whole state.
emulator::Json CursorAfter(emulator::WebSession& session, const std::string& line) {
    Played(session, line);
    return emulator::Json::parse(session.State().body).at("cursor");
}

void MovePointer(benchmark::State& state) {
    ServedHost served(static_cast<int>(state.range(0)));
    // Near the first quadrilateral's first vertex (the bottom of the paint order), and
    // between it and its neighbours, over nothing.
    HostRealPoint vertex = bench::FirstVertex(0);
    const std::string moves[] = {MoveLine({vertex.h + 1, vertex.v + 1}),
                                 MoveLine({vertex.h + 30, vertex.v + 30})};
    if (CursorAfter(served.Session(), moves[0]) != kFirstVertexCursor ||
        CursorAfter(served.Session(), moves[1]) == kFirstVertexCursor)
        throw std::runtime_error("the moves do not go on and off the first vertex");
    double bytes = 0;
    size_t next = 0;
    for (auto _ : state) {
        bytes += static_cast<double>(Played(served.Session(), moves[next]).body.size());
        next = 1 - next;
    }
    served.Quit();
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
