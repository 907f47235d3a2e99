/*
 * Lets the player set up a match: map, players with a leader and a human/computer switch each, and
 * the influence needed to win. Enter builds the panel, lays it out, then calls OnEnable, which
 * resets GameManager and fills the controls. Choices are written to GameManager as they are made,
 * so starting the match is just loading its scene. A player's row, its leader selection and its
 * GameManager config share one index across three lists, which must grow and shrink together.
 * After a leader choice, an added row or a deleted row, RefreshAllDropdowns rebuilds the entries
 * of all rows.
 */
#include "client/screens/MatchConfigScreen.h"

#include <algorithm>
#include <charconv>

#include "client/SoundManager.h"
#include "client/screens/MainMenuScreen.h"
#include "client/screens/MainMenuStyle.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/manager/global/PlayerDataManager.h"
#include "game/manager/global/UserMaps.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Application.h"
#include "platform/Renderer.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/TextInput.h"
#include "ui/Theme.h"
#include "ui/Toggle.h"

namespace tx::client {

namespace ms = menu_style;

namespace {

// The layout below uses fixed coordinates inside this size; Update scales the whole panel to suit
// the window.
constexpr Vec2 kPanelSize{1180, 740};
constexpr float kRowWidth = 1060;
constexpr float kRowHeight = 64;
constexpr int kMaxPlayers = 4;
// LeaderOptionBar::DeleteButtonClick applies the same minimum through its own literal 3, and the
// tip there names the number too, so a change here has to be made in those places as well.
constexpr int kMinPlayers = 2;
// The refusal text in VictoryInfluenceTextChanged spells this number out, so the two have to
// change together.
constexpr int kMinVictoryInfluence = 100;

const char* ModeName(GameManager::GameMode mode) {
  switch (mode) {
    case GameManager::GameMode::快速游戏: return "快速游戏";
    case GameManager::GameMode::自定义游戏: return "自定义游戏";
    case GameManager::GameMode::热座游戏: return "热座游戏";
  }
  return "";
}

// Entries can be null; callers test each one, and an entry's position in this list is the leader
// index used throughout the panel.
const std::vector<const LeaderBaseDataSO*>& Leaders() {
  return DataManager::Instance()->leaderBaseDataSOs;
}

// The typed text as a whole number: spaces around it and a sign are allowed, and the full-width
// digits of a Chinese input method count as digits.
bool ParseWholeNumber(const std::string& typed, int& out) {
  // Works in two passes: full-width digits and signs are first turned into ASCII, then the trimmed
  // result is parsed. For example "＋１５０ " becomes "+150 ", then "150", and gives 150. `out` is
  // written only on success, so a refused text leaves the caller's value alone.
  std::string ascii;
  for (size_t i = 0; i < typed.size();) {
    // "０" .. "９" are EF BC 90 .. EF BC 99; "＋" EF BC 8B, "－" EF BC 8D.
    if (i + 2 < typed.size() && (unsigned char)typed[i] == 0xEF && (unsigned char)typed[i + 1] == 0xBC) {
      unsigned char c = (unsigned char)typed[i + 2];
      if (c >= 0x90 && c <= 0x99) {
        ascii += char('0' + (c - 0x90));
        i += 3;
        continue;
      }
      if (c == 0x8B || c == 0x8D) {
        ascii += c == 0x8B ? '+' : '-';
        i += 3;
        continue;
      }
    }
    // Any other byte is copied unchanged, including the rest of a multi-byte character; the parse
    // below then rejects it.
    ascii += typed[i++];
  }
  size_t b = ascii.find_first_not_of(" \t");
  size_t e = ascii.find_last_not_of(" \t");
  if (b == std::string::npos) return false;
  std::string s = ascii.substr(b, e - b + 1);
  // std::from_chars accepts a leading minus but not a plus, so one plus is removed by hand. A text
  // that was nothing but "+" is empty after this and is refused.
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty()) return false;
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Both tests are needed: the error code catches text without digits and values too large for an
  // int, such as "3000000000", while the end pointer catches trailing characters, as in "12a",
  // where parsing stops after 12 without an error.
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

}  // namespace

// ---- one player row ----

LeaderOptionBar::LeaderOptionBar(MatchConfigPanel* owner, ui::Widget* parent) : owner_(owner) {
  using namespace ui;
  root = parent->Add<Image>("images/ui/panel_dark");
  auto* plate = static_cast<Image*>(root);
  plate->sliceBorder = 24;
  plate->sliceScale = 0.5f;
  plate->color = {1, 1, 1, 0.85f};
  plate->sizeDelta = {kRowWidth, kRowHeight};

  auto* seal = root->Add<Image>();
  seal->raycastTarget = false;
  seal->color = theme::kLacquer;
  seal->SetRect(16, 12, 40, 40);
  view.playerIndexText = ms::AddText(seal, "", "0", 24);
  view.playerIndexText->Stretch();
  view.playerIndexText->align = platform::TextAlign::Center;
  view.playerIndexText->bold = true;

  view.face = root->Add<Image>();
  view.face->raycastTarget = false;
  view.face->preserveAspect = true;
  view.face->SetRect(70, 6, 52, 52);

  dropdown = root->Add<Dropdown>();
  dropdown->SetRect(134, 10, 440, 44);
  dropdown->fontSize = 22;
  dropdown->itemHeight = 46;
  dropdown->tooltip = "选择这位玩家的领袖";
  view.dropdown = dropdown;
  ms::AddClickSound(dropdown);

  aiToggle = root->Add<Toggle>("电脑玩家", true);
  aiToggle->SetRect(600, 12, 220, 40);
  if (aiToggle->GetLabel()) aiToggle->GetLabel()->fontSize = 22;
  // A locked switch answers the click with the cancel sound.
  aiToggle->onClick = [t = aiToggle](ui::PointerEventData&) {
    SoundPlayer::Play(t->isLocked ? AudioPathConst::SFX_Cancel_Select : AudioPathConst::SFX_Button_2);
  };

  deleteButton = ms::AddButton(root, "", "删除", {120, 44}, 22);
  // Anchored to the middle of the row's right edge, so the negative x below is a 16-unit gap
  // measured inward from that edge.
  deleteButton->anchorMin = deleteButton->anchorMax = deleteButton->pivot = {1, 0.5f};
  deleteButton->anchoredPosition = {-16, 0};
  deleteButton->tooltip = "移除这位玩家";
}

// Both handlers keep a raw pointer to this row. That holds while the panel's list grows, because
// the list stores unique_ptrs and the row object itself does not move.
void LeaderOptionBar::OnEnable() {
  deleteButton->AddListener([this] { DeleteButtonClick(); });
  aiToggle->onValueChanged = [this](bool on) { AIToggleValueChanged(on); };
}

// Runs once for a new row and again whenever a deletion in front of it shifts its number. The
// widget names contain the index, so they are rewritten along with it.
void LeaderOptionBar::Init(int index) {
  playerIndex = index;
  view.playerIndexText->text = std::to_string(index);
  const std::string base = "PlayerRow/" + std::to_string(index);
  root->name = base;
  dropdown->name = base + "/Dropdown";
  aiToggle->name = base + "/AIToggle";
  deleteButton->name = base + "/DeleteButton";
  view.face->name = base + "/Face";
}

void LeaderOptionBar::DeleteButtonClick() {
  // Tested before removing: with two rows left, a deletion would leave one, below the minimum, so
  // at least three are needed here.
  if (owner_->playerLeaderOptionBars.size() < 3) {
    owner_->tipText->Show("!!! 玩家数量不能小于2 !!!");
    return;
  }
  // The panel pointer is copied to a local because DeletePlayerClick destroys this row; reading
  // owner_ for the second call would then touch freed memory.
  MatchConfigPanel* owner = owner_;
  // The row goes away in here: nothing of it is touched afterwards.
  owner->DeletePlayerClick(playerIndex);
  owner->UpdatePlayerLayout();
}

// Besides being the switch's handler, this is called directly after SetIsOnWithoutNotify, so that
// the config and the caption follow a value set from code.
void LeaderOptionBar::AIToggleValueChanged(bool isOn) {
  Log::Info(std::string("AI切换:") + (isOn ? "True" : "False"));
  auto& configs = GameManager::Instance()->playerConfigs;
  if (playerIndex >= 0 && playerIndex < int(configs.size())) {
    // A config slot may be empty; it is filled with a default before the flag is written, since
    // dereferencing an empty one is undefined.
    if (!configs[playerIndex]) configs[playerIndex] = GameManager::PlayerConfig{};
    configs[playerIndex]->isAI = isOn;
  }
  if (aiToggle->GetLabel()) aiToggle->GetLabel()->text = isOn ? "电脑玩家" : "真人玩家";
}

// ---- the panel ----

MatchConfigPanel::MatchConfigPanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene)
    : loadScene_(std::move(loadScene)) {
  Build(root);
}

