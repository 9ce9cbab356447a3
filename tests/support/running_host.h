// A host with the plug-in loaded whose user-interface thread runs its loop until its
// session quits, driven as `ortaq-host serve`'s page drives it: through a WebSession.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "emulator/common/json.h"
#include "emulator/core/host.h"
#include "emulator/drivers/web/session.h"

class RunningHost {
  public:
    explicit RunningHost(const std::string& plugin);
    ~RunningHost();
    RunningHost(const RunningHost&) = delete;
    RunningHost& operator=(const RunningHost&) = delete;

    // Plays LINE as the page would and answers the answer's JSON; the test fails when the
    // host refuses it.
    emulator::Json Act(const std::string& line);
    // The host's whole state now, as the page reads it.
    emulator::Json State();
    // Ends the session and waits for the host to quit.
    void Quit();

    emulator::Host& Host() { return *host_; }
    emulator::WebSession& Session() { return *session_; }

  private:
    std::thread thread_;
    std::unique_ptr<emulator::Host> host_;
    std::unique_ptr<emulator::WebSession> session_;
};
