/*
 * Shows the leader store and sells leaders for coins. StoreScreen owns the canvas and creates a
 * StorePanel on entry; the panel builds its widgets first and fills its carousel later, in
 * OnEnable, from DataManager's leader list. An arrow click changes currentCenterIndex, and the
 * layout, the glow, the name plate and the unlock button all follow from that index. Coins and
 * unlocked leaders live in PlayerDataManager, so the texts and the lock overlay are read from it
 * again after a purchase. Running tweens and routines hold pointers to the carousel and the panel,
 * whose destructors stop them.
 */
#include "client/screens/StoreScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "client/SoundManager.h"
#include "client/screens/MainMenuScreen.h"
#include "client/screens/MainMenuStyle.h"
#include "core/log.h"
#include "core/runtime.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/PlayerDataManager.h"
#include "game/so/Enums.h"
#include "game/tool/AudioPathConst.h"
#include "game/tool/ISoundPlayer.h"
#include "platform/Application.h"
#include "platform/Renderer.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Theme.h"

namespace tx::client {

namespace ms = menu_style;

namespace {
// The portrait is 24 units smaller than the card both ways, which leaves a 12-unit border inside
// the frame that stretches over the whole card.
constexpr Vec2 kItemSize{280, 344};
constexpr Vec2 kPortraitSize{256, 320};
// Shared by the carousel and both arrow buttons, which keeps the arrows level with the cards.
constexpr float kCarouselY = 360;
}  // namespace

// ---- one leader on the carousel ----

LeaderStoreItemView::LeaderStoreItemView(LeaderStoreItem* owner, ui::Widget* root) : item(owner) {
  using namespace ui;
  // The children are added back to front: glow, portrait, lock overlay, frame. At 340 by 404 the
  // glow is 60 units larger than the card both ways, so 30 units stick out on each side.
  selectEffect = root->Add<Image>("images/menu/select_glow");
  selectEffect->raycastTarget = false;
  selectEffect->anchorMin = selectEffect->anchorMax = selectEffect->pivot = {0.5f, 0.5f};
  selectEffect->sizeDelta = {340, 404};
  selectEffect->active = false;
  iconImage = root->Add<Image>();
  iconImage->raycastTarget = false;
  iconImage->anchorMin = iconImage->anchorMax = iconImage->pivot = {0.5f, 0.5f};
  iconImage->sizeDelta = kPortraitSize;
  lockEffect = root->Add<Widget>();
  lockEffect->raycastTarget = false;
  lockEffect->anchorMin = lockEffect->anchorMax = lockEffect->pivot = {0.5f, 0.5f};
  lockEffect->sizeDelta = kPortraitSize;
  auto* veil = lockEffect->Add<Image>();
  veil->raycastTarget = false;
  veil->Stretch();
  veil->color = {0.05f, 0.03f, 0.02f, 0.55f};
  auto* lock = lockEffect->Add<Image>("images/menu/lock");
  lock->raycastTarget = false;
  lock->anchorMin = lock->anchorMax = lock->pivot = {0.5f, 0.5f};
  lock->sizeDelta = {96, 96};
  auto* frame = root->Add<Image>("images/menu/portrait_frame");
  frame->raycastTarget = false;
  frame->Stretch();
  selectPulse = std::make_unique<SpriteScaleAnim>(selectEffect);
  selectPulse->scaleTo = 1.06f;
  selectPulse->duration = 0.6f;
  selectPulse->easeType = Ease::InOutSine;
}

void LeaderStoreItemView::InitView(const LeaderBaseDataSO& data) {
  iconImage->picture = data.leader_Art;
  iconImage->missingColor = {0.3f, 0.25f, 0.2f, 1};
}

// Derives the glow and the lock overlay from the carousel's centre and the player's data, keeping
// no state of its own. It has to be called again after either of them changes.
void LeaderStoreItemView::UpdateView() {
  LeaderStoreItem* centre = item->handle->GetCurrentCenterItem();
  const bool selected = centre && centre->leaderID == item->leaderID;
  // The pulse is switched only when the selection really changes, so repeated updates do not
  // restart it on the card that is already selected.
  if (selected != selectEffect->active) {
    selectEffect->active = selected;
    if (selected) selectPulse->OnEnable();
    else selectPulse->OnDisable();
  }
  lockEffect->active = !PlayerDataManager::Instance()->CheckUnlock(item->leaderID);
}

// The view adds its widgets to root, so root has to exist before the view is constructed. The view
// gets a pointer to an item still under construction and merely stores it.
LeaderStoreItem::LeaderStoreItem(ScrollRoundHandle* h, ui::Widget* parent)
    : root(parent->Add<ui::Widget>()), handle(h), view(this, root) {
  root->raycastTarget = false;
  root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
  root->sizeDelta = kItemSize;
}

void LeaderStoreItem::Init(const LeaderBaseDataSO& data) {
  leaderID = data.leaderID;
  root->name = "StoreItem/" + std::to_string(leaderID);
  view.InitView(data);
}

// ---- the carousel ----

ScrollRoundHandle::ScrollRoundHandle(ui::Widget* parent) : leaderStoreItemParent(parent) {}

ScrollRoundHandle::~ScrollRoundHandle() { CleanupActiveTweens(); }

// sideScale has to be computed before Init, because Init lays the cards out with it. Init appends
// to the list without clearing it, so a second call would add each leader again.
void ScrollRoundHandle::OnEnable() {
  sideScale = centerScale * scaleFactor;
  Init();
}

void ScrollRoundHandle::Init() {
  for (const LeaderBaseDataSO* l : DataManager::Instance()->leaderBaseDataSOs) CreateLeaderStoreItem(l);
  ArrangeScrollRoundObjects();
  // Runs after the cards exist and are arranged, so the listener can already ask for the centre
  // item.
  if (onInitialised) onInitialised();
}

void ScrollRoundHandle::CreateLeaderStoreItem(const LeaderBaseDataSO* data) {
  if (!data) return;
  auto item = std::make_unique<LeaderStoreItem>(this, leaderStoreItemParent);
  item->Init(*data);
  scrollRoundObjects.push_back(std::move(item));
}

// Turns an index difference into the shortest signed way round the circle. With 5 items, a raw
// offset of 4 becomes -1 and -4 becomes 1; with 4 items, 2 stays 2, so the card opposite the
// centre counts as being on the right. Zero items give 0 and avoid a division by zero.
int ScrollRoundHandle::NormalizeCircularOffsetOptimized(int rawOffset, int totalCount) {
  if (totalCount <= 0) return 0;
  // In C++ the remainder of a negative number is negative or zero, so the count is added and the
  // remainder taken again: for -1 and 5 items, -1 + 5 = 4.
  int r = ((rawOffset % totalCount) + totalCount) % totalCount;
  return r > totalCount / 2 ? r - totalCount : r;
}

// The first neighbour stands centerSpacing away and each further one adds sideSpacing: offset -3
// gives -(centerSpacing + 2 * sideSpacing).
float ScrollRoundHandle::CalculateTargetPosition(int offset) const {
  if (offset == 0) return 0;
  float sign = offset > 0 ? 1.0f : -1.0f;
  return sign * (centerSpacing + sideSpacing * float(std::abs(offset) - 1));
}

// Orders the cards by distance from the centre, farthest first, and moves each in turn to the end
// of the siblings. The centre card is moved last and so lies over its neighbours. The stable sort
// keeps cards at equal distance in list order.
void ScrollRoundHandle::SortDrawOrder() {
  const int n = int(scrollRoundObjects.size());
  std::vector<std::pair<int, ui::Widget*>> order;
  for (int i = 0; i < n; ++i)
    order.push_back({std::abs(NormalizeCircularOffsetOptimized(i - currentCenterIndex, n)),
                     scrollRoundObjects[i]->root});
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });
  for (auto& [d, w] : order) w->SetAsLastSibling();
}

