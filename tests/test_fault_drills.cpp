// Fault drills on the whole game, each run in child processes (a crash or hang is reported for its case):
//  - every built asset missing in turn: the game starts, the screens that use the file run, nothing crashes,
//    and a level without its file goes back to the title;
//  - damaged level files (cut short, bytes changed, each element and attribute removed in turn) and damaged
//    save files: each loads or is refused as the readers say, the game runs on, and nothing is written
//    outside assets/saves/.
// The test command runs short forms; PLUMQUILL_DRILLS=full runs every file, every case and longer visits,
// and prints the missing-asset table.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/timer.h"
#include "core/commands.h"
#include "core/save_files.h"
#include "core/state_table.h"
#include "levels/level_file.h"
#include "levels/level_list.h"
#include "platform/crt.h"
#include "support/crowd_level.h"
#include "support/drill_children.h"
#include "support/drill_support.h"
#include "support/level_fixture.h"
#include "world/enemies/enemy.h"
#include "world/objects/collectible.h"
#include "world/objects/conveyor.h"
#include "world/objects/hint.h"
#include "world/objects/trigger.h"
#include "world/player.h"

namespace {

namespace fs = std::filesystem;

// A screen entered through its enter step; for the versus arena, which arena.
struct Visit {
  std::int32_t state;
  std::int32_t arena = -1;
  std::string Name() const {
    return arena < 0 ? std::to_string(state) : std::to_string(state) + "/arena" + std::to_string(arena);
  }
};

// The seven arenas of the versus table, each a visit of its own.
constexpr int kArenas = 7;

std::vector<Visit> AllVisits() {
  std::vector<Visit> visits;
  for (std::int32_t state : drills::AllScreens()) {
    if (state == states::kVersusLevel) {
      for (int arena = 0; arena < kArenas; ++arena) visits.push_back({state, arena});
    } else {
      visits.push_back({state});
    }
  }
  return visits;
}

void Enter(const Visit& visit) {
  if (visit.arena >= 0) g_Game->m_VersusLevelIndex = visit.arena;
  g_Game->SetState(states::Enter(visit.state));
}

bool OnTitle() {
  const std::int32_t state = g_Game->GetState();
  return state == states::kTitleMenu || state == states::Enter(states::kTitleMenu);
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every built asset ("textures/x.png"), sorted.
std::vector<std::string> BuiltAssets() {
  std::vector<std::string> files;
  for (const auto& folder : fs::directory_iterator(fs::path(TestRoot()) / "assets")) {
    if (!folder.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(folder.path())) {
      // Hidden files are the build's stamps, not assets.
      if (file.is_regular_file() && file.path().filename().string()[0] != '.')
        files.push_back(folder.path().filename().string() + "/" + file.path().filename().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Every file and folder under root with its size and change time (through links, so a write through a
// link into the built assets shows too).
std::map<std::string, std::string> Snapshot(const std::string& root) {
  std::map<std::string, std::string> tree;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); it != fs::recursive_directory_iterator(); ++it) {
    struct stat st {};
    const std::string relative = fs::relative(it->path(), root).string();
    if (::stat(it->path().c_str(), &st) != 0) {
      tree[relative] = "dangling";
      continue;
    }
    tree[relative] = S_ISDIR(st.st_mode) ? "dir"
                                         : std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                                               std::to_string(st.st_mtim.tv_nsec);
  }
  return tree;
}

// The paths that differ between two snapshots and lie outside assets/saves/.
std::string WritesOutsideSaves(const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& after) {
  std::string outside;
  std::set<std::string> paths;
  for (const auto& entry : before) paths.insert(entry.first);
  for (const auto& entry : after) paths.insert(entry.first);
  for (const std::string& path : paths) {
    const auto a = before.find(path), b = after.find(path);
    const bool same = a != before.end() && b != after.end() && a->second == b->second;
    if (!same && path.rfind("assets/saves/", 0) != 0) outside += " " + path;
  }
  return outside;
}

// ---------------------------------------------------------------------------------------------------------
// Missing assets.

// Replaces the fixture's links by hard links (copies across file systems), so that opening a file through
// the private folder can be watched.
void HardLinkAssets(const LevelAssets& assets) {
  for (const auto& folder : fs::directory_iterator(fs::path(assets.root) / "assets")) {
    for (const auto& file : fs::directory_iterator(folder.path())) {
      if (!file.is_symlink()) continue;
      const fs::path target = fs::read_symlink(file.path());
      fs::remove(file.path());
      std::error_code error;
      fs::create_hard_link(target, file.path(), error);
      if (error) fs::copy_file(target, file.path());
    }
  }
}

// The asset files opened through the private folder since the last Drain ("textures/x.png").
class OpenWatch {
 public:
  explicit OpenWatch(const std::string& root) : fd_(::inotify_init1(IN_NONBLOCK)) {
    for (const auto& folder : fs::directory_iterator(fs::path(root) / "assets")) {
      const int wd = ::inotify_add_watch(fd_, folder.path().c_str(), IN_OPEN);
      folders_[wd] = folder.path().filename().string();
    }
  }
  ~OpenWatch() { ::close(fd_); }
  std::set<std::string> Drain() {
    std::set<std::string> opened;
    alignas(inotify_event) char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) break;
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len) opened.insert(folders_[event->wd] + "/" + event->name);
        p += sizeof(inotify_event) + event->len;
      }
    }
    return opened;
  }

 private:
  int fd_;
  std::map<int, std::string> folders_;
};

// The sounds the game asked the audio for since the last call (by their asset path).
std::set<std::string> SoundsLoaded(HeadlessGame& game, const std::string& root) {
  std::set<std::string> loaded;
  const std::string prefix = root + "/assets/";
  for (const auto& event : game.platform.audio.EventsOf(plat::RecordingAudio::Event::kLoad)) {
    if (event.name.rfind(prefix, 0) == 0) loaded.insert(event.name.substr(prefix.size()));
  }
  game.platform.audio.events.clear();
  return loaded;
}

std::string JoinLines(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

// Which files each visit uses, and which the start-up and the title use: a fresh game for each, the
// files opened from the visit's enter on over a few idle frames.
struct Usage {
  std::set<std::string> startUp;
  std::map<std::string, std::vector<std::string>> visitsOf;  // file -> visit names
};

Usage ScanUsage(const std::vector<Visit>& visits) {
  std::vector<std::function<std::string()>> work;
  work.push_back([] {
    LevelAssets assets;
    HardLinkAssets(assets);
    OpenWatch watch(assets.root);
    HeadlessGame game(assets.root);
    game.Start();
    game.Frames(5);
    std::set<std::string> used = watch.Drain();
    const std::set<std::string> sounds = SoundsLoaded(game, assets.root);
    used.insert(sounds.begin(), sounds.end());
    return JoinLines(used);
  });
  for (const Visit& visit : visits) {
    work.push_back([visit] {
      LevelAssets assets;
      HardLinkAssets(assets);
      HeadlessGame game(assets.root);
      game.Start();
      drills::Idle(game, 2);
      OpenWatch watch(assets.root);
      SoundsLoaded(game, assets.root);
      Enter(visit);
      game.Frames(10);
      std::set<std::string> used = watch.Drain();
      const std::set<std::string> sounds = SoundsLoaded(game, assets.root);
      used.insert(sounds.begin(), sounds.end());
      return JoinLines(used);
    });
  }
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work);
  Usage usage;
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i].Ok()) << "usage scan " << (i ? visits[i - 1].Name() : "start-up") << ": "
                                 << results[i].Describe();
    std::istringstream lines(results[i].output);
    std::string file;
    while (std::getline(lines, file)) {
      if (i == 0) {
        usage.startUp.insert(file);
      } else {
        usage.visitsOf[file].push_back(visits[i - 1].Name());
      }
    }
  }
  return usage;
}

