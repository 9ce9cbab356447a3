#include "emulator/drivers/web/screen_changes.h"

#include <algorithm>

#include "emulator/output/dialog_svg.h"
#include "emulator/output/state.h"
#include "emulator/output/view_svg.h"

namespace emulator {
namespace {

bool SamePoint(const HostRealPoint& a, const HostRealPoint& b) {
    return a.h == b.h && a.v == b.v;
}

bool SameSegments(const std::vector<HostPathSegment>& a, const std::vector<HostPathSegment>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const HostPathSegment& x, const HostPathSegment& y) {
                          return SamePoint(x.p, y.p) && SamePoint(x.in, y.in) &&
                                 SamePoint(x.out, y.out) && x.corner == y.corner;
                      });
}

// The paths the view shows, in the order it paints them: bottom first, the guides over the
// rest.
std::vector<const Art*> PaintedPaths(const Document& document) {
    std::vector<const Art*> painted;
    std::vector<Art*> paths = document.Paths();
    for (bool guides : {false, true})
        for (auto path = paths.rbegin(); path != paths.rend(); ++path)
            if ((*path)->guide == guides && (*path)->layer->visible && !(*path)->segments.empty())
                painted.push_back(*path);
    return painted;
}

Json PathPicture(const std::string& data, bool guide) {
    return Json::array({data, guide});
}

}  // namespace

Json ScreenChanges::Take(const Host& host, size_t recorded) {
    Json change = Json::object();
    TakeState(host, change);
    TakeView(host, change);
    TakeDialogs(host, change);
    TakePaths(host, change);
    if (!taken_ || recorded != recorded_) change["recorded"] = recorded;
    recorded_ = recorded;
    taken_ = true;
    return change;
}

void ScreenChanges::TakeState(const Host& host, Json& change) {
    Json state = HostState(host, StateScope::kScreen);
    Json changed = Json::object();
    for (auto& [name, value] : state.items()) {
        auto kept = state_.find(name);
        if (kept != state_.end() && *kept == value) continue;
        changed[name] = value;
        state_[name] = std::move(value);
    }
    if (!changed.empty()) change["state"] = std::move(changed);
}

void ScreenChanges::TakeView(const Host& host, Json& change) {
    std::string backdrop = ViewBackdropSvg(host.Drawing().FirstView());
    if (!taken_ || backdrop != backdrop_) change["backdrop"] = backdrop_ = std::move(backdrop);
    std::string overlay = ViewOverlaySvg(host);
    if (!taken_ || overlay != overlay_) change["overlay"] = overlay_ = std::move(overlay);
    Json window = nullptr;
    if (const Modals::Window* top = host.ModalWindows().Top())
        window = {{"kind", top->kind}, {"title", top->title}};
    if (!taken_ || window != window_) change["window"] = window_ = std::move(window);
}

void ScreenChanges::TakeDialogs(const Host& host, Json& change) {
    std::map<std::string, std::string> pictures;
    for (const Dialog* dialog : host.Dialogs().Dialogs())
        if (dialog->visible) pictures[dialog->name] = DialogSvg(*dialog, host.Plugin().Resources());
    Json changed = Json::object();
    for (const auto& [name, picture] : pictures) {
        auto kept = dialogPictures_.find(name);
        if (kept == dialogPictures_.end() || kept->second != picture) changed[name] = picture;
    }
    for (const auto& [name, picture] : dialogPictures_)
        if (!pictures.contains(name)) changed[name] = nullptr;
    if (!changed.empty()) change["dialog_pictures"] = std::move(changed);
    dialogPictures_ = std::move(pictures);
}

void ScreenChanges::TakePaths(const Host& host, Json& change) {
    std::vector<const Art*> painted = PaintedPaths(host.Drawing());
    std::vector<uint64_t> order;
    order.reserve(painted.size());
    Json content = Json::object();
    for (const Art* path : painted) {
        auto [found, made] = shownPaths_.try_emplace(path);
        ShownPath& shown = found->second;
        if (made || !SameSegments(shown.segments, path->segments) || shown.closed != path->closed ||
            shown.guide != path->guide) {
            // Art made where freed art was is a path the pages have not seen.
            if (made) shown.key = nextKey_++;
            shown.segments = path->segments;
            shown.closed = path->closed;
            shown.guide = path->guide;
            shown.data = ArtworkPathData(shown.segments, shown.closed);
            content[std::to_string(shown.key)] = PathPicture(shown.data, shown.guide);
        }
        order.push_back(shown.key);
    }
    // The art no longer painted is forgotten.
    if (shownPaths_.size() != painted.size()) {
        std::unordered_map<const Art*, ShownPath> kept;
        for (const Art* path : painted) kept.emplace(path, std::move(shownPaths_.at(path)));
        shownPaths_ = std::move(kept);
    }
    size_t same = 0;
    while (same < order.size() && same < pathOrder_.size() && order[same] == pathOrder_[same])
        ++same;
    size_t sameAtEnd = 0;
    while (sameAtEnd < order.size() - same && sameAtEnd < pathOrder_.size() - same &&
           order[order.size() - 1 - sameAtEnd] == pathOrder_[pathOrder_.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    bool reordered = same != order.size() || same != pathOrder_.size();
    if (reordered || !content.empty() || !taken_) {
        Json inserted(std::vector<uint64_t>(order.begin() + static_cast<std::ptrdiff_t>(same),
                                            order.end() - static_cast<std::ptrdiff_t>(sameAtEnd)));
        change["paths"] = {{"at", same},
                           {"remove", pathOrder_.size() - same - sameAtEnd},
                           {"insert", std::move(inserted)},
                           {"content", std::move(content)}};
    }
    pathOrder_ = std::move(order);
}

Json ScreenChanges::Whole() const {
    Json pictures = Json::object();
    for (const auto& [name, picture] : dialogPictures_) pictures[name] = picture;
    Json content = Json::object();
    for (const auto& [art, shown] : shownPaths_)
        content[std::to_string(shown.key)] = PathPicture(shown.data, shown.guide);
    return {{"state", state_},
            {"backdrop", backdrop_},
            {"overlay", overlay_},
            {"dialog_pictures", std::move(pictures)},
            {"window", window_},
            {"recorded", recorded_},
            {"paths",
             {{"at", 0}, {"remove", 0}, {"insert", pathOrder_}, {"content", std::move(content)}}}};
}

}  // namespace emulator