// Places the cards at once, without animation. Running tweens are killed first, since they would
// go on writing positions and scales over the ones set here.
void ScrollRoundHandle::ArrangeScrollRoundObjects() {
  if (scrollRoundObjects.empty()) return;
  CleanupActiveTweens();
  const int n = int(scrollRoundObjects.size());
  for (int i = 0; i < n; ++i) {
    int offset = NormalizeCircularOffsetOptimized(i - currentCenterIndex, n);
    ui::Widget* w = scrollRoundObjects[i]->root;
    w->anchoredPosition = {CalculateTargetPosition(offset), 0};
    const Vec3& s = i == currentCenterIndex ? centerScale : sideScale;
    w->scale = {s.x, s.y};
  }
  SortDrawOrder();
  for (auto& item : scrollRoundObjects) item->view.UpdateView();
}

// Slides the cards to the places that currentCenterIndex now calls for, so the caller changes the
// index first. The direction is -1 after a step left and 1 after a step right, and serves to
// recognise cards that pass round the back.
void ScrollRoundHandle::ArrangeScrollRoundObjectsSmooth(int direction) {
  if (scrollRoundObjects.empty() || isAnimating) return;
  CleanupActiveTweens();
  isAnimating = true;
  animationSequence = Tweens().NewSequence();
  const int n = int(scrollRoundObjects.size());
  for (int i = 0; i < n; ++i) {
    LeaderStoreItem* item = scrollRoundObjects[i].get();
    ui::Widget* w = item->root;
    int offset = NormalizeCircularOffsetOptimized(i - currentCenterIndex, n);
    Vec2 target{CalculateTargetPosition(offset), 0};
    const Vec3& s = i == currentCenterIndex ? centerScale : sideScale;
    Vec2 targetScale{s.x, s.y};
    bool wrapped = (direction == -1 && offset < 0) || (direction == 1 && offset > 0);
    // With 5 items and a step left, the card at offset 2 gets raw offset 3, which normalises to
    // -2. The direction is -1, the offset is negative and 2 >= 5 / 2, so it jumps to the left end
    // while the others slide.
    if (wrapped && std::abs(offset) >= n / 2) {
      // Round the back of the circle: straight to the far side, without crossing the centre.
      w->anchoredPosition = target;
      w->scale = targetScale;
      continue;
    }
    // The tween's functions capture the raw widget pointer, hence the link to the widget's alive
    // token.
    auto slide = Tweens().To<Vec2>([w] { return w->anchoredPosition; },
                                   [w](const Vec2& v) { w->anchoredPosition = v; }, target, moveDuration);
    slide->SetEase(moveEase).SetLink(w->AliveToken());
    auto grow = Tweens().To<Vec2>([w] { return w->scale; }, [w](const Vec2& v) { w->scale = v; },
                                  targetScale, scaleDuration);
    grow->SetEase(scaleEase).SetLink(w->AliveToken());
    // Both tweens start at time 0 and run side by side, so the sequence lasts as long as the
    // longer of moveDuration and scaleDuration.
    animationSequence->Insert(0, slide);
    animationSequence->Insert(0, grow);
    // Only the slide is recorded per item; the scale tween is reached through the sequence.
    activeTweens[item] = slide;
  }
  animationSequence->SetTarget(this).OnComplete([this] {
    // Clearing the flag here is what lets the arrows work again after a slide.
    isAnimating = false;
    activeTweens.clear();
    animationSequence.reset();
  });
  animationSequence->Play();
  SortDrawOrder();
  // Runs as the slide starts, so the glow moves to the new centre card straight away.
  for (auto& item : scrollRoundObjects) item->view.UpdateView();
}

