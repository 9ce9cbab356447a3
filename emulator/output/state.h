// The host's state as JSON: what a user or a test can check after a run.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "emulator/common/json.h"
#include "emulator/core/host.h"

namespace emulator {

// What the state lists: everything, or what a screen shown after each event needs. That
// leaves out the log of every message sent to the plug-in ("calls"), which only grows, and
// the document, which such a screen shows as the pictures of its paths, sent as they change.
enum class StateScope { kWhole, kScreen };

// The document alone, as the state shows it.
Json DocumentState(const Document& document);

Json HostState(const Host& host, StateScope scope = StateScope::kWhole);

// States kept along the way (a scenario's snapshots), by name, in order.
using Snapshots = std::vector<std::pair<std::string, Json>>;

// HostState with SNAPSHOTS under "snapshots": what a run leaves.
Json FinalState(const Host& host, const Snapshots& snapshots);

}  // namespace emulator
