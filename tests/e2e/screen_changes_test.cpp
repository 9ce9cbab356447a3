// What `ortaq-host serve` sends its pages: a page that applies each answer's change, in
// order, holds the very screen a page loading now gets whole; and a pointer move's answer
// is as small over a large drawing as over one figure.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "emulator/common/json.h"
#include "tests/support/build_paths.h"
#include "tests/support/running_host.h"
#include "tests/support/scenario_steps.h"

namespace {

using emulator::Json;

// The screen as a page holds it, made of the changes it applied.
class PageModel {
  public:
    void Apply(const Json& change) {
        if (change.contains("state"))
            for (const auto& [name, value] : change.at("state").items()) state_[name] = value;
        if (change.contains("dialog_pictures")) {
            for (const auto& [name, picture] : change.at("dialog_pictures").items()) {
                if (picture.is_null())
                    pictures_.erase(name);
                else
                    pictures_[name] = picture;
            }
        }
        for (const char* part : {"backdrop", "overlay", "window", "recorded"})
            if (change.contains(part)) parts_[part] = change.at(part);
        if (change.contains("paths")) ApplyPaths(change.at("paths"));
        version_ = change.at("version").get<uint64_t>();
    }

    // The screen the page shows, keys left out: what two pages must agree on.
    Json Shown() const {
        Json paths = Json::array();
        for (const std::string& key : order_) paths.push_back(content_.at(key));
        Json pictures = Json::object();
        for (const auto& [name, picture] : pictures_) pictures[name] = picture;
        Json shown = parts_;
        shown["state"] = state_;
        shown["dialog_pictures"] = pictures;
        shown["paths"] = paths;
        return shown;
    }

    uint64_t Version() const { return version_; }

  private:
    void ApplyPaths(const Json& paths) {
        for (const auto& [key, picture] : paths.at("content").items()) content_[key] = picture;
        auto at = order_.begin() + paths.at("at").get<std::ptrdiff_t>();
        ASSERT_LE(paths.at("at").get<size_t>() + paths.at("remove").get<size_t>(), order_.size());
        at = order_.erase(at, at + paths.at("remove").get<std::ptrdiff_t>());
        std::vector<std::string> inserted;
        for (const Json& key : paths.at("insert")) {
            inserted.push_back(std::to_string(key.get<uint64_t>()));
            ASSERT_TRUE(content_.contains(inserted.back())) << "no picture for " << key;
        }
        order_.insert(at, inserted.begin(), inserted.end());
    }

