// A host whose user-interface thread runs its loop until its session quits, driven as
// `ortaq-host serve`'s page drives it: through a WebSession. Shared by the tests and the
// benchmark of serve's answers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "emulator/common/json.h"
#include "emulator/core/host.h"
#include "emulator/drivers/web/session.h"

class RunningHost {
  public:
    // Makes the host of PLUGIN on its thread and runs PREPARE there before the loop starts
    // (by default, loading the plug-in); throws what PREPARE threw.
    explicit RunningHost(const std::string& plugin,
                         const std::function<void(emulator::Host&)>& prepare = LoadPlugin);
    ~RunningHost();
    RunningHost(const RunningHost&) = delete;
    RunningHost& operator=(const RunningHost&) = delete;

    // Plays LINE as the page would and answers the answer as sent; throws when the host
    // refuses it.
    emulator::WebReply Played(const std::string& line);
    // The same answer's JSON.
    emulator::Json Act(const std::string& line);
    // The host's whole state now, as the page reads it.
    emulator::Json State();
    // Ends the session and waits for the host to quit.
    void Quit();

    emulator::Host& Host() { return *host_; }
    emulator::WebSession& Session() { return *session_; }

    // Loads the plug-in; throws why it could not.
    static void LoadPlugin(emulator::Host& host);

  private:
    std::thread thread_;
    std::unique_ptr<emulator::Host> host_;
    std::unique_ptr<emulator::WebSession> session_;
};
