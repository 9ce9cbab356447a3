#include "emulator/core/suites/serve.h"

#include <string>

namespace emulator {

void RecordFailedCall(Host& host, const char* suite, const char* function, const char* what) {
    host.Misuse(std::string(suite) + "." + function + ": " + what);
}

void RecordCallOffThread(Host& host, const char* suite, const char* function) {
    std::string what =
        std::string(suite) + "." + function + ": called off the user-interface thread";
    host.Loop().Post({0, [&host, what] { host.Misuse(what); }});
}

}  // namespace emulator
