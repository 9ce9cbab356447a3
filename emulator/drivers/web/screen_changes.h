// What the pages show of the host, kept as it was last sent, and what changed since. A page
// holds its screen and applies each change to it, so that what goes to it after a pointer
// move is what the move changed (the annotations, a panel's field, a path dragged), however
// large the drawing.
//
// A screen, whole or a change, is one JSON object; each member is there only when it
// changed:
//   "state":           members of the host's screen state (StateScope::kScreen) that changed
//   "backdrop":        the view's pasteboard and page (SVG elements in the view's pixels)
//   "overlay":         the selection and the annotations (SVG elements in the view's pixels)
//   "dialog_pictures": {name: SVG picture, or null for a dialog no longer on screen}
//   "window":          the modal window on top ({kind, title}) or null
//   "recorded":        how many action lines the session recorded
//   "paths":           the document's paths as pictures, bottom first, guides over the rest:
//                      {"at": index, "remove": count, "insert": [key, ...],
//                       "content": {key: [path data in artwork points, guide], ...}}
//                      replace `remove` keys from `at` with those of `insert`; every key
//                      inserted whose picture the page may not hold, and every other key
//                      whose picture changed, is in "content".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "emulator/common/json.h"
#include "emulator/core/host.h"

namespace emulator {

class ScreenChanges {
  public:
    // What changed since the last call (the first call: everything), as a change; an empty
    // object when nothing did. RECORDED is the session's count of recorded lines.
    Json Take(const Host& host, size_t recorded);
    // The screen as last taken, whole: what a page that (re)loads starts from.
    Json Whole() const;

  private:
    // A path as the pages hold it.
    struct ShownPath {
        uint64_t key = 0;
        std::vector<HostPathSegment> segments;
        bool closed = false;
        bool guide = false;
        std::string data;  // its picture
    };

    void TakeState(const Host& host, Json& change);
    void TakeView(const Host& host, Json& change);
    void TakeDialogs(const Host& host, Json& change);
    void TakePaths(const Host& host, Json& change);

    Json state_ = Json::object();
    std::string backdrop_;
    std::string overlay_;
    std::map<std::string, std::string> dialogPictures_;
    Json window_;
    size_t recorded_ = 0;
    bool taken_ = false;
    // The paths in the order the pages paint them, and each one's picture by its art.
    std::vector<uint64_t> pathOrder_;
    std::unordered_map<const Art*, ShownPath> shownPaths_;
    uint64_t nextKey_ = 1;
};

}  // namespace emulator
