#include "tests/support/running_host.h"

#include <gtest/gtest.h>

#include <exception>
#include <future>
#include <stdexcept>

RunningHost::RunningHost(const std::string& plugin) {
    std::promise<void> ready;
    std::future<void> started = ready.get_future();
    thread_ = std::thread([this, plugin, &ready] {
        // The loop belongs to the thread that makes the host.
        host_ = std::make_unique<emulator::Host>(plugin);
        std::string error;
        if (!host_->LoadPlugin(error)) {
            ready.set_exception(std::make_exception_ptr(std::runtime_error(error)));
            return;
        }
        session_ = std::make_unique<emulator::WebSession>(*host_, testing::TempDir());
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

emulator::Json RunningHost::Act(const std::string& line) {
    emulator::WebReply reply = session_->Act(line);
    EXPECT_EQ(reply.status, 200) << line << ": " << reply.body;
    return emulator::Json::parse(reply.body);
}

emulator::Json RunningHost::State() {
    emulator::WebReply reply = session_->State();
    EXPECT_EQ(reply.status, 200) << reply.body;
    return emulator::Json::parse(reply.body);
}

void RunningHost::Quit() {
    session_->Quit();
    thread_.join();
}