void ScrollRoundHandle::MoveLeft() {
  // The test has to come before the index changes: the smooth arrangement refuses to run during a
  // slide, and the index would then no longer match the cards on show.
  if (scrollRoundObjects.empty() || isAnimating) return;
  const int n = int(scrollRoundObjects.size());
  // Adding n keeps the value from going negative: from index 0 of 5 it is (0 - 1 + 5) % 5 = 4, the
  // last card.
  currentCenterIndex = (currentCenterIndex - 1 + n) % n;
  ArrangeScrollRoundObjectsSmooth(-1);
}

void ScrollRoundHandle::MoveRight() {
  if (scrollRoundObjects.empty() || isAnimating) return;
  const int n = int(scrollRoundObjects.size());
  currentCenterIndex = (currentCenterIndex + 1) % n;
  ArrangeScrollRoundObjectsSmooth(1);
}

// Gives null for an empty carousel, because index 0 is then already out of range. The item remains
// owned by the carousel.
LeaderStoreItem* ScrollRoundHandle::GetCurrentCenterItem() const {
  if (currentCenterIndex < 0 || currentCenterIndex >= int(scrollRoundObjects.size())) return nullptr;
  return scrollRoundObjects[currentCenterIndex].get();
}

// Kills the recorded slides and then the sequence. It leaves isAnimating as it is, so a caller
// that cuts a slide short has to reset the flag itself.
void ScrollRoundHandle::CleanupActiveTweens() {
  for (auto& [item, tween] : activeTweens)
    if (tween && tween->IsActive()) tween->Kill();
  activeTweens.clear();
  if (animationSequence) {
    // The member is emptied before the kill, so anything that runs during Kill already finds no
    // sequence here.
    SequencePtr seq = std::move(animationSequence);
    animationSequence.reset();
    if (seq->IsActive()) seq->Kill();
  }
}