struct MissingCase {
  std::string file;
  std::vector<Visit> visits;
  std::string visitNames;
};

// One file removed: the game starts, the title runs, then each visit; a level visit refused for want of its
// file must land on the title. The text returned: what happened, for the table.
std::string RunWithout(const MissingCase& drill, int frames) {
  LevelAssets assets;
  fs::remove(fs::path(assets.root) / "assets" / drill.file);
  const auto before = Snapshot(assets.root);
  HeadlessGame game(assets.root);
  game.Start();
  if (!g_Game) {
    const auto& boxes = game.platform.messageBox.boxes;
    return "no start: " + (boxes.empty() ? std::string("no box") : boxes.front().text);
  }
  game.platform.graphics->SetFrameLogDepth(0);
  drills::RandomPlayer player(drills::Seed() + static_cast<std::uint32_t>(std::hash<std::string>()(drill.file)));
  drills::PlayLog log;
  drills::Play(game, player, frames, log);
  std::string notes;
  for (const Visit& visit : drill.visits) {
    Enter(visit);
    game.Frame();
    const bool level = LevelKindOf(visit.state) != eLevelKind::kNone;
    if (level && OnTitle()) notes += " " + visit.Name() + "->title";
    if (!level || !OnTitle()) drills::Play(game, player, frames, log);
  }
  for (const auto& box : game.platform.messageBox.boxes) log.boxes.push_back(box.text);
  std::set<std::string> boxes(log.boxes.begin(), log.boxes.end());
  for (const std::string& box : boxes) notes += " box \"" + box + "\"";
  const std::string outside = WritesOutsideSaves(before, Snapshot(assets.root));
  if (!outside.empty()) notes += " WROTE" + outside;
  return "ok" + notes;
}