// The return routine is registered under this panel and uses its members after a wait, so it must
// not be resumed once the panel is gone.
MatchConfigPanel::~MatchConfigPanel() { Routines().StopAll(this); }

void MatchConfigPanel::Build(ui::Widget* root) {
  using namespace ui;
  // A wrapper around the panel: Update sets its scale to fit the window, while the pull animation
  // is given the inner panel, so the two work on different widgets.
  fit = root->Add<Widget>();
  fit->name = "MatchConfig/Fit";
  fit->raycastTarget = false;
  fit->anchorMin = fit->anchorMax = fit->pivot = {0.5f, 0.5f};
  fit->sizeDelta = kPanelSize;
  panel = ms::AddPanel(fit, "MatchConfig/Panel", kPanelSize);

  auto* title = ms::AddText(panel, "MatchConfig/Title", "<b>对局设置</b>", 40);
  title->color = theme::kGold;
  title->align = platform::TextAlign::Center;
  title->SetRect(0, 22, kPanelSize.x, 52);
  auto* rule = panel->Add<Image>();
  rule->raycastTarget = false;
  rule->color = theme::kGoldDim;
  rule->SetRect(60, 80, kPanelSize.x - 120, 2);

  gameModeText = ms::AddText(panel, "GameModeText", "", 24);
  gameModeText->color = theme::kParchment;
  gameModeText->SetRect(60, 96, 400, 40);

  auto* mapLabel = ms::AddText(panel, "MatchConfig/MapLabel", "地图", 26);
  mapLabel->SetRect(60, 146, 100, 46);
  mapDropdown = panel->Add<Dropdown>();
  mapDropdown->name = "MapDropdown";
  mapDropdown->SetRect(160, 146, 480, 46);
  mapDropdown->tooltip = "选择对局的地图";
  ms::AddClickSound(mapDropdown);

  auto* playersLabel = ms::AddText(panel, "MatchConfig/PlayersLabel", "玩家", 26);
  playersLabel->SetRect(60, 208, 100, 46);
  auto* hint = ms::AddText(panel, "MatchConfig/PlayersHint", "两到四位玩家，每位一名领袖", 20);
  hint->color = theme::kTextDim;
  hint->SetRect(160, 208, 500, 46);
  addPlayerButton = ms::AddButton(panel, "AddPlayerButton", "添加玩家", {180, 46}, 22, true);
  // x is 1180 - 60 - 180 = 940, which puts the button's right edge at 1120, flush with the rows
  // below (60 + 1060).
  addPlayerButton->SetRect(kPanelSize.x - 60 - 180, 208, 180, 46);

  playerDropdownParent = panel->Add<VerticalLayoutGroup>();
  playerDropdownParent->name = "MatchConfig/Rows";
  // Room for four rows, matching kMaxPlayers: 4 * (64 + 8) = 288 units, from y 264 to 552, just
  // above the victory line at 566. A fifth row would run into it.
  playerDropdownParent->SetRect(60, 264, kRowWidth, 4 * (kRowHeight + 8));
  playerDropdownParent->spacing = 8;

  auto* victoryLabel = ms::AddText(panel, "MatchConfig/VictoryLabel", "胜利所需影响力", 24);
  victoryLabel->SetRect(60, 566, 190, 46);
  playerVictoryInfluenceInput = panel->Add<TextInput>();
  playerVictoryInfluenceInput->name = "VictoryInfluenceInput";
  playerVictoryInfluenceInput->SetRect(254, 566, 160, 46);
  playerVictoryInfluenceInput->placeholder = "例如 150";
  playerVictoryInfluenceInput->characterLimit = 10;
  playerVictoryInfluenceInput->fontSize = 24;
  updateVictoryInfluenceButton = ms::AddButton(panel, "VictoryInfluenceButton", "确定", {110, 46}, 22, true);
  updateVictoryInfluenceButton->SetRect(428, 566, 110, 46);
  currentVictoryInfluence = ms::AddText(panel, "CurrentVictoryInfluence", "", 24);
  currentVictoryInfluence->color = theme::kParchment;
  currentVictoryInfluence->SetRect(560, 566, 560, 46);

  returnToMainMenuButton = ms::AddMenuButton(panel, "ReturnButton", "返回主菜单", {280, 68}, 28);
  returnToMainMenuButton->SetRect(60, kPanelSize.y - 68 - 36, 280, 68);
  startGameButton = ms::AddMenuButton(panel, "StartGameButton", "开始游戏", {320, 68}, 30);
  startGameButton->SetRect(kPanelSize.x - 60 - 320, kPanelSize.y - 68 - 36, 320, 68);

  tipText = std::make_unique<TextTip>(panel);
  // Over the title, where the eye goes first.
  tipText->canvasGroup->anchorMin = tipText->canvasGroup->anchorMax = {0.5f, 0};
  tipText->canvasGroup->anchoredPosition = {0, 48};

  panelPullAnimation = std::make_unique<PanelPullAnimation>(panel);
}

