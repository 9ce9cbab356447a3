#include "tests/support/running_host.h"

#include <exception>
#include <filesystem>
#include <future>
#include <stdexcept>

RunningHost::RunningHost(const std::string& plugin,
                         const std::function<void(emulator::Host&)>& prepare) {
    std::promise<void> ready;
    std::future<void> started = ready.get_future();
    thread_ = std::thread([this, plugin, &prepare, &ready] {
        try {
            // The loop belongs to the thread that makes the host.
            host_ = std::make_unique<emulator::Host>(plugin);
            prepare(*host_);
            // Only an uploaded drawing is kept there, and nothing here uploads one.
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

RunningHost::~RunningHost() {
    if (thread_.joinable()) Quit();
}

void RunningHost::LoadPlugin(emulator::Host& host) {
    std::string error;
    if (!host.LoadPlugin(error)) throw std::runtime_error(error);
}

emulator::WebReply RunningHost::Played(const std::string& line) {
    emulator::WebReply reply = session_->Act(line);
    if (reply.status != 200) throw std::runtime_error(line + ": " + reply.body);
    return reply;
}

emulator::Json RunningHost::Act(const std::string& line) {
    return emulator::Json::parse(Played(line).body);
}

emulator::Json RunningHost::State() {
    emulator::WebReply reply = session_->State();
    if (reply.status != 200) throw std::runtime_error("state: " + reply.body);
    return emulator::Json::parse(reply.body);
}

void RunningHost::Quit() {
    session_->Quit();
    thread_.join();
}