// The level files a level visit reads, by their built name: what the enter must refuse when it is missing.
std::set<std::string> LevelFilesOf(const Usage& usage, const Visit& visit) {
  std::set<std::string> files;
  for (const auto& entry : usage.visitsOf) {
    if (entry.first.rfind("levels/", 0) != 0) continue;
    for (const std::string& name : entry.second) {
      if (name == visit.Name()) files.insert(entry.first);
    }
  }
  return files;
}

TEST(FaultDrills, EveryAssetMissingInTurn) {
  const bool full = drills::FullForm();
  const std::vector<Visit> visits = AllVisits();
  const Usage usage = ScanUsage(visits);
  ASSERT_FALSE(usage.startUp.empty()) << "the start-up scan saw no file opened";

  // The short form: the texture, the sound and the font used by the most screens, and every level file.
  std::vector<std::string> files = BuiltAssets();
  if (!full) {
    std::map<std::string, std::pair<std::size_t, std::string>> most;  // kind -> (screens, file)
    for (const std::string& file : files) {
      const std::string kind = file.substr(0, file.find('/'));
      if (kind == "levels" || kind == "saves") continue;
      if (kind == "fonts" && file.find(".ttf") == std::string::npos) continue;
      const auto uses = usage.visitsOf.find(file);
      const std::size_t count = (uses == usage.visitsOf.end() ? 0 : uses->second.size()) + usage.startUp.count(file);
      if (!most.count(kind) || count > most[kind].first) most[kind] = {count, file};
    }
    std::vector<std::string> chosen;
    for (const auto& entry : most) chosen.push_back(entry.second.second);
    for (const std::string& file : files) {
      if (file.rfind("levels/", 0) == 0) chosen.push_back(file);
    }
    files = chosen;
  }

  std::vector<MissingCase> cases;
  for (const std::string& file : files) {
    MissingCase drill{file, {}, ""};
    const auto uses = usage.visitsOf.find(file);
    if (usage.startUp.count(file)) drill.visitNames = "start-up, title";
    for (const Visit& visit : visits) {
      const bool used = uses != usage.visitsOf.end() &&
                        std::find(uses->second.begin(), uses->second.end(), visit.Name()) != uses->second.end();
      if (used) {
        drill.visits.push_back(visit);
        drill.visitNames += (drill.visitNames.empty() ? "" : ", ") + visit.Name();
      }
    }
    if (drill.visitNames.empty()) drill.visitNames = "(none: start-up and title only)";
    cases.push_back(drill);
  }
  const int frames = full ? 300 : 40;
  std::vector<std::function<std::string()>> work;
  for (const MissingCase& drill : cases) work.push_back([drill, frames] { return RunWithout(drill, frames); });
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work);

  std::printf("missing-asset drill (%s form, %d frames a screen):\n", full ? "full" : "short", frames);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string result = results[i].Ok() ? results[i].output : results[i].Describe();
    std::printf("| %s | %s | %s |\n", cases[i].file.c_str(), cases[i].visitNames.c_str(), result.c_str());
    EXPECT_TRUE(results[i].Ok() && results[i].output.rfind("ok", 0) == 0) << cases[i].file << ": " << result;
    EXPECT_EQ(result.find("WROTE"), std::string::npos) << cases[i].file << ": " << result;
    // A level visit whose file is the one missing goes back to the title.
    for (const Visit& visit : cases[i].visits) {
      if (LevelKindOf(visit.state) == eLevelKind::kNone || cases[i].file.rfind("levels/", 0) != 0) continue;
      if (!LevelFilesOf(usage, visit).count(cases[i].file)) continue;
      EXPECT_NE(result.find(" " + visit.Name() + "->title"), std::string::npos)
          << cases[i].file << " missing, " << visit.Name() << " did not go back to the title";
    }
  }
  // Every level file is read by some visit, so each missing one is seen refused.
  for (const std::string& file : BuiltAssets()) {
    if (file.rfind("levels/", 0) == 0) {
      EXPECT_TRUE(usage.visitsOf.count(file)) << file << " is read by no screen";
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Damaged level files.

// One damaged copy of a level file, with what the reader must make of it.
struct LevelCase {
  std::string what;
  std::string text;
  enum Expect { kRefused, kMissingItem, kLoads, kLoadsOneObjectFewer, kLoadsAtMostOneFewer, kAnything } expect;
};

std::vector<pugi::xml_node> Elements(const pugi::xml_document& doc) {
  std::vector<pugi::xml_node> elements;
  struct Walker : pugi::xml_tree_walker {
    std::vector<pugi::xml_node>* out;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_element) out->push_back(node);
      return true;
    }
  } walker;
  walker.out = &elements;
  const_cast<pugi::xml_document&>(doc).traverse(walker);
  return elements;
}