void MatchConfigPanel::OnEnable() {
  panelPullAnimation->PullUpAnimation();
  // The reset has to precede the Init steps: they store the map and the player configs in
  // GameManager and read the mode and victory influence from it. Rows append their configs, so
  // config n belongs to row n only if that list starts out empty.
  GameManager::Instance()->ResetGameManager();
  InitMapDropdown();
  InitPlayerDropdowns();
  InitVictoryInfluencePart();
  startGameButton->AddListener([this] { StartGame(); });
  returnToMainMenuButton->AddListener([this] {
    // The routine waits before it loads the menu, and the button can be clicked again meanwhile;
    // the flag keeps a second click from starting a second routine.
    if (returning) return;
    returning = true;
    Routines().Start(this, ReturnToMainMenuClick());
  });
  addPlayerButton->AddListener([this] { CreatePlayerClick(); });
  updateVictoryInfluenceButton->AddListener([this] { VictoryInfluenceTextChanged(); });
  playerVictoryInfluenceInput->onSubmit = [this](const std::string&) { VictoryInfluenceTextChanged(); };
}

void MatchConfigPanel::InitMapDropdown() {
  std::vector<ui::DropdownOption> options;
  // The player's own maps (from the map editor) carry a mark after their name.
  for (const MapData& m : DataManager::Instance()->mapDatas) {
    // A map without a name is listed by its id, so id 7 appears as "地图7". One entry is added per
    // map in list order, which lets OnMapSelected use the dropdown value directly as the map
    // index.
    std::string text = m.mapName.empty() ? "地图" + std::to_string(m.mapId) : m.mapName;
    if (m.isUserMap) text += " [自制]";
    options.push_back({text, ""});
  }
  mapDropdown->SetOptions(options);
  mapDropdown->onValueChanged = [this](int i) { OnMapSelected(i); };
  // The value is set silently and the handler then called by hand, so the first map is stored in
  // GameManager without the player touching the dropdown.
  mapDropdown->SetValueWithoutNotify(0);
  OnMapSelected(0);
}

