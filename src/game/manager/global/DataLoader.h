// Reads the game's content from assets/data/*.json into DataManager: terrains, units,
// buildings, skill trees, leaders, the starting money, cards, card pools and the computer
// player's lists. A missing or malformed file or entry stops the load with a message naming the
// file and the entry; the list positions the rules rely on are checked.
#pragma once
#include <map>
#include <string>

namespace tx {

class DataManager;

class DataLoader {
 public:
  // Loads every file of the folder (default: <assets>/data). False with *error on a fault; the
  // data manager then holds nothing.
  static bool LoadAll(DataManager& data, std::string* error, const std::string& folder = "");
  // The same from file texts keyed by file name ("units.json" …); an absent key is an absent file.
  static bool LoadTexts(DataManager& data, const std::map<std::string, std::string>& files,
                        std::string* error);

  // The files in load order, and which of them a match cannot do without.
  static const char* const kFiles[];
  static bool IsRequired(const std::string& file);
};

}  // namespace tx