std::string Print(const pugi::xml_document& doc) {
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

// The truncations, changed bytes, removed elements and removed attributes of one level file.
std::vector<LevelCase> LevelCases(const std::string& name, const std::string& text, bool full) {
  std::vector<LevelCase> cases;
  const std::size_t end = text.rfind("</Level>");
  for (int i = 0; i < 20; ++i) {
    const std::size_t cut = text.size() * static_cast<std::size_t>(i) / 20;
    cases.push_back({"cut at " + std::to_string(cut), text.substr(0, cut),
                     cut < end + 8 ? LevelCase::kRefused : LevelCase::kLoads});
  }
  std::mt19937 rng(drills::Seed() + static_cast<std::uint32_t>(std::hash<std::string>()(name)));
  for (int i = 0; i < 20; ++i) {
    std::string changed = text;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
    changed[at] = static_cast<char>(changed[at] ^ std::uniform_int_distribution<int>(1, 255)(rng));
    cases.push_back({"byte " + std::to_string(at) + " changed", changed, LevelCase::kAnything});
  }
  pugi::xml_document original;
  if (!original.load_string(text.c_str())) return cases;
  const std::size_t elementCount = Elements(original).size();
  for (std::size_t k = 0; k < elementCount; ++k) {
    pugi::xml_document doc;
    doc.reset(original);
    const pugi::xml_node element = Elements(doc)[k];
    const std::string element_name = element.name();
    const std::string parent = element.parent().name();
    LevelCase::Expect expect = LevelCase::kLoadsAtMostOneFewer;
    if (element_name == "Level") expect = LevelCase::kRefused;
    if (element_name == "Foreground" || element_name == "Background" || element_name == "MapThings")
      expect = LevelCase::kMissingItem;
    // The short form removes the settings and layers, and the first element of each object kind.
    if (!full && expect == LevelCase::kLoadsAtMostOneFewer && k > 40) continue;
    element.parent().remove_child(element);
    cases.push_back(
        {"element " + std::to_string(k) + " <" + element_name + "> (in " + parent + ") removed", Print(doc), expect});
  }
  std::size_t attributeIndex = 0;
  for (std::size_t k = 0; k < elementCount; ++k) {
    const std::size_t count = static_cast<std::size_t>(
        std::distance(Elements(original)[k].attributes_begin(), Elements(original)[k].attributes_end()));
    for (std::size_t a = 0; a < count; ++a, ++attributeIndex) {
      if (!full && k > 40) continue;
      pugi::xml_document doc;
      doc.reset(original);
      pugi::xml_node element = Elements(doc)[k];
      pugi::xml_attribute attribute = element.first_attribute();
      for (std::size_t i = 0; i < a; ++i) attribute = attribute.next_attribute();
      const std::string attribute_name = attribute.name();
      const bool setting = std::string(element.name()) == "Level";
      const bool position =
          std::string(element.parent().name()) == "MapThings" && (attribute_name == "x" || attribute_name == "y");
      element.remove_attribute(attribute);
      cases.push_back({"attribute " + attribute_name + " of <" + element.name() + "> " + std::to_string(k) + " removed",
                       Print(doc),
                       setting    ? LevelCase::kMissingItem
                       : position ? LevelCase::kLoadsOneObjectFewer
                                  : LevelCase::kLoads});
    }
  }
  return cases;
}

// What the reader made of a case, checked against what it must make of it; empty when right.
std::string CheckRead(const LevelCase& drill, std::size_t objectsBefore) {
  cLevelFile level;
  const eLevelFileResult result = ReadLevelText(drill.text, level);
  const bool ok = result == eLevelFileResult::kOk;
  if (ok) {
    const std::size_t cells = static_cast<std::size_t>(level.width) * static_cast<std::size_t>(level.height);
    if (level.width < 1 || level.width > kMaxLevelCells || level.height < 1 || level.height > kMaxLevelCells ||
        level.foreground.size() != cells || level.backgroundLayer.size() != cells)
      return "accepted with a bad size";
  }
  switch (drill.expect) {
    case LevelCase::kRefused:
      return ok ? "accepted" : "";
    case LevelCase::kMissingItem:
      return result == eLevelFileResult::kMissingItem ? "" : "not refused as incomplete";
    case LevelCase::kLoads:
      return ok && level.objects.size() == objectsBefore ? "" : "not loaded whole";
    case LevelCase::kLoadsOneObjectFewer:
      return ok && level.objects.size() + 1 == objectsBefore ? "" : "object kept";
    case LevelCase::kLoadsAtMostOneFewer:
      return ok && level.objects.size() <= objectsBefore && level.objects.size() + 1 >= objectsBefore ? "" : "bad";
    case LevelCase::kAnything:
      return "";
  }
  return "";
}

// The level visit that reads a built level file ("levels/grass1.xml"), from the level and arena tables.
std::vector<Visit> VisitsReading(const std::string& file) {
  std::vector<Visit> visits;
  std::size_t count = 0;
  const cLevelEntry* entries = LevelEntries(count);
  for (std::size_t i = 0; i < count; ++i) {
    if ("levels/" + plat::LowerAscii(entries[i].file) == file) visits.push_back({entries[i].running});
  }
  return visits;
}

TEST(FaultDrills, DamagedLevelFilesLoadOrAreRefusedAndNeverCrash) {
  const bool full = drills::FullForm();
  std::vector<std::string> levelFiles;
  for (const std::string& file : BuiltAssets()) {
    if (file.rfind("levels/", 0) == 0) levelFiles.push_back(file);
  }
  ASSERT_FALSE(levelFiles.empty());
  std::size_t checked = 0;
  std::vector<std::function<std::string()>> work;
  std::vector<std::string> labels;
  for (const std::string& file : levelFiles) {
    const std::string text = ReadText(fs::path(TestRoot()) / "assets" / file);
    cLevelFile level;
    ASSERT_EQ(ReadLevelText(text, level), eLevelFileResult::kOk) << file;
    const std::vector<LevelCase> cases = LevelCases(file, text, full);
    for (const LevelCase& drill : cases) {
      EXPECT_EQ(CheckRead(drill, level.objects.size()), "") << file << ", " << drill.what;
      ++checked;
    }
    // Through the game, one game per level file: every case in the full form; in the short one the cut
    // at half, one changed byte, the object list removed and the player removed. Each case is entered
    // through the level's own visit with the damaged file in its place.
    std::vector<LevelCase> played;
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const LevelCase& drill = cases[i];
      const bool pick = i == 10 || i == 20 || drill.what.find("<MapThings>") != std::string::npos ||
                        drill.what.find("<Player>") != std::string::npos;
      if (full || pick) played.push_back(drill);
    }
    std::vector<Visit> visits = VisitsReading(file);
    if (visits.empty()) visits.push_back({states::kVersusLevel, -1});
    labels.push_back(file);
    work.push_back([file, played, visits, full] {
      LevelAssets assets;
      const std::string base = fs::path(file).filename().string();
      HeadlessGame game(assets.root);
      game.Start();
      game.platform.graphics->SetFrameLogDepth(0);
      drills::RandomPlayer player(drills::Seed());
      drills::PlayLog log;
      std::string notes;
      for (const LevelCase& drill : played) {
        std::fprintf(stderr, "damaged level case: %s, %s\n", file.c_str(), drill.what.c_str());
        assets.Write("assets/levels/" + base, drill.text);
        const auto before = Snapshot(assets.root);
        cLevelFile read;
        const bool accepted = ReadLevelText(drill.text, read) == eLevelFileResult::kOk;
        for (const Visit& visit : visits) {
          g_Game->SetState(states::Enter(visit.state));
          if (visit.arena < 0 && visit.state == states::kVersusLevel) {
            // An arena: loaded straight by the loader in the arena's enter state.
            const bool loaded = g_Game->LoadLevel(base.c_str());
            if (loaded != accepted) notes += " " + drill.what + ": the loader disagrees with the reader;";
            if (!loaded) continue;
            g_Game->SetState(states::kVersusLevel);
          } else {
            game.Frame();
            if (OnTitle() == accepted)
              notes += " " + drill.what + (accepted ? ": accepted but went to the title;" : ": refused but entered;");
          }
          drills::Play(game, player, full ? 60 : 30, log);
        }
        const std::string outside = WritesOutsideSaves(before, Snapshot(assets.root));
        if (!outside.empty()) notes += " " + drill.what + ": wrote" + outside + ";";
      }
      return notes;
    });
  }
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i].Ok()) << labels[i] << ": " << results[i].Describe();
    EXPECT_EQ(results[i].output, "") << labels[i];
  }
  std::printf("damaged level files: %zu cases read, %zu level files run through the game\n", checked, results.size());
}

