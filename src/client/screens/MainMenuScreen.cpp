/*
 * Builds and runs the main menu and registers the screens reached from it. MainMenuPanel creates
 * the widgets and answers the clicks, changing screens and quitting through two callbacks.
 * MainMenuScreen owns the canvas and the panel, adds the shade, the map editor button, the fade
 * and any notices, and rescales them in each Update. The title is drawn after the canvas with a
 * font of its own, or by a label in the panel if that font can't be opened. SetUpFrontEnd prepares
 * the shared data before registering the screens.
 */
#include "client/screens/MainMenuScreen.h"

#include <algorithm>
#include <cmath>

#include "client/SoundManager.h"
#include "client/hud/MatchSceneFunctionPanel.h"
#include "client/panels/GameSettingPanel.h"
#include "client/screens/MainMenuStyle.h"
#include "client/screens/MapDrawScreen.h"
#include "client/screens/MatchConfigScreen.h"
#include "client/screens/StoreScreen.h"
#include "core/log.h"
#include "core/random.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/GameManager.h"
#include "game/manager/global/PlayerDataManager.h"
#include "game/manager/global/DataLoader.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Application.h"
#include "platform/Renderer.h"
#include "platform/TextRenderer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutGroup.h"
#include "ui/Theme.h"

namespace tx::client {

namespace ms = menu_style;

namespace {
// Sizes only the fallback label, at 132 * 0.8 = 105.6; the serif title takes its size from
// titleAnchor in Draw.
constexpr float kTitleSize = 132;
constexpr float kFadeSeconds = 0.45f;
const platform::FontFace kTitleFace{"/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2};
}  // namespace

// ---- the panel ----

MainMenuPanel::MainMenuPanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene,
                             std::function<void()> quit)
    : loadScene_(std::move(loadScene)), quit_(std::move(quit)) {
  // Entry i holds picture i, so the index from ms::BackgroundIndex can be used on this list
  // directly in OnEnable.
  for (int i = 0; i < ms::kBackgroundCount; ++i) MainBackgroundSprites.push_back(ms::BackgroundPicture(i));
  Build(root);
}

void MainMenuPanel::Build(ui::Widget* root) {
  using namespace ui;
  // Added first so that it lies under everything else; Enter relies on it being child 0 when it
  // places the shade at index 1. Picture 0 is a placeholder until OnEnable sets the picked one.
  MainBackground = ms::AddBackdrop(root, 0);

  column = root->Add<Widget>();
  column->name = "MainMenu/Column";
  column->raycastTarget = false;
  column->anchorMin = column->anchorMax = {0, 0.5f};
  // With the pivot at the middle of the left edge, the scaling in Update keeps the column's left
  // side and vertical centre in place.
  column->pivot = {0, 0.5f};
  column->sizeDelta = {520, 800};
  column->anchoredPosition = {70, 0};

  auto* stroke = column->Add<Image>("images/menu/title_stroke");
  stroke->name = "MainMenu/TitleStroke";
  stroke->raycastTarget = false;
  stroke->SetRect(-40, 40, 560, 162);
  titleAnchor = column->Add<Widget>();
  titleAnchor->name = "MainMenu/Title";
  titleAnchor->raycastTarget = false;
  titleAnchor->SetRect(40, 44, 360, 150);
  // Stays empty unless Enter fails to open the title font, so the title never appears twice.
  titleFallback = ms::AddText(titleAnchor, "", "", kTitleSize * 0.8f);
  titleFallback->Stretch();
  titleFallback->bold = true;
  titleFallback->color = ui::theme::kParchment;
  auto* subtitle = ms::AddText(column, "MainMenu/Subtitle", "问鼎中原 · 回合策略卡牌", 24);
  subtitle->color = ui::theme::kParchment;
  subtitle->SetRect(46, 206, 440, 36);

  MainButtonLayout = column->Add<VerticalLayoutGroup>();
  MainButtonLayout->name = "MainMenu/Buttons";
  // Tall enough for all six buttons: 4 * 72 + 2 * 60 + 5 * 14 = 478 of 500. It ends at 780, inside
  // the column's 800, so a further button needs both heights checked.
  MainButtonLayout->SetRect(0, 280, 400, 500);
  MainButtonLayout->spacing = 14;
  MainButtonLayout->childAlignment = {0.5f, 0};

  LocalGameButton = ms::AddMenuButton(MainButtonLayout, "LocalGameButton", "本地游戏", {360, 72}, 32);
  CustomGameButton = ms::AddMenuButton(MainButtonLayout, "CustomGameButton", "自定义游戏", {300, 60}, 26);
  HotSeatGameButton = ms::AddMenuButton(MainButtonLayout, "HotSeatGameButton", "热座游戏", {300, 60}, 26);
  ShopButton = ms::AddMenuButton(MainButtonLayout, "ShopButton", "领袖商店", {360, 72}, 32);
  SettingButton = ms::AddMenuButton(MainButtonLayout, "SettingButton", "游戏设置", {360, 72}, 32);
  ExitButton = ms::AddMenuButton(MainButtonLayout, "ExitButton", "退出游戏", {360, 72}, 32);
  CustomGameButton->tooltip = "你与电脑玩家对战";
  HotSeatGameButton->tooltip = "几位玩家在同一台电脑上轮流行动";
  ShopButton->tooltip = "用金币解锁更多领袖";
}

// Enter calls this once on a newly built panel. Apart from the local-game button, listeners are
// added without removing earlier ones, so a second call would bind those handlers again.
// MapEditorButton isn't bound here, since the screen creates it.
void MainMenuPanel::OnEnable() {
  CustomGameButton->active = false;
  HotSeatGameButton->active = false;
  // The local-game button makes its own pull-down sound instead of the click.
  LocalGameButton->RemoveAllListeners();
  LocalGameButton->AddListener([this] { LocalGameButtonClick(); });
  CustomGameButton->AddListener([this] { CustomGameButtonClick(); });
  HotSeatGameButton->AddListener([this] { HotSeatGameButtonClick(); });
  ShopButton->AddListener([this] { ShopButtonClick(); });
  SettingButton->AddListener([this] { SettingButtonClick(); });
  ExitButton->AddListener([this] { ExitButtonClick(); });
  ms::PickBackground();
  backgroundIndex = ms::BackgroundIndex();
  // If the list has no such entry, the placeholder picture from Build remains.
  if (backgroundIndex < int(MainBackgroundSprites.size()))
    MainBackground->picture = MainBackgroundSprites[backgroundIndex];
  if (SoundManager* sound = SoundManager::Existing()) sound->BGMUPdate();
}

// The custom-game button's active flag serves as the state for both choices, so the two always
// open and fold together; the automation replies report the same flag.
void MainMenuPanel::LocalGameButtonClick() {
  SoundPlayer::Play(AudioPathConst::SFX_PullDown);
  bool show = !CustomGameButton->active;
  CustomGameButton->active = show;
  HotSeatGameButton->active = show;
  // The column is laid out again on this frame's layout pass.
  if (MainButtonLayout) MainButtonLayout->ArrangeChildren();
}

void MainMenuPanel::CustomGameButtonClick() {
  // The mode is stored before the load, so it is already in place when the configuration screen
  // starts.
  GameManager::Instance()->gameMode = GameManager::GameMode::自定义游戏;
  // An empty callback is allowed, and the test is needed because calling an empty std::function
  // throws.
  if (loadScene_) loadScene_(MatchConfigScreen::kName);
}

void MainMenuPanel::HotSeatGameButtonClick() {
  // Leads to the same screen as the custom game; the stored mode is what differs.
  GameManager::Instance()->gameMode = GameManager::GameMode::热座游戏;
  if (loadScene_) loadScene_(MatchConfigScreen::kName);
}

void MainMenuPanel::ShopButtonClick() {
  if (loadScene_) loadScene_(StoreScreen::kName);
}

void MainMenuPanel::SettingButtonClick() { GameSettingPanel::OpenPanel(); }

void MainMenuPanel::MapEditorButtonClick() {
  if (loadScene_) loadScene_(MapDrawScreen::kName);
}

void MainMenuPanel::ExitButtonClick() {
  Log::Info("退出游戏");
  if (quit_) quit_();
}

// ---- the screen ----

MainMenuScreen::MainMenuScreen() = default;
// Defined here because the header only forward-declares TextRenderer, and destroying the
// unique_ptr to it needs the complete type.
MainMenuScreen::~MainMenuScreen() = default;

void MainMenuScreen::Enter(platform::FrameContext& ctx) {
  using namespace ui;
  canvas_.uiScale = ctx.uiScale;
  platform::Application* app = ctx.app;
  Widget& root = canvas_.Root();
  // The callbacks capture the application pointer by value, not the local context. Without an
  // application, loading reports false and quitting does nothing.
  panel_ = std::make_unique<MainMenuPanel>(
      &root, [app](const std::string& name) { return app && app->Screens().Load(name); },
      [app] {
        if (app) app->Quit();
      });
  // A dark wash behind the column keeps the buttons readable on any landscape.
  shade_ = root.Add<Image>("images/menu/side_shade");
  shade_->name = "MainMenu/Shade";
  shade_->raycastTarget = false;
  shade_->anchorMin = {0, 0};
  shade_->anchorMax = {0, 1};
  shade_->pivot = {0, 0};
  shade_->sizeDelta = {760, 0};
  // Puts the shade directly above the background, child 0, and below the column that Build added;
  // left at the end it would darken the buttons.
  shade_->SetSiblingIndex(1);

  // The map editor is a tool beside the game: its button stands apart, in the corner.
  panel_->MapEditorButton = ms::AddMenuButton(&root, "MapEditorButton", "地图编辑器", {250, 60}, 25);
  panel_->MapEditorButton->tooltip = "绘制自己的地图，保存后可在开局时选择";
  panel_->MapEditorButton->anchorMin = panel_->MapEditorButton->anchorMax = panel_->MapEditorButton->pivot = {1, 1};
  panel_->MapEditorButton->anchoredPosition = {-20, -52};
  panel_->MapEditorButton->AddListener([this] { panel_->MapEditorButtonClick(); });

  auto* hint = ms::AddText(&root, "MainMenu/Hint", "F11 全屏　F12 截图　Ctrl +/− 界面缩放", 18);
  hint->color = theme::kParchment;
  hint->align = platform::TextAlign::Right;
  hint->anchorMin = hint->anchorMax = hint->pivot = {1, 1};
  hint->anchoredPosition = {-20, -14};
  hint->sizeDelta = {520, 28};

  // Covers everything added so far and starts opaque. It ignores the pointer, so the buttons
  // already work during the fade. A notice panel is added later and therefore lies above it.
  fade_ = root.Add<Image>();
  fade_->name = "";
  fade_->raycastTarget = false;
  fade_->Stretch();
  fade_->color = {0, 0, 0, 1};
  fadeAlpha_ = 1;

  panel_->OnEnable();
  titleFont_ = std::make_unique<platform::TextRenderer>(ctx.renderer);
  // On failure the font is dropped and the label takes over. Draw uses the null pointer to tell
  // the two cases apart.
  if (!titleFont_->Open(kTitleFace)) {
    titleFont_.reset();
    panel_->titleFallback->text = "天下";
  }
  ShowNotices(PlayerDataManager::Instance()->TakeNotices());
}

void MainMenuScreen::Exit() {
  titleFont_.reset();
}

void MainMenuScreen::ShowNotices(const std::vector<std::string>& notices) {
  if (notices.empty()) return;
  using namespace ui;
  // Kept after the panel is dismissed so that the "state" request can still report the messages.
  shownNotices_ = notices;
  std::string text;
  for (const std::string& n : notices) text += (text.empty() ? "" : "\n") + n;
  // Each message may take two lines of the panel.
  const float bodyHeight = 64.0f * float(notices.size());
  // 58 covers the heading and 70 the button row, so two messages give 58 + 128 + 70 = 256.
  notice_ = ms::AddPanel(&canvas_.Root(), "NoticePanel", {660, 58 + bodyHeight + 70});
  notice_->anchorMin = notice_->anchorMax = notice_->pivot = {0.5f, 1};
  notice_->anchoredPosition = {120, -40};
  auto* heading = ms::AddText(notice_, "NoticePanel/Heading", "<b>游戏数据</b>", 24);
  heading->color = theme::kGold;
  heading->SetRect(28, 16, 400, 34);
  auto* body = ms::AddText(notice_, "NoticePanel/Text", text, 20);
  body->wrap = true;
  body->verticalAlign = VerticalAlign::Top;
  body->SetRect(28, 56, 604, bodyHeight);
  auto* ok = ms::AddButton(notice_, "NoticePanel/OkButton", "知道了", {130, 44}, 20, true);
  ok->anchorMin = ok->anchorMax = ok->pivot = {1, 1};
  ok->anchoredPosition = {-24, -18};
  ui::Widget* panel = notice_;
  // The button is a child of the panel, so destroying the panel at once would delete the button
  // during its own click. It is hidden now and destroyed later, and notice_ is cleared so that
  // Update stops using it.
  ok->AddListener([this, panel] {
    panel->active = false;
    canvas_.DestroyLater(panel);
    notice_ = nullptr;
  });
}

void MainMenuScreen::Update(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  // The size must be set before Size() is read, so that the scaling below follows a resize in the
  // same frame. Frame comes last and works with the new values.
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  Vec2 size = canvas_.Size();
  ms::CoverParent(panel_->MainBackground, size);
  // Shrinks but never enlarges. At 1280 by 720, min(1.16, 0.9) gives 0.9, which puts the column at
  // x 63 and makes the shade 684 wide; the shade's width stops at 560.
  float k = ms::FitScale(size, {1100, 800});
  panel_->column->scale = {k, k};
  panel_->column->anchoredPosition = {70 * k, 0};
  panel_->MapEditorButton->scale = {k, k};
  shade_->sizeDelta.x = std::max(560.0f, 760 * k);
  if (notice_) {
    notice_->scale = {k, k};
    // 330 is half the panel's width, so the limit keeps its right edge on the screen. At 500 by
    // 800 the scale is 0.4545, half the panel is 150 and the offset falls from 120 to 100.
    notice_->anchoredPosition = {std::min(120.0f, size.x / 2 - 330 * k), -40 * k};
  }
  // Time-based, so the fade lasts 0.45 seconds at any frame rate. At zero the image is switched
  // off.
  fadeAlpha_ = std::max(0.0f, fadeAlpha_ - ctx.deltaTime / kFadeSeconds);
  fade_->color.a = fadeAlpha_;
  fade_->active = fadeAlpha_ > 0;
  canvas_.Frame(ctx);
}

void MainMenuScreen::Draw(platform::FrameContext& ctx) {
  canvas_.Draw(ctx.renderer, ctx.text);
  if (!titleFont_) return;
  // The title in the serif face, over its brush stroke; the fade-in covers it too.
  platform::RectF r = panel_->titleAnchor->ScreenRect();
  // The anchor's rectangle already includes the column's scale, so the title shrinks with the
  // buttons. A height of 150 gives 132 pixels, and the size never drops below 8.
  int px = std::max(8, int(std::lround(r.h * 0.88f)));
  const std::string title = "天下";
  Vec2 size = titleFont_->MeasurePlain(title, px, false);
  Vec2 at{r.x + (r.w - size.x) / 2, r.y + (r.h - size.y) / 2};
  // The title is drawn over the finished canvas, so the black image can't hide it; its opacity
  // rises as the fade falls instead.
  float a = 1 - fadeAlpha_;
  float sh = std::max(2.0f, px * 0.035f);
  titleFont_->DrawPlain(title, {at.x + sh, at.y + sh}, px, {0.05f, 0.02f, 0.01f, 0.75f * a});
  titleFont_->DrawPlain(title, at, px, {0.96f, 0.86f, 0.58f, a});
}

// Reads panel_ without a test, so Enter must have run first, as it must for the "state" request.
void MainMenuScreen::DescribeForAutomation(Json& out) {
  out["mainMenu"] = {{"background", panel_->backgroundIndex},
                     {"localChoicesShown", panel_->CustomGameButton->active}};
}

bool MainMenuScreen::HandleAutomationRequest(const std::string& command,
                                             const std::vector<std::string>& args, Json& reply) {
  if (command != "state") return false;
  reply["background"] = panel_->backgroundIndex;
  reply["backgroundPicture"] = panel_->MainBackground->picture;
  reply["gameMode"] = int(GameManager::Instance()->gameMode);
  reply["localChoicesShown"] = panel_->CustomGameButton->active;
  reply["notices"] = shownNotices_;
  // Without a sound manager the reply has no "volumes" entry at all.
  if (SoundManager* sound = SoundManager::Existing())
    reply["volumes"] = {{"music", sound->BGMVolume()}, {"effects", sound->SFXVolume()},
                        {"bgm", sound->CurrentBGM()}};
  return true;
}

// ---- start-up ----

void SetUpFrontEnd(platform::Application& app) {
  DataManager* data = DataManager::Instance();
  std::string error;
  // A failed load is logged and set-up goes on, so the screens are registered in either case.
  if (data->leaderBaseDataSOs.empty() && !DataLoader::LoadAll(*data, &error))
    Log::Error("数据文件无法读取：" + error);
  // The player's data comes before the settings panel, which shows the stored volumes.
  PlayerDataManager::Instance()->Startup();
  platform::FrameContext ctx = app.MakeContext(0);
  app.Screens().AddPersistent(std::make_unique<GameSettingPanel>(), ctx);
  // The match's function panel opens the same settings.
  MatchSceneFunctionPanel::OpenSettingsPanel() = [] { GameSettingPanel::OpenPanel(); };
  // Each factory returns a new object, so a screen built this way starts from its initial fields.
  app.Screens().Register(MainMenuScreen::kName, [] { return std::make_unique<MainMenuScreen>(); });
  app.Screens().Register(MatchConfigScreen::kName, [] { return std::make_unique<MatchConfigScreen>(); });
  app.Screens().Register(StoreScreen::kName, [] { return std::make_unique<StoreScreen>(); });
}

}  // namespace tx::client
