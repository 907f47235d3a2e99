// Hears every event of a match and writes each as a short line ("resources 0", "turn 1 ai",
// "banner 玩家：0 行动", "city bars" …), so that a test can check what the screens were told and
// in which order.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "game/match/MatchEvents.h"

namespace tx::testing {

// Turns the match events it subscribes to into text lines, appended in the order they are raised.
// Construction registers the listeners under this object's address and destruction removes them by
// that same key, so the MatchEvents must outlive the recorder. Tests then read the log whole, or
// through the two queries, which leave it unchanged.
struct EventRecorder {
  std::vector<std::string> lines;

  explicit EventRecorder(MatchEvents& ev) : events(ev) {
    // The listeners outlive this constructor, so each one that needs the helper captures it by
    // value.
    auto S = [](int v) { return std::to_string(v); };
    ev.matchSetUp.AddListener(this, "r", [this](const MatchSetUp&) { lines.push_back("set up"); });
    ev.turnBegan.AddListener(this, "r", [this, S](const TurnBegan& e) {
      lines.push_back("turn " + S(e.playerID) + (e.isAI ? " ai" : " person"));
    });
    ev.turnAnnounced.AddListener(this, "r", [this](const TurnAnnounced& e) { lines.push_back("banner " + e.text); });
    ev.turnAnnouncementEnded.AddListener(this, "r", [this, S](const TurnAnnouncementEnded& e) {
      lines.push_back("banner down " + S(e.playerID));
    });
    ev.turnEnded.AddListener(this, "r", [this, S](const TurnEnded& e) { lines.push_back("turn ended " + S(e.playerID)); });
    ev.roundChanged.AddListener(this, "r", [this, S](const RoundChanged& e) { lines.push_back("round " + S(e.round)); });
    ev.playerDefeated.AddListener(this, "r", [this, S](const PlayerDefeated& e) { lines.push_back("defeated " + S(e.playerID)); });
    ev.matchEnded.AddListener(this, "r", [this](const MatchEnded& e) { lines.push_back("match ended " + e.reason); });
    ev.playerResourcesChanged.AddListener(this, "r", [this, S](const PlayerResourcesChanged& e) {
      lines.push_back("resources " + S(e.playerID));
    });
    ev.playerInfoChanged.AddListener(this, "r", [this, S](const PlayerInfoChanged& e) { lines.push_back("info " + S(e.playerID)); });
    ev.stageChanged.AddListener(this, "r", [this, S](const StageChanged& e) { lines.push_back("stage " + S(e.playerID)); });
    ev.effectApplied.AddListener(this, "r", [this, S](const EffectApplied& e) { lines.push_back("effect on " + S(e.playerID)); });
    ev.effectExpired.AddListener(this, "r", [this](const EffectExpired& e) { lines.push_back("effect off " + e.effectName); });
    ev.cityChanged.AddListener(this, "r", [this](const CityChanged& e) {
      // Indexed by the event's enum value, so these words must keep the enum's order: value 1
      // writes "city bars". A new enum value needs its word here too.
      const char* what[] = {"resources", "bars", "look", "border"};
      lines.push_back(std::string("city ") + what[int(e.what)]);
    });
    ev.cardCostWarning.AddListener(this, "r", [this](const CardCostWarning& e) { lines.push_back("warning " + e.text); });
  }
  ~EventRecorder() { events.RemoveAllOf(this); }
  // A copy would have no listeners of its own, since the registered ones hold the original's
  // address.
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  // Matches whole lines: "turn 1" does not count "turn 1 ai".
  int Count(const std::string& line) const { return int(std::count(lines.begin(), lines.end(), line)); }
  // The lines that start with the prefix, in order.
  std::vector<std::string> Starting(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start of the line. The prefix "turn " therefore
    // picks up "turn 1 ai" and "turn ended 1" alike, and an empty prefix returns every line.
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

 private:
  MatchEvents& events;
};

}  // namespace tx::testing