// ---------------------------------------------------------------------------------------------------------
// Crowded level files: 100,000 objects of one kind make the first kMaxMapObjects of them, the level plays,
// and leaving it empties its lists. The short form runs Bebos (a sound each) and hints (pool blocks);
// the full form every kind, with longer play.

std::size_t CountOf(const std::string& kind) {
  if (kind == "Zave") return cAutoList<cCollectible>::Count();
  if (kind == "Powerup") return cAutoList<cTrigger>::Count();
  if (kind == "Conveyor") return cAutoList<cConveyor>::Count();
  if (kind == "JumpHint") return cAutoList<cHint>::Count();
  return cAutoList<cEnemy>::Count();
}

TEST(FaultDrills, CrowdedLevelsMakeTheObjectBudgetAndLeaveCleanly) {
  const bool full = drills::FullForm();
  const std::vector<std::string> kinds =
      full ? std::vector<std::string>{"Zave", "Powerup", "Conveyor", "JumpHint", "BlackPen", "Enemies"}
           : std::vector<std::string>{"Zave", "JumpHint"};
  std::vector<std::function<std::string()>> work;
  for (const std::string& kind : kinds) {
    work.push_back([kind, full] {
      LevelAssets assets;
      assets.Write("assets/levels/crowd.xml", crowd::MakeLevel(kind, 100000));
      assets.Write("assets/levels/small.xml", crowd::MakeLevel("Zave", 1));
      HeadlessGame game(assets.root);
      game.Start();
      game.platform.graphics->SetFrameLogDepth(0);
      std::string notes;
      g_Game->SetState(states::Enter(states::kGrass1));
      if (!g_Game->LoadLevel("crowd.xml")) return kind + ": not loaded";
      if (CountOf(kind) != kMaxMapObjects) notes += kind + ": " + std::to_string(CountOf(kind)) + " made;";
      if (!g_Game->m_Player1 || g_Game->m_Player1->GetX() != 64 || g_Game->m_Player1->GetY() != 1152)
        notes += kind + ": the player is not where the file puts it;";
      g_Game->m_LevelCountdown->Start(301.0f);  // as the level's own enter step does
      g_Game->SetState(states::kGrass1);
      drills::RandomPlayer player(drills::Seed());
      drills::PlayLog log;
      drills::Play(game, player, full ? 600 : 20, log);
      g_Game->SetState(states::Enter(states::kGrass1));
      if (!g_Game->LoadLevel("small.xml")) return notes + kind + ": the next level not loaded";
      const std::size_t left = CountOf(kind) - (kind == "Zave" ? 1 : 0);
      if (left != 0) notes += kind + ": " + std::to_string(left) + " left after leaving;";
      if (game.platform.audio.ChildGroups(game.platform.audio.FindGroup("sfx")).size() > 20)
        notes += kind + ": sound groups left after leaving;";
      return notes;
    });
  }
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i].Ok()) << kinds[i] << ": " << results[i].Describe();
    EXPECT_EQ(results[i].output, "") << kinds[i];
  }
}