void MatchConfigPanel::OnMapSelected(int index) {
  const auto& maps = DataManager::Instance()->mapDatas;
  // Also covers an empty map list, where the initial call with 0 finds nothing and leaves
  // GameManager's map as it is.
  if (index < 0 || index >= int(maps.size())) return;
  Log::Info("选择了地图: " + maps[index].mapName);
  GameManager::Instance()->mapData = maps[index];
  CheckMapRoom();
}

void MatchConfigPanel::CheckMapRoom() {
  // A map (the player's own, most likely) with fewer passable cells than players gives no one a
  // pioneer: say so before the match starts.
  const std::string tip = UserMaps::StartTip(GameManager::Instance()->mapData, int(playerLeaderOptionBars.size()),
                                             DataManager::Instance()->territoryDataSOs);
  if (!tip.empty()) tipText->Show(tip);
}

void MatchConfigPanel::InitPlayerDropdowns() {
  // The selections are cleared before the loop because each row created there appends its own.
  currentPlayerSelections.clear();
  while (playerLeaderOptionBars.size() < size_t(kMinPlayers)) CreateAndInitPlayerDropdown();
  GameManager::GameMode mode = GameManager::Instance()->gameMode;
  gameModeText->text = std::string("当前模式：") + ModeName(mode);
  LeaderOptionBar& first = *playerLeaderOptionBars[0];
  // CreateAndInitPlayerDropdown makes every new row a computer player, so the first row is
  // switched to human afterwards. In a custom game it was already locked on creation and stays
  // locked, now as human; in hot-seat mode the lock is added below, while the other rows stay free
  // to switch.
  first.aiToggle->SetIsOnWithoutNotify(false);
  first.AIToggleValueChanged(false);
  if (mode == GameManager::GameMode::热座游戏) {
    first.aiToggle->isLocked = true;
    first.aiToggle->tooltip = "玩家 0 总是由你操作";
  }
  UpdatePlayerLayout();
}