void ScrollRoundHandle::ForceUpdateLayout() {
  CleanupActiveTweens();
  isAnimating = false;
  ArrangeScrollRoundObjects();
}

// ---- the store panel ----

StorePanel::StorePanel(ui::Widget* root, std::function<bool(const std::string&)> loadScene)
    : loadScene_(std::move(loadScene)) {
  Build(root);
}

// The return routine resumes inside this object, so it is stopped first. Resetting the carousel
// then kills its tweens while the panel's other members still exist.
StorePanel::~StorePanel() {
  Routines().StopAll(this);
  scrollRoundHandle.reset();
}

void StorePanel::Build(ui::Widget* root) {
  using namespace ui;
  // Two nested widgets keep two effects apart: the pull animation works on the outer panel, while
  // the screen sets the scale of the inner fit widget on each update.
  panel = root->Add<Widget>();
  panel->name = "Store/Panel";
  panel->raycastTarget = false;
  panel->Stretch();
  fit = panel->Add<Widget>();
  fit->name = "Store/Fit";
  fit->raycastTarget = false;
  fit->anchorMin = fit->anchorMax = fit->pivot = {0.5f, 0.5f};
  fit->sizeDelta = ms::kDesignSize;

  auto* banner = fit->Add<Image>("images/ui/panel_dark");
  banner->name = "Store/Banner";
  banner->raycastTarget = false;
  banner->sliceBorder = 24;
  banner->SetRect(440, 22, 400, 76);
  auto* title = ms::AddText(banner, "Store/Title", "<b>领袖商店</b>", 40);
  title->color = theme::kGold;
  title->align = platform::TextAlign::Center;
  title->Stretch();

  auto* purse = fit->Add<Image>("images/ui/panel_dark");
  purse->name = "Store/Purse";
  purse->raycastTarget = false;
  purse->sliceBorder = 24;
  purse->sliceScale = 0.6f;
  purse->SetRect(1000, 30, 250, 60);
  auto* coin = purse->Add<Image>("images/ui/资源图标精灵图集");
  coin->raycastTarget = false;
  coin->source = {128, 0, 64, 64};
  coin->SetRect(14, 10, 40, 40);
  coinCountText = ms::AddText(purse, "CoinCountText", "", 26);
  coinCountText->color = theme::kParchment;
  coinCountText->SetRect(62, 0, 180, 60);

  auto* carousel = fit->Add<Widget>();
  carousel->name = "Store/Carousel";
  carousel->raycastTarget = false;
  // The carousel is a zero-sized point on the horizontal middle, so a card's anchoredPosition is
  // directly its distance from the centre.
  carousel->anchorMin = carousel->anchorMax = carousel->pivot = {0.5f, 0};
  carousel->anchoredPosition = {0, kCarouselY};
  carousel->sizeDelta = {0, 0};
  scrollRoundHandle = std::make_unique<ScrollRoundHandle>(carousel);
  // The widgets that Refresh writes to are created further down. That works because the callback
  // fires from the carousel's OnEnable, which the panel calls only after Build.
  scrollRoundHandle->onInitialised = [this] { Refresh(); };

  leftButton = fit->Add<Button>();
  leftButton->name = "LeftButton";
  leftButton->picture = "images/menu/arrow_left";
  leftButton->outline = false;
  leftButton->sizeDelta = {84, 84};
  leftButton->anchorMin = leftButton->anchorMax = leftButton->pivot = {0.5f, 0};
  leftButton->anchoredPosition = {-220, kCarouselY};
  leftButton->tooltip = "上一位领袖";
  rightButton = fit->Add<Button>();
  rightButton->name = "RightButton";
  rightButton->picture = "images/menu/arrow_right";
  rightButton->outline = false;
  rightButton->sizeDelta = {84, 84};
  rightButton->anchorMin = rightButton->anchorMax = rightButton->pivot = {0.5f, 0};
  rightButton->anchoredPosition = {220, kCarouselY};
  rightButton->tooltip = "下一位领袖";

  auto* plate = fit->Add<Image>("images/ui/panel_dark");
  plate->name = "Store/NamePlate";
  plate->raycastTarget = false;
  plate->sliceBorder = 24;
  plate->sliceScale = 0.6f;
  plate->SetRect(390, 556, 500, 64);
  leaderNameText = ms::AddText(plate, "LeaderNameText", "", 34);
  leaderNameText->color = theme::kParchment;
  leaderNameText->align = platform::TextAlign::Center;
  leaderNameText->Stretch();
  leaderDescriptionText = ms::AddText(fit, "LeaderDescriptionText", "", 20);
  leaderDescriptionText->active = false;

  coinUnlockButton = ms::AddMenuButton(fit, "CoinUnlockButton", "", {340, 70}, 28);
  coinUnlockButton->SetRect(470, 640, 340, 70);
  returnToMainMenuButton = ms::AddMenuButton(fit, "ReturnButton", "返回主菜单", {280, 64}, 26);
  returnToMainMenuButton->SetRect(40, 700, 280, 64);

  tip = std::make_unique<TextTip>(fit);
  tip->canvasGroup->anchorMin = tip->canvasGroup->anchorMax = {0.5f, 0};
  tip->canvasGroup->anchoredPosition = {0, 60};
  tip->canvasGroup->sizeDelta = {660, 84};  // covers the title banner while it shows

  panelPullAnimation = std::make_unique<PanelPullAnimation>(panel);
}