// ---------------------------------------------------------------------------------------------------------
// Damaged save files.

// A save of a game well on its way, in the text the game writes.
std::string WrittenSave() {
  const std::int32_t values[kSaveRecords] = {4321, 1, 1, 0, 0, 0, 0, 3, 2, 0, 2, 4, 7, 9000};
  std::string text;
  for (int i = 0; i < kSaveRecords; ++i) text += SaveRecordText(i, values[i]);
  return text;
}

struct SaveCase {
  std::string what;
  std::string text;
  int intactRecords;  // records that must read as written (-1: no promise)
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end + 1;
    lines.push_back(text.substr(start, stop - start));
    start = stop;
  }
  return lines;
}

std::vector<SaveCase> SaveCases(const std::string& text) {
  std::vector<SaveCase> cases;
  const std::vector<std::string> lines = Lines(text);
  for (int i = 0; i < 20; ++i) {
    const std::size_t cut = text.size() * static_cast<std::size_t>(i) / 20;
    // The records whose value line is whole before the cut read as written.
    int whole = 0;
    std::size_t at = 0;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      at += lines[l].size();
      if (l % 2 == 1 && at <= cut) whole = static_cast<int>(l / 2) + 1;
    }
    cases.push_back({"cut at " + std::to_string(cut), text.substr(0, cut), whole});
  }
  std::mt19937 rng(drills::Seed());
  for (int i = 0; i < 20; ++i) {
    std::string changed = text;
    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng);
    changed[at] = static_cast<char>(changed[at] ^ std::uniform_int_distribution<int>(1, 255)(rng));
    cases.push_back({"byte " + std::to_string(at) + " changed", changed, -1});
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::string removed;
    for (std::size_t k = 0; k < lines.size(); ++k) removed += k == l ? "" : lines[k];
    cases.push_back({"line " + std::to_string(l) + " removed", removed, static_cast<int>(l / 2)});
  }
  for (std::size_t r = 0; r < lines.size() / 2; ++r) {
    std::string removed;
    for (std::size_t k = 0; k < lines.size(); ++k) removed += k / 2 == r ? "" : lines[k];
    cases.push_back({"record " + std::to_string(r) + " removed", removed, static_cast<int>(r)});
    for (const char* value : {"-2147483648", "2147483647", "-1", "2147483648", "", "x"}) {
      std::string replaced;
      for (std::size_t k = 0; k < lines.size(); ++k)
        replaced += k == r * 2 + 1 ? std::string(value) + "\r\n" : lines[k];
      cases.push_back({"record " + std::to_string(r) + " = \"" + value + "\"", replaced, static_cast<int>(r)});
    }
  }
  return cases;
}