    Json state_ = Json::object();
    Json parts_ = Json::object();
    std::map<std::string, Json> pictures_;
    std::vector<std::string> order_;
    std::map<std::string, Json> content_;
    uint64_t version_ = 0;
};

Json Whole(RunningHost& host) {
    emulator::WebReply reply = host.Session().Screen();
    EXPECT_EQ(reply.status, 200);
    return Json::parse(reply.body);
}

// A page that loads now.
PageModel LoadedPage(RunningHost& host) {
    PageModel page;
    page.Apply(Whole(host));
    return page;
}

// The action line "ACTION X Y" at POINT, as the page sends it: without its line break.
std::string Action(const std::string& action, const Point& point) {
    std::string line = Step(action, point);
    line.pop_back();
    return line;
}

const std::vector<Point> kRectangle = {{100, 500}, {300, 500}, {300, 400}, {100, 400}};

// A user's session: a figure clicked, hovered, a vertex dragged, another figure, the view
// zoomed and scrolled, the first figure selected, moved and deleted, undone and redone.
std::vector<std::string> UsersLines() {
    std::vector<std::string> lines = {"start", "select-tool"};
    for (const Point& corner : kRectangle) {
        lines.push_back(Action("move", corner));
        lines.push_back(Action("click", corner));
    }
    for (const std::string& line :
         {Action("move", {300, 500}), Action("down", {300, 500}), Action("drag", {320, 520}),
          Action("drag", {340, 540}), Action("up", {340, 540}),
          std::string("add-path 0 0 50 0 50 50"), std::string("zoom 2 at 100 100"),
          std::string("scroll 40 -30"), std::string("select-tool \"Adobe Selection Tool\""),
          Action("click", {200, 450}), Action("down", {200, 450}), Action("drag", {230, 460}),
          Action("up", {230, 460}), std::string("key delete"), std::string("undo"),
          std::string("undo"), std::string("redo"), std::string("view-size 640 480")})
        lines.push_back(line);
    return lines;
}

TEST(ScreenChanges, APageApplyingEachAnswerHoldsTheScreenALoadingPageGetsWhole) {
    RunningHost host(build_paths::kPluginLibrary);
    PageModel page = LoadedPage(host);
    for (const std::string& line : UsersLines()) {
        Json answer = host.Act(line);
        ASSERT_GE(answer.at("version").get<uint64_t>(), page.Version()) << line;
        // An answer that changed nothing carries its version alone.
        if (answer.at("version").get<uint64_t>() > page.Version()) {
            ASSERT_EQ(answer.at("version").get<uint64_t>(), page.Version() + 1) << line;
            page.Apply(answer);
        }
        PageModel loaded = LoadedPage(host);
        ASSERT_EQ(loaded.Version(), page.Version()) << line;
        ASSERT_EQ(page.Shown(), loaded.Shown()) << "after " << line;
    }
    // The pictures are the document's: the rectangle, the lone path, no guide left.
    EXPECT_EQ(page.Shown().at("paths").size(), 2u);
}

// Every page hears every change, in order, whoever made it.
TEST(ScreenChanges, EachChangeIsToldToTheListenerOnceInOrder) {
    RunningHost host(build_paths::kPluginLibrary);
    PageModel page = LoadedPage(host);
    // Set on the user-interface thread, where it is called; no change is under way.
    std::vector<Json> heard;
    host.Session().SetScreenListener(
        [&heard](const std::string& text) { heard.push_back(Json::parse(text)); });
    for (const std::string& line : UsersLines()) host.Act(line);
    for (const Json& change : heard) {
        ASSERT_EQ(change.at("version").get<uint64_t>(), page.Version() + 1);
        page.Apply(change);
    }
    EXPECT_EQ(page.Shown(), LoadedPage(host).Shown());
}

// A pointer move over a large drawing answers what it changed, not the drawing.
TEST(ScreenChanges, APointerMovesAnswerDoesNotGrowWithTheDrawing) {
    std::map<int, size_t> answerBytes;
    for (int figures : {1, 500}) {
        RunningHost host(build_paths::kPluginLibrary);
        host.Act("start");
        host.Act("select-tool");
        for (int k = 0; k < figures; ++k) {
            double x = 600 + (k % 25) * 20, y = 100 + (k / 25) * 20;
            host.Act("add-path " + std::to_string(x) + ' ' + std::to_string(y) + ' ' +
                     std::to_string(x + 10) + ' ' + std::to_string(y) + ' ' +
                     std::to_string(x + 10) + ' ' + std::to_string(y + 10));
        }
        for (const Point& corner : kRectangle) host.Act(Action("click", corner));
        host.Act(Action("move", {50, 50}));
        // Over a vertex and away again: the cursor and the annotations change.
        host.Act(Action("move", kRectangle[1]));
        Json answer = host.Act(Action("move", {50, 50}));
        // Counts of actions, whose digits grow with the lines played to make the drawing.
        answer.erase("version");
        answer.erase("recorded");
        answerBytes[figures] = answer.dump().size();
    }
    EXPECT_EQ(answerBytes[500], answerBytes[1]);
}

// A page opening while the button is down (the page that pressed it was reloaded in the
// middle of a drag) lets it go through the host's own action, recorded, so that the next
// press is not refused and the saved scenario replays.
TEST(ScreenChanges, APageOpeningMidDragReleasesTheButtonAsARecordedAction) {
    RunningHost host(build_paths::kPluginLibrary);
    for (const std::string& line :
         {std::string("start"), std::string("select-tool"), std::string("hold shift")})
        host.Act(line);
    for (const Point& corner : kRectangle) host.Act(Action("click", corner));
    host.Act(Action("down", kRectangle[0]));
    host.Act(Action("drag", {90, 520}));
    emulator::WebReply opened = host.Session().OpenPage();
    ASSERT_EQ(opened.status, 200) << opened.body;
    EXPECT_TRUE(host.State().at("keys").empty());
    host.Act(Action("down", kRectangle[2]));
    host.Act(Action("up", kRectangle[2]));
    std::string scenario = host.Session().Scenario().body;
    EXPECT_NE(scenario.find("up 90 520\nrelease shift\n"), std::string::npos) << scenario;
}

}  // namespace