// Needs a finished Build and is meant to run once per panel, as it adds listeners and fills the
// carousel. The carousel comes last, and its callback writes the first texts through Refresh.
void StorePanel::OnEnable() {
  panelPullAnimation->PullUpAnimation();
  returnToMainMenuButton->AddListener([this] {
    // The flag stays set, so further clicks during the closing animation do not start a second
    // routine and a second scene load.
    if (returning) return;
    returning = true;
    Routines().Start(this, ReturnToMainMenuClick());
  });
  leftButton->AddListener([this] { OnMoveButtonClick(-1); });
  rightButton->AddListener([this] { OnMoveButtonClick(1); });
  coinUnlockButton->AddListener([this] { CoinUnlock(); });
  scrollRoundHandle->OnEnable();
}

// A click during a slide still plays the sound, but the carousel ignores the move. Otherwise the
// index has already changed when Refresh runs, so name and price switch at the start of the slide.
void StorePanel::OnMoveButtonClick(int direction) {
  SoundPlayer::Play(AudioPathConst::SFX_Switch);
  if (direction == 1) scrollRoundHandle->MoveRight();
  else if (direction == -1) scrollRoundHandle->MoveLeft();
  Refresh();
}

// Null when the carousel is empty or no leader is found for the ID; callers have to check.
const LeaderBaseDataSO* StorePanel::CentreLeader() const {
  LeaderStoreItem* centre = scrollRoundHandle->GetCurrentCenterItem();
  return centre ? DataManager::Instance()->FindLeaderByID(centre->leaderID) : nullptr;
}