TEST(FaultDrills, DamagedSaveFilesLoadWithinBoundsAndTheGameRunsOn) {
  const bool full = drills::FullForm();
  const std::string text = WrittenSave();
  ASSERT_EQ(Lines(text).size(), 2u * kSaveRecords);
  std::int32_t written[kSaveRecords];
  {
    std::FILE* file = ::fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    for (int i = 0; i < kSaveRecords; ++i) written[i] = i == 9 ? 1 : 0;
    ReadSaveValues(file, written);
    std::fclose(file);
  }
  const std::vector<SaveCase> cases = SaveCases(text);
  // A game loads the cases in turn through the first file's door of the level hub, as a player does, and
  // plays on from the loaded values (every case in the full form, every fourth in the short one). The
  // short form runs all cases in one game, the full form a game for every 16.
  const std::size_t chunk = full ? 16 : cases.size();
  std::vector<std::function<std::string()>> work;
  for (std::size_t first = 0; first < cases.size(); first += chunk) {
    const std::size_t last = std::min(cases.size(), first + chunk);
    work.push_back([&cases, &written, full, first, last] {
      LevelAssets assets;
      HeadlessGame game(assets.root);
      game.Start();
      game.platform.graphics->SetFrameLogDepth(0);
      drills::RandomPlayer player(drills::Seed());
      drills::PlayLog log;
      std::string notes;
      for (std::size_t i = first; i < last; ++i) {
        const SaveCase& drill = cases[i];
        std::fprintf(stderr, "damaged save case: %s\n", drill.what.c_str());
        assets.Write("assets/saves/file1.sav", drill.text);
        const auto before = Snapshot(assets.root);
        g_Game->SetState(states::kLevelHub);
        LoadSaveSlot1();
        const cGame& g = *g_Game;
        const std::int32_t values[kSaveRecords] = {g.m_Score,
                                                   g.m_Completed[cGame::kTutorial],
                                                   g.m_Completed[cGame::kGrass1],
                                                   g.m_Completed[cGame::kGrass3],
                                                   g.m_Completed[cGame::kDesert3],
                                                   g.m_Completed[cGame::kDesert1],
                                                   g.m_Completed[cGame::kSnow1],
                                                   g.m_OverworldPosition,
                                                   g.m_OverworldBackground,
                                                   g.m_FirstTimeThrough,
                                                   g.m_LevelsBeaten,
                                                   g.m_ExtraLivesAwarded,
                                                   g.m_Lives,
                                                   g.m_HighScore};
        for (int r = 0; r < drill.intactRecords; ++r) {
          if (values[r] != written[r]) notes += " " + drill.what + ": record " + std::to_string(r) + " not as written;";
        }
        for (int flag : {1, 2, 3, 4, 5, 6, 9}) {
          if (values[flag] != 0 && values[flag] != 1) notes += " " + drill.what + ": a flag out of range;";
        }
        if (full || i % 4 == 0) {
          drills::Play(game, player, full ? 200 : 30, log);
          g_Game->SetState(states::Enter(states::kOverworld));
          drills::Play(game, player, full ? 200 : 30, log);
        }
        const std::string outside = WritesOutsideSaves(before, Snapshot(assets.root));
        if (!outside.empty()) notes += " " + drill.what + ": wrote" + outside + ";";
      }
      return notes;
    });
  }
  const std::vector<drills::ChildResult> results = drills::RunInChildren(work);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_TRUE(results[i].Ok()) << "cases from " << cases[i * chunk].what << ": " << results[i].Describe();
    EXPECT_EQ(results[i].output, "");
  }
}

}  // namespace