void MatchConfigPanel::InitVictoryInfluencePart() {
  currentVictoryInfluence->text =
      "当前胜利所需影响力为：" + std::to_string(GameManager::Instance()->victoryInfluence);
}

// Order matters here. The row and its config are appended first, then Init gives the row its
// index, because AIToggleValueChanged uses that index to write the config. The selection is
// appended before the dropdown is set up, which resets it by index.
void MatchConfigPanel::CreateAndInitPlayerDropdown() {
  auto bar = std::make_unique<LeaderOptionBar>(this, playerDropdownParent);
  bar->OnEnable();
  // Taken before the move, which leaves `bar` null; the reference stays good because the row stays
  // where it was allocated.
  LeaderOptionBar& row = *bar;
  playerLeaderOptionBars.push_back(std::move(bar));
  GameManager::Instance()->playerConfigs.push_back(GameManager::PlayerConfig{});
  const int index = int(playerLeaderOptionBars.size()) - 1;
  row.Init(index);
  // -1 stands for a random leader; zero and up are positions in Leaders().
  currentPlayerSelections.push_back(-1);
  InitSinglePlayerDropdown(row.dropdown, index);
  Log::Info("已创建并初始化玩家 " + std::to_string(index) + " 的下拉列表");
  // A new row is a computer player; in a custom game it stays one.
  row.aiToggle->SetIsOnWithoutNotify(true);
  row.AIToggleValueChanged(true);
  if (GameManager::Instance()->gameMode == GameManager::GameMode::自定义游戏) {
    row.aiToggle->isLocked = true;
    row.aiToggle->tooltip = "自定义游戏中，只有玩家 0 由你操作";
  }
  // All rows are rebuilt, which also gives the new one its locked and taken marks, its face and
  // its final handler.
  RefreshAllDropdowns();
}

void MatchConfigPanel::InitSinglePlayerDropdown(ui::Dropdown* dropdown, int index) {
  // Entry 0 is the random leader, so leader n sits at entry n + 1. A null leader still gets a
  // blank entry, otherwise those behind it would move up and be mistaken for one another.
  std::vector<ui::DropdownOption> options{{"随机领袖", randomSprite}};
  for (const LeaderBaseDataSO* l : Leaders()) options.push_back({l ? l->leaderName : "", l ? l->leader_Face : ""});
  dropdown->SetOptions(options);
  dropdown->onValueChanged = [this, index](int v) { OnLeaderSelected(index, v); };
  dropdown->SetValueWithoutNotify(0);
  if (index >= 0 && index < int(currentPlayerSelections.size())) currentPlayerSelections[index] = -1;
}

void MatchConfigPanel::ShowFace(LeaderOptionBar& bar) {
  const int i = bar.playerIndex;
  // The random picture serves for -1, for an index beyond the list and for a null leader.
  int sel = i < int(currentPlayerSelections.size()) ? currentPlayerSelections[i] : -1;
  const auto& leaders = Leaders();
  bar.view.face->picture = sel >= 0 && sel < int(leaders.size()) && leaders[sel] ? leaders[sel]->leader_Face : randomSprite;
}