// Rewrites the texts and the button from the current data. Without a centre leader the coin count
// is still updated, but the name is blank and the button disabled.
void StorePanel::Refresh() {
  PlayerDataManager* pd = PlayerDataManager::Instance();
  coinCountText->text = "金币：" + std::to_string(pd->playerData.coinCount);
  const LeaderBaseDataSO* leader = CentreLeader();
  if (!leader) {
    leaderNameText->text = "";
    coinUnlockButton->interactable = false;
    coinUnlockButton->SetText("");
    return;
  }
  leaderNameText->text = leader->leaderName + " <size=23>(" + EnumName(leader->countryType) + ")</size>";
  if (pd->CheckUnlock(leader->leaderID)) {
    coinUnlockButton->interactable = false;
    coinUnlockButton->SetText("已解锁", 28);
  } else {
    coinUnlockButton->interactable = true;
    coinUnlockButton->SetText("金币解锁：" + std::to_string(leader->shopUnlockCost), 28);
  }
}

// Relies on Refresh having disabled the button for a leader already unlocked, since ownership is
// not tested here. A balance equal to the price is enough: with a cost of 500, 500 coins pass and
// 499 bring up the tip and change nothing.
void StorePanel::CoinUnlock() {
  const LeaderBaseDataSO* leader = CentreLeader();
  if (!leader) return;
  PlayerDataManager* pd = PlayerDataManager::Instance();
  if (pd->playerData.coinCount < leader->shopUnlockCost) {
    Log::Info("金币不足");
    tip->Show("!!! 金币不足 !!!");
    return;
  }
  pd->CoinChange(-leader->shopUnlockCost);
  pd->UnlockLeader(leader->leaderID);
  SoundPlayer::Play(AudioPathConst::SFX_Buy_Spend_Money);
  // Asked after both the payment and the unlock. A failed save does not undo the purchase; the
  // player is warned that it will be lost on quitting.
  if (pd->LastSaveFailed()) tip->Show("!!! 游戏数据无法保存，这次购买在退出后会丢失 !!!");
  Refresh();
  // Refresh does not touch the cards, so the lock overlay on the bought one is updated separately.
  if (LeaderStoreItem* centre = scrollRoundHandle->GetCurrentCenterItem()) centre->view.UpdateView();
}

void StorePanel::AdvertisementUnlock() {
  const LeaderBaseDataSO* leader = CentreLeader();
  if (!leader) return;
  PlayerDataManager::Instance()->UnlockLeader(leader->leaderID);
  Refresh();
  if (LeaderStoreItem* centre = scrollRoundHandle->GetCurrentCenterItem()) centre->view.UpdateView();
}

// Starts the pull-back, leaves it 0.7 seconds to play, then asks for the main menu. The load comes
// last, so the routine uses nothing of the panel after it.
Routine StorePanel::ReturnToMainMenuClick() {
  panelPullAnimation->PullUpBackAnimation();
  co_await WaitForSeconds(0.7);
  if (loadScene_) loadScene_(MainMenuScreen::kName);
}

// ---- the screen ----