void MatchConfigPanel::RefreshAllDropdowns() {
  // The flag is also tested in OnLeaderSelected, so a change notice raised while the options are
  // being replaced can neither alter a selection nor start another refresh.
  if (isUpdatingDropdowns) return;
  isUpdatingDropdowns = true;
  PlayerDataManager* pd = PlayerDataManager::Instance();
  const auto& leaders = Leaders();
  for (size_t r = 0; r < playerLeaderOptionBars.size(); ++r) {
    LeaderOptionBar& bar = *playerLeaderOptionBars[r];
    // The entry can be restored by number because a rebuild keeps the entries and their order and
    // changes only the marks after the names.
    const int remembered = bar.dropdown->Value();
    std::vector<ui::DropdownOption> options{{"随机领袖", randomSprite}};
    for (size_t j = 0; j < leaders.size(); ++j) {
      const LeaderBaseDataSO* l = leaders[j];
      std::string text = l ? l->leaderName : "";
      if (l && !pd->CheckUnlock(l->leaderID)) text += " [未解锁]";
      // The row itself is left out of the check, so its own choice carries no mark. If row 0 takes
      // leader 2, entry 3 is marked in the other rows but not in row 0.
      if (IsLeaderAlreadySelected(int(j), int(r))) text += " [已选择]";
      options.push_back({text, l ? l->leader_Face : ""});
    }
    bar.dropdown->SetOptions(options);
    bar.dropdown->SetValueWithoutNotify(remembered < int(options.size()) ? remembered : 0);
    const int index = int(r);
    // Bound anew on each refresh: after a deletion the remaining rows have moved, and a handler
    // holding the old index would change another player's selection.
    bar.dropdown->onValueChanged = [this, index](int v) { OnLeaderSelected(index, v); };
    ShowFace(bar);
  }
  isUpdatingDropdowns = false;
}

// Accepts or refuses a choice from a row's dropdown. Value 3 means leader index 2, and value 0
// gives -1, the random leader. An accepted choice is stored in both the config and the selection
// list before the refresh, since the marks and faces are worked out from that list.
void MatchConfigPanel::OnLeaderSelected(int index, int dropdownValue) {
  if (isUpdatingDropdowns) return;
  if (index < 0 || index >= int(playerLeaderOptionBars.size())) return;
  const auto& leaders = Leaders();
  const int leaderIndex = dropdownValue - 1;
  if (leaderIndex == currentPlayerSelections[index]) return;
  LeaderOptionBar& bar = *playerLeaderOptionBars[index];
  auto& config = GameManager::Instance()->playerConfigs[index];
  if (!config) config = GameManager::PlayerConfig{};
  if (dropdownValue == 0) {
    // A null leader in the config is how a random choice is recorded.
    config->leaderBaseDataSO = nullptr;
    currentPlayerSelections[index] = -1;
    Log::Info("玩家 " + std::to_string(index + 1) + " 选择随机领袖");
    RefreshAllDropdowns();
    return;
  }
  if (leaderIndex < 0 || leaderIndex >= int(leaders.size()) || !leaders[leaderIndex]) return;
  const LeaderBaseDataSO* leader = leaders[leaderIndex];
  // The entry to go back to if the choice is refused: the dropdown already shows the new one,
  // while the selection still holds the old. Leader 2 gives entry 3, and random (-1) gives entry
  // 0.
  const int previousEntry = currentPlayerSelections[index] + 1;
  // The marks in the list are plain text and do not stop an entry from being chosen, so locked and
  // taken leaders are turned away here.
  if (!PlayerDataManager::Instance()->CheckUnlock(leader->leaderID)) {
    tipText->Show("!!! 未解锁的领袖 [" + leader->leaderName + "] !!!");
    bar.dropdown->SetValueWithoutNotify(previousEntry);
    return;
  }
  // -1 excludes no row. The player's own current leader cannot match, because choosing it again
  // has already returned above.
  if (IsLeaderAlreadySelected(leaderIndex, -1)) {
    tipText->Show("!!! 领袖 [" + leader->leaderName + "] 已被选择 !!!");
    bar.dropdown->SetValueWithoutNotify(previousEntry);
    return;
  }
  config->leaderBaseDataSO = leader;
  currentPlayerSelections[index] = leaderIndex;
  Log::Info("玩家 " + std::to_string(index + 1) + " 选择了领袖: " + leader->leaderName);
  RefreshAllDropdowns();
}

// Callers pass indexes from zero up, so rows set to random (-1) do not match and several players
// can be random at once.
bool MatchConfigPanel::IsLeaderAlreadySelected(int leaderIndex, int excludingPlayerIndex) const {
  for (size_t i = 0; i < currentPlayerSelections.size(); ++i)
    if (int(i) != excludingPlayerIndex && currentPlayerSelections[i] == leaderIndex) return true;
  return false;
}