StoreScreen::StoreScreen() = default;
StoreScreen::~StoreScreen() = default;

void StoreScreen::Enter(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  ui::Widget& root = canvas_.Root();
  // Backdrop, dimming layer and panel are added in this order, so the dimming lies over the
  // picture but behind the store's widgets.
  backdrop_ = ms::AddBackdrop(&root, ms::BackgroundIndex());
  auto* dim = root.Add<ui::Image>();
  dim->name = "Store/Dim";
  dim->raycastTarget = false;
  dim->Stretch();
  dim->color = {0.05f, 0.03f, 0.02f, 0.5f};
  platform::Application* app = ctx.app;
  // The lambda copies the application pointer instead of holding ctx, because it runs long after
  // Enter has returned. Without an application it returns false and no scene is loaded.
  panel_ = std::make_unique<StorePanel>(
      &root, [app](const std::string& name) { return app && app->Screens().Load(name); });
  // The layout is done before OnEnable, so the pull-up animation starts on widgets that already
  // have their places.
  canvas_.Layout();
  panel_->OnEnable();
  if (SoundManager* sound = SoundManager::Existing()) sound->BGMUPdate();
}

// Stops a pending return to the menu, so it cannot load a scene after this screen has been left.
// The panel itself stays alive.
void StoreScreen::Exit() {
  if (panel_) Routines().StopAll(panel_.get());
}

// Passes on the window size each time, so a resize reaches the canvas, the backdrop and the scale
// of the store's content. These are set before Frame, which then works with the current values.
void StoreScreen::Update(platform::FrameContext& ctx) {
  canvas_.uiScale = ctx.uiScale;
  canvas_.SetScreenSize(ctx.renderer.OutputWidth(), ctx.renderer.OutputHeight());
  Vec2 size = canvas_.Size();
  ms::CoverParent(backdrop_, size);
  float k = ms::FitScale(size);
  panel_->fit->scale = {k, k};
  canvas_.Frame(ctx);
}

void StoreScreen::Draw(platform::FrameContext& ctx) { canvas_.Draw(ctx.renderer, ctx.text); }

// Needs the panel that Enter creates. Position and scale are the live widget values, so during a
// slide they lie between start and target, while currentCenterIndex already names the new centre.
Json StoreScreen::State() const {
  Json s;
  const ScrollRoundHandle& h = *panel_->scrollRoundHandle;
  s["currentCenterIndex"] = h.currentCenterIndex;
  s["isAnimating"] = h.isAnimating;
  LeaderStoreItem* centre = h.GetCurrentCenterItem();
  s["centreLeaderID"] = centre ? Json(centre->leaderID) : Json(nullptr);
  Json items = Json::array();
  for (const auto& item : h.scrollRoundObjects)
    items.push_back({{"leaderID", item->leaderID},
                     {"x", item->root->anchoredPosition.x},
                     {"scale", item->root->scale.x},
                     {"selectShown", item->view.selectEffect->active},
                     {"lockShown", item->view.lockEffect->active}});
  s["items"] = items;
  s["leaderNameText"] = panel_->leaderNameText->text;
  s["coinCountText"] = panel_->coinCountText->text;
  s["unlockText"] = panel_->coinUnlockButton->GetLabel() ? panel_->coinUnlockButton->GetLabel()->text : "";
  s["unlockInteractable"] = panel_->coinUnlockButton->interactable;
  s["coinCount"] = PlayerDataManager::Instance()->playerData.coinCount;
  s["unlockLeaderID"] = PlayerDataManager::Instance()->playerData.unlockLeaderID;
  return s;
}

// Answers only "state" and ignores its arguments; for other commands it returns false and leaves
// the reply untouched.
bool StoreScreen::HandleAutomationRequest(const std::string& command,
                                          const std::vector<std::string>& args, Json& reply) {
  if (command != "state") return false;
  reply["store"] = State();
  return true;
}

}  // namespace tx::client