void MatchConfigPanel::CreatePlayerClick() {
  if (playerLeaderOptionBars.size() >= size_t(kMaxPlayers)) {
    tipText->Show("!!! 玩家数量已达上限 !!!");
    Log::Info("玩家数量已上限");
    return;
  }
  CreateAndInitPlayerDropdown();
  UpdatePlayerLayout();
  // One more player may be more than the chosen map has room for.
  CheckMapRoom();
}

void MatchConfigPanel::DeletePlayerClick(int index) {
  if (index < 0 || index >= int(playerLeaderOptionBars.size())) return;
  // The row is moved out of the list so that it lives until this function ends; its widgets are
  // still needed below, after the list entry has been erased.
  std::unique_ptr<LeaderOptionBar> bar = std::move(playerLeaderOptionBars[index]);
  playerLeaderOptionBars.erase(playerLeaderOptionBars.begin() + index);
  // The row may be deleting itself from its own button: its widgets go after this frame.
  bar->root->active = false;
  if (ui::Canvas* canvas = bar->root->GetCanvas()) canvas->DestroyLater(bar->root);
  else if (ui::Widget* parent = bar->root->Parent()) parent->RemoveChild(bar->root);
  // The config and the selection are erased at the same index as the row, which keeps the three
  // lists in step.
  auto& configs = GameManager::Instance()->playerConfigs;
  if (index < int(configs.size())) configs.erase(configs.begin() + index);
  if (index < int(currentPlayerSelections.size()))
    currentPlayerSelections.erase(currentPlayerSelections.begin() + index);
  // Rows behind the gap take new numbers: deleting row 1 of four turns rows 2 and 3 into 1 and 2.
  for (size_t i = index; i < playerLeaderOptionBars.size(); ++i) playerLeaderOptionBars[i]->Init(int(i));
  // Needed after the renumbering: it removes the taken mark of the deleted player's leader and
  // binds the dropdown handlers to the new indexes.
  RefreshAllDropdowns();
}

void MatchConfigPanel::UpdatePlayerLayout() {
  if (playerDropdownParent) playerDropdownParent->ArrangeChildren();
}

// Serves both the confirm button and submitting the input. A refused text leaves the earlier value
// in force: "99" and "-5" are whole numbers but fall below the minimum, while "100" is accepted.
void MatchConfigPanel::VictoryInfluenceTextChanged() {
  int value = 0;
  if (!ParseWholeNumber(playerVictoryInfluenceInput->Text(), value)) {
    tipText->Show("!!! 请输入有效的整数 !!!");
    return;
  }
  if (value < kMinVictoryInfluence) {
    tipText->Show("!!! 胜利所需影响力不能小于100 !!!");
    return;
  }
  GameManager::Instance()->victoryInfluence = value;
  tipText->HideImmediately();  // an earlier refusal no longer applies
  currentVictoryInfluence->text = "当前胜利所需影响力为：" + std::to_string(value);
}

void MatchConfigPanel::StartGame() {
  Log::Info("开始游戏！");
  // A missing callback counts as a failed load and shows the same tip.
  if (!loadScene_ || !loadScene_("MatchScene")) tipText->Show("!!! 对局界面无法打开 !!!");
}

Routine MatchConfigPanel::ReturnToMainMenuClick() {
  panelPullAnimation->PullUpBackAnimation();
  // Leaves the pull-back animation time to play before the screen changes. Leaving the screen or
  // destroying the panel during this wait stops the routine.
  co_await WaitForSeconds(0.7);
  if (loadScene_) loadScene_(MainMenuScreen::kName);
}

// ---- the screen ----

MatchConfigScreen::MatchConfigScreen() = default;
MatchConfigScreen::~MatchConfigScreen() = default;

void MatchConfigScreen::Enter(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  ui::Widget& root = canvas_.Root();
  // The backdrop, the dimming layer and the panel are added from back to front.
  backdrop_ = ms::AddBackdrop(&root, ms::BackgroundIndex());
  auto* dim = root.Add<ui::Image>();
  dim->name = "MatchConfig/Dim";
  dim->raycastTarget = false;
  dim->Stretch();
  dim->color = {0.05f, 0.03f, 0.02f, 0.45f};
  // The callback keeps a copy of the application pointer, not a reference to ctx, because it is
  // called long after this function has returned. With no application it reports failure.
  platform::Application* app = ctx.app;
  panel_ = std::make_unique<MatchConfigPanel>(
      &root, [app](const std::string& name) { return app && app->Screens().Load(name); });
  // The layout is done once before OnEnable, so the widgets have their places when the pull
  // animation starts.
  canvas_.Layout();
  panel_->OnEnable();
  if (SoundManager* sound = SoundManager::Existing()) sound->BGMUPdate();
}

void MatchConfigScreen::Exit() {
  // Keeps a return to the menu that is still waiting from loading a scene after this screen has
  // been left. The check allows for Enter not having run.
  if (panel_) Routines().StopAll(panel_.get());
}

void MatchConfigScreen::Update(platform::FrameContext& ctx) {
  // Size and scale are taken again each frame, so a resized window is followed. The panel's scale
  // is set before Frame runs, and panel_ must exist, so Enter has to come first.
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  Vec2 size = canvas_.Size();
  ms::CoverParent(backdrop_, size);
  // The extra 40 units ask for an area of 1220 by 780, a margin of 20 on each side of the panel.
  float k = ms::FitScale(size, {kPanelSize.x + 40, kPanelSize.y + 40});
  panel_->fit->scale = {k, k};
  canvas_.Frame(ctx);
}

void MatchConfigScreen::Draw(platform::FrameContext& ctx) { canvas_.Draw(ctx.renderer, ctx.text); }

// Reads through panel_ without a check, so it is valid only after Enter.
Json MatchConfigScreen::State() const {
  Json s;
  GameManager* gm = GameManager::Instance();
  s["gameMode"] = int(gm->gameMode);
  s["gameModeText"] = panel_->gameModeText->text;
  s["mapId"] = gm->mapData.mapId;
  s["mapName"] = gm->mapData.mapName;
  Json maps = Json::array();
  for (const auto& o : panel_->mapDropdown->Options()) maps.push_back(o.text);
  s["maps"] = maps;
  s["victoryInfluence"] = gm->victoryInfluence;
  s["currentVictoryInfluence"] = panel_->currentVictoryInfluence->text;
  s["victoryInfluenceInput"] = panel_->playerVictoryInfluenceInput->Text();
  Json rows = Json::array();
  for (size_t i = 0; i < panel_->playerLeaderOptionBars.size(); ++i) {
    const LeaderOptionBar& bar = *panel_->playerLeaderOptionBars[i];
    Json r;
    r["playerIndex"] = bar.playerIndex;
    // Reported beside the dropdown value, which is normally one higher: selection 2 goes with
    // value 3, and random is -1 with 0. Indexing by row relies on the two lists having equal
    // length.
    r["selection"] = panel_->currentPlayerSelections[i];
    r["dropdownValue"] = bar.dropdown->Value();
    Json options = Json::array();
    for (const auto& o : bar.dropdown->Options()) options.push_back(o.text);
    r["options"] = options;
    r["aiToggle"] = bar.aiToggle->IsOn();
    r["aiLocked"] = bar.aiToggle->isLocked;
    rows.push_back(r);
  }
  s["rows"] = rows;
  Json configs = Json::array();
  for (const auto& c : gm->playerConfigs) {
    if (!c) {
      // An empty config slot is reported as null, while a config with a random leader is an object
      // whose leaderID is null.
      configs.push_back(nullptr);
      continue;
    }
    configs.push_back({{"leaderID", c->leaderBaseDataSO ? Json(c->leaderBaseDataSO->leaderID) : Json(nullptr)},
                       {"isAI", c->isAI}});
  }
  s["playerConfigs"] = configs;
  s["tip"] = {{"visible", panel_->tipText->Visible()},
              {"text", panel_->tipText->Text()},
              {"opacity", panel_->tipText->Opacity()}};
  return s;
}

bool MatchConfigScreen::HandleAutomationRequest(const std::string& command,
                                                const std::vector<std::string>& args, Json& reply) {
  // Returning false for any other command leaves the reply untouched.
  if (command != "state") return false;
  reply["config"] = State();
  return true;
}

}  // namespace tx::client
