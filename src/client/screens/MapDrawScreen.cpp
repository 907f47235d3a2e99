/*
 * Runs the map editor screen: it builds the bars, side panels, tip and unsaved-changes dialog,
 * turns clicks, keys and brush strokes into calls on editor_, and draws the board beneath them.
 * Enter wires editor_ to view_ and to the tip before the first RefreshPanels, and Exit unhooks
 * both. In Update the widgets go first, then layout and camera, then pointer and keys, and last
 * RefreshPanels, which copies the editor's state back into the widgets. Commands that would drop
 * unsaved work go through AskBeforeLosing, which either runs them or parks them behind the dialog.
 * The side panels live in their own canvas so that DrawPanels can keep them as pictures.
 */
#include "client/screens/MapDrawScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "client/CameraController.h"
#include "client/SoundManager.h"
#include "client/editor/EditorWidgets.h"
#include "core/log.h"
#include "game/manager/global/DataManager.h"
#include "game/manager/global/UserMaps.h"
#include "game/tool/AudioPathConst.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/RenderTarget.h"
#include "platform/Renderer.h"
#include "platform/Utf8.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/Theme.h"

namespace tx::client {

namespace {

constexpr RGBA kBackground{0.09f, 0.12f, 0.15f, 1};
constexpr RGBA kError{1.0f, 0.55f, 0.45f, 1};
// Layout units, not pixels: widgets are scaled by their canvas, while code that works in pixels,
// such as FitCamera, has to multiply these by uiScale_ itself.
constexpr float kTopBar = 56, kStatusBar = 40, kPanelWidth = 300, kMargin = 12;
constexpr float kTipSeconds = 3.0f;
const char* kHelp = "空格+拖动 / 中键拖动：平移　滚轮：缩放　左键：绘制　Esc：返回";

// Strips only spaces and tabs at both ends. A text of nothing else gives an empty string; the test
// on a covers b too, since both searches fail together.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// Pins a fixed-width panel to the left or right edge and stretches it between the two bars. With
// both vertical anchors apart, the negative sizeDelta.y is what is taken off the parent's height:
// 56 + 40 + 2 × 12 = 120, so a canvas 800 high gives a panel of 680. FitLayoutToScreen repeats
// this sum and must change with it.
ui::Widget* MakePanel(ui::Widget& root, const std::string& name, bool right) {
  auto* panel = root.Add<ui::Image>("images/ui/panel_dark");
  panel->name = name;
  panel->sliceBorder = 24;
  panel->sliceScale = 0.75f;
  panel->missingColor = ui::theme::kPanel;
  panel->anchorMin = {right ? 1.0f : 0.0f, 0};
  panel->anchorMax = {right ? 1.0f : 0.0f, 1};
  panel->pivot = {right ? 1.0f : 0.0f, 0};
  panel->anchoredPosition = {right ? -kMargin : kMargin, kTopBar + kMargin};
  panel->sizeDelta = {kPanelWidth, -(kTopBar + kStatusBar + 2 * kMargin)};
  panel->clipChildren = true;
  return panel;
}

}  // namespace

MapDrawScreen::MapDrawScreen() = default;
MapDrawScreen::~MapDrawScreen() = default;

void MapDrawScreen::Play(const char* sound) { SoundManager::Instance()->PlaySound(sound); }

void MapDrawScreen::Enter(platform::FrameContext& ctx) {
  app_ = ctx.app;
  uiScale_ = ctx.uiScale;
  canvas_.uiScale = ctx.uiScale;
  panels_.uiScale = ctx.uiScale;
  screenW_ = ctx.renderer.OutputWidth();
  screenH_ = ctx.renderer.OutputHeight();
  // The view asks the editor for each tile's picture through this callback, so both have to be
  // connected before the editor starts loading and showing maps.
  view_.background = kBackground;
  view_.pictureOf = [this](int tileID) { return editor_.PictureOf(tileID); };
  editor_.SetView(&view_);
  editor_.onNotice = [this](LogLevel level, const std::string& text) { ShowTip(text, level); };
  // The widgets must exist before RefreshPanels below, which writes to them without null checks. A
  // notice that comes before the tip is built is dropped by ShowTip.
  BuildInterface();
  CameraController* cam = CameraController::Instance();
  cam->camera.viewportWidth = screenW_;
  cam->camera.viewportHeight = screenH_;
  cam->camera.position = {0, 0};
  cam->camera.orthographicSize = 6;
  cam->minZoom = 1;
  cam->maxZoom = 12;
  editor_.Start();
  // A new version makes RefreshMapList rebuild the rows even if scroll, selection and row count
  // are unchanged.
  ++mapListVersion_;
  RefreshPanels();
  SoundManager::Instance()->BGMUPdate();
}

void MapDrawScreen::Exit() {
  // The view and the callback both point into this screen, so the editor lets go of them when the
  // screen is left.
  editor_.SetView(nullptr);
  editor_.onNotice = nullptr;
  // The maps saved here are offered at once in the match configuration.
  if (savedSomething_) DataManager::Instance()->LoadAllMaps();
}

// ---- the interface ----

PlateButton* MapDrawScreen::AddButton(ui::Widget& parent, const std::string& name,
                                      const std::string& caption, float x, float y, float w, float h,
                                      std::function<void()> action) {
  // The listener keeps a copy of the action and the screen's this pointer. The click sound plays
  // before the action, so a command with its own sound adds it after the click.
  auto* b = parent.Add<PlateButton>(caption, 18);
  b->name = name;
  b->SetRect(x, y, w, h);
  b->AddListener([this, action = std::move(action)] {
    Play(AudioPathConst::SFX_Button_0);
    action();
  });
  return b;
}

// Returns an empty string for a good value, otherwise the message to show. The number is parsed as
// long long so that values beyond int are still seen and refused: 3000000000 against a limit of
// INT_MAX is reported as too large instead of wrapping. value is written only on success and may
// be null when only the verdict is wanted.
std::string MapDrawScreen::CheckInt(const IntField& f, const std::string& raw, int* value) {
  const std::string text = Trim(raw);
  if (text.empty()) return "请输入" + f.what;
  // strtoll reports overflow only through errno and does not clear it on success, so an old ERANGE
  // would otherwise be taken for this number's.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // end must have reached the end of the text, which refuses "12a"; end still at the start means
  // no digit was read at all.
  if (*end != '\0' || end == text.c_str()) return f.what + "必须是整数：“" + text + "”不是整数";
  // Tested before the range so that a field with no negative values names that reason, rather than
  // quoting its minimum.
  if (f.min >= 0 && v < 0) return f.what + "不能为负数";
  if (errno == ERANGE || v > f.max) return f.what + "最大为 " + std::to_string(f.max);
  if (v < f.min) return f.what + "至少为 " + std::to_string(f.min);
  if (value) *value = int(v);
  return "";
}

// Makes a number field backed by get and set: the value lives with the caller, and the input holds
// only its text. Code that changes the value elsewhere must also update the text, as
// AfterMapChange does for "SaveAsIdInput".
MapDrawScreen::IntField& MapDrawScreen::AddIntField(ui::Widget& parent, const std::string& name,
                                                     float x, float y, float w, const std::string& what,
                                                     int min, int max, std::function<int()> get,
                                                     std::function<void(int)> set) {
  auto f = std::make_unique<IntField>();
  f->what = what;
  f->min = min;
  f->max = max;
  f->get = std::move(get);
  f->set = std::move(set);
  f->input = parent.Add<ui::TextInput>();
  f->input->name = name;
  f->input->SetRect(x, y, w, 36);
  f->input->fontSize = 19;
  // Eleven characters hold the ten digits of INT_MAX and a sign.
  f->input->characterLimit = 11;
  f->input->SetTextWithoutNotify(std::to_string(f->get()));
  f->input->tooltip = what;
  f->frame = parent.Add<OutlineFrame>();
  f->frame->name = name + "/Invalid";
  f->frame->SetRect(x - 2, y - 2, w + 4, 40);
  f->frame->active = false;
  // The callbacks keep this raw pointer. It stays good when fields_ grows, because the vector
  // holds unique_ptrs and the IntField itself does not move.
  IntField* field = f.get();
  // While typing the field only says whether the text is good; the value is taken when the
  // player confirms it (Enter, or leaving the field), so a bad value never half applies.
  f->input->onValueChanged = [this, field](const std::string& text) {
    // An empty text lights the frame but raises no tip, so clearing the field to type a new number
    // does not bring up a message.
    const std::string why = CheckInt(*field, text, nullptr);
    field->frame->active = !why.empty();
    if (!why.empty() && !Trim(text).empty()) ShowTip(why, LogLevel::Warning);
  };
  // Serves both Enter and leaving the field, and may run twice for one edit. That does no harm:
  // the first run leaves a valid number in the field, so the second sets the same value again and
  // shows no second tip.
  auto finish = [this, field](const std::string& text) {
    int v = 0;
    const std::string why = CheckInt(*field, text, &v);
    if (why.empty()) {
      field->set(v);
      // Writes the number back in its plain form, so " 007 " becomes "7".
      field->input->SetTextWithoutNotify(std::to_string(v));
    } else if (Trim(text) != std::to_string(field->get())) {
      // A bad value never stays in the field: it goes back to the value in use.
      ShowTip(why + "，仍为 " + std::to_string(field->get()), LogLevel::Warning);
      field->input->SetTextWithoutNotify(std::to_string(field->get()));
    }
    field->frame->active = false;
    RefreshPanels();
  };
  f->input->onSubmit = finish;
  f->input->onEndEdit = finish;
  fields_.push_back(std::move(f));
  return *fields_.back();
}

// Adds a title with a thin line below it and moves y on by 42: the line sits at 31 and is 1 high,
// which leaves 10 before the next row. The caller's y is changed in place.
ui::Widget* MapDrawScreen::Section(ui::Widget& content, float& y, const std::string& title) {
  auto* heading = content.Add<ui::Label>("<b>" + title + "</b>");
  heading->SetRect(18, y, kPanelWidth - 36, 30);
  heading->fontSize = 21;
  heading->color = ui::theme::kParchment;
  heading->wrap = false;
  heading->raycastTarget = false;
  auto* rule = content.Add<ui::Image>();
  rule->color = ui::theme::kGoldDim;
  rule->SetRect(18, y + 31, kPanelWidth - 36, 1);
  rule->raycastTarget = false;
  y += 42;
  return heading;
}

// Call this once the content is laid out, with its final y as the height. The Scroll record is
// held by pointer so that the panel's wheel handler can keep its address while scrolls_ grows. The
// bar is a child of the panel, not of the content, so it does not scroll away.
void MapDrawScreen::MakeScrollable(ui::Widget* panel, ui::Widget* content, float contentHeight) {
  auto s = std::make_unique<Scroll>();
  s->panel = panel;
  s->content = content;
  s->height = contentHeight;
  content->sizeDelta.y = contentHeight;
  // A thin bar on the panel's right edge shows where the view is when the panel scrolls.
  s->bar = panel->Add<ui::Image>();
  s->bar->color = ui::theme::kGoldDim;
  s->bar->raycastTarget = false;
  s->bar->active = false;
  Scroll* raw = s.get();
  panel->onScroll = [this, raw](ui::PointerEventData& e) {
    // A positive wheel step lowers the offset, 40 units a step. LayOutScroll then brings it back
    // into range, so no limit is needed here.
    raw->offset -= e.scroll * 40;
    LayOutScroll(*raw);
  };
  scrolls_.push_back(std::move(s));
}

// Clamps the offset and places content and bar. With a view of 680 and a content of 850 the offset
// runs to 850 - 680 + 12 = 182; the track is 656 and the bar about 517 long, so at the full offset
// it ends at 668, 12 short of the panel's bottom.
void MapDrawScreen::LayOutScroll(Scroll& s) {
  const float view = s.panel->Size().y;
  const float most = std::max(0.0f, s.height - view + 12);
  s.offset = std::clamp(s.offset, 0.0f, most);
  s.content->anchoredPosition.y = -s.offset;
  s.bar->active = most > 0 && view > 40;
  // Leaving here also guards the division by most below, which is 0 when everything fits.
  if (!s.bar->active) return;
  const float track = view - 24;
  const float length = std::max(24.0f, track * view / (s.height + 12));
  s.bar->SetRect(kPanelWidth - 9, 12 + (track - length) * (s.offset / most), 4, length);
}

namespace {

ui::Label* SmallLabel(ui::Widget& parent, const std::string& text, float x, float y, float w) {
  auto* l = parent.Add<ui::Label>(text);
  l->SetRect(x, y, w, 36);
  l->fontSize = 18;
  l->color = ui::theme::kText;
  l->verticalAlign = ui::VerticalAlign::Middle;
  l->wrap = false;
  l->raycastTarget = false;
  return l;
}

}  // namespace

ui::Widget* MapDrawScreen::BuildLeftPanel(ui::Widget& root) {
  ui::Widget* panel = MakePanel(root, "LeftPanel", false);
  auto* content = panel->Add<ui::Widget>();
  content->raycastTarget = false;
  // The height of 100 is only a start; MakeScrollable sets the real one from the final y.
  content->SetRect(0, 0, kPanelWidth, 100);
  float y = 14;

  Section(*content, y, "当前地图");
  SmallLabel(*content, "名称", 18, y, 50);
  nameInput_ = content->Add<ui::TextInput>();
  nameInput_->name = "MapNameInput";
  nameInput_->SetRect(70, y, kPanelWidth - 88, 36);
  nameInput_->fontSize = 19;
  nameInput_->characterLimit = 24;
  nameInput_->placeholder = "先创建或读取一张地图";
  nameInput_->tooltip = "地图的名称：开局选择地图时显示";
  // A refused name is replaced by the map's current one, so the field never goes on showing a name
  // the map does not have. It serves Enter and leaving the field alike, and does nothing with no
  // map open.
  auto rename = [this](const std::string& text) {
    if (!editor_.currentMap) return;
    if (!editor_.RenameCurrentMap(text)) nameInput_->SetTextWithoutNotify(editor_.currentMap->mapName);
    RefreshPanels();
  };
  nameInput_->onSubmit = rename;
  nameInput_->onEndEdit = rename;
  y += 46;
  saveButton_ = AddButton(*content, "SaveMapButton", "保存地图　Z", 18, y, kPanelWidth - 36, 42,
                          [this] { DoSave(); });
  saveButton_->tooltip = "把地图写入 Map{编号}.json";
  y += 52;
  SmallLabel(*content, "另存为编号", 18, y, 100);
  AddIntField(*content, "SaveAsIdInput", 118, y, 70, "另存为的编号", 0, INT_MAX,
              [this] { return saveAsId_; }, [this](int v) { saveAsId_ = v; });
  saveAsButton_ = AddButton(*content, "SaveAsButton", "另存为", 196, y - 3, kPanelWidth - 214, 42,
                            [this] { DoSaveAs(); });
  saveAsButton_->tooltip = "以新编号保存一份：原来的文件保留";
  y += 56;

  Section(*content, y, "笔刷　<size=75%><color=#C8B48C>B 开关 · 1/3/5 大小</color></size>");
  brushButton_ = AddButton(*content, "BrushToggle", "笔刷：关　B", 18, y, kPanelWidth - 36, 40,
                           [this] { DoToggleBrush(); });
  brushButton_->tooltip = "打开笔刷后，按住左键在地图上绘制";
  y += 48;
  for (const EditorTileKind& k : MapEditor::TileKinds()) {
    // The id is copied into the listener. Picture and label are laid over a button with an empty
    // caption and take no pointer events, so a press on them still reaches the button.
    auto* b = AddButton(*content, "Palette/" + std::to_string(k.tileID), "", 18, y,
                        kPanelWidth - 36, 48, [this, id = k.tileID] { SetBrushKind(id); });
    b->tooltip = k.description;
    auto* pic = b->Add<ui::Image>(k.picture);
    pic->raycastTarget = false;
    pic->preserveAspect = true;
    pic->SetRect(12, 3, 74, 42);
    auto* text = b->Add<ui::Label>("<b>" + std::string(k.name) + "</b>　<size=80%><color=#C8B48C>" +
                                   std::to_string(k.tileID) + " 号</color></size>");
    text->raycastTarget = false;
    text->SetRect(100, 0, kPanelWidth - 36 - 106, 48);
    text->verticalAlign = ui::VerticalAlign::Middle;
    text->fontSize = 20;
    text->wrap = false;
    text->shadow = true;
    text->color = ui::theme::kText;
    // Kept in the order of MapEditor::TileKinds(), because RefreshPanels matches buttons and kinds
    // by index alone.
    kindButtons_.push_back(b);
    y += 54;
  }
  SmallLabel(*content, "大小", 18, y, 50);
  // Three buttons and two gaps of 8 share the row after the label: (300 - 36 - 52 - 16) / 3 is
  // about 65.3, so the last one ends at 282, in line with the wider buttons above.
  const float sw = (kPanelWidth - 36 - 52 - 16) / 3;
  for (int i = 0; i < 3; ++i) {
    // Gives 1, 3 and 5. RefreshPanels uses the same 1 + 2 * i to find the chosen button.
    const int size = 1 + 2 * i;
    auto* b = AddButton(*content, "BrushSize/" + std::to_string(size),
                        std::to_string(size) + "×" + std::to_string(size),
                        70 + i * (sw + 8), y - 2, sw, 40, [this, size] { SetBrushSize(size); });
    b->tooltip = "笔刷一次绘制 " + std::to_string(size) + " × " + std::to_string(size) + " 格（键 " +
                 std::to_string(size) + "）";
    sizeButtons_.push_back(b);
  }
  y += 48;
  const float hw = (kPanelWidth - 36 - 8) / 2;
  undoButton_ = AddButton(*content, "UndoButton", "撤销　Ctrl+Z", 18, y, hw, 40, [this] { DoUndo(); });
  redoButton_ = AddButton(*content, "RedoButton", "重做　Ctrl+Y", 26 + hw, y, hw, 40, [this] { DoRedo(); });
  y += 52;

  Section(*content, y, "地图概况");
  summary_ = content->Add<ui::Label>();
  summary_->name = "MapSummary";
  summary_->SetRect(18, y, kPanelWidth - 36, 52);
  summary_->fontSize = 17;
  summary_->lineSpacing = 1.15f;
  summary_->color = ui::theme::kText;
  summary_->raycastTarget = false;
  y += 56;
  MakeScrollable(panel, content, y);
  return panel;
}

ui::Widget* MapDrawScreen::BuildRightPanel(ui::Widget& root) {
  ui::Widget* panel = MakePanel(root, "RightPanel", true);
  auto* content = panel->Add<ui::Widget>();
  content->raycastTarget = false;
  content->SetRect(0, 0, kPanelWidth, 100);
  float y = 14;

  Section(*content, y, "新建地图");
  SmallLabel(*content, "编号", 18, y, 50);
  AddIntField(*content, "CreateMapIdInput", 70, y, 90, "新地图的编号", 0, INT_MAX,
              [this] { return editor_.createMapID; }, [this](int v) { editor_.createMapID = v; });
  y += 46;
  SmallLabel(*content, "大小", 18, y, 50);
  // Sides from 1 up are taken here, though a map needs at least kMinMapSide; that limit is checked
  // when the map is created, in DoCreate and the editor.
  AddIntField(*content, "MapWidthInput", 70, y, 70, "地图宽度", 1, MapEditor::kMaxMapSide,
              [this] { return editor_.mapSize.x; }, [this](int v) { editor_.mapSize.x = v; });
  SmallLabel(*content, "×", 146, y, 20)->align = platform::TextAlign::Center;
  AddIntField(*content, "MapHeightInput", 172, y, 70, "地图高度", 1, MapEditor::kMaxMapSide,
              [this] { return editor_.mapSize.y; }, [this](int v) { editor_.mapSize.y = v; });
  y += 46;
  AddButton(*content, "CreateMapButton", "创建地图　C", 18, y, kPanelWidth - 36, 42, [this] { DoCreate(); })
      ->tooltip = "地图至少 5 × 5 格，创建后立即保存";
  y += 56;

  Section(*content, y, "打开地图");
  SmallLabel(*content, "编号", 18, y, 50);
  AddIntField(*content, "SelectMapIdInput", 70, y, 90, "要读取的编号", 0, INT_MAX,
              [this] { return editor_.selectMapID; }, [this](int v) { editor_.selectMapID = v; });
  AddButton(*content, "LoadMapButton", "读取　V", 168, y - 3, kPanelWidth - 186, 42, [this] { DoSelect(); })
      ->tooltip = "打开这个编号的地图";
  y += 50;
  AddButton(*content, "ReloadMapsButton", "重新读取文件夹　X", 18, y, kPanelWidth - 36, 42,
            [this] { DoReload(); })
      ->tooltip = editor_.folder;
  y += 50;
  mapList_ = content->Add<ui::Widget>();
  mapList_->name = "MapList";
  mapList_->raycastTarget = false;
  mapList_->SetRect(18, y, kPanelWidth - 36, mapListRows_ * 34.0f);
  // Remembered because FitLayoutToScreen works out from it how many rows fit below the fixed part
  // of the panel.
  mapListTop_ = y;
  // The list scrolls by whole rows, not by pixels: with 10 maps and 4 rows the first row shown
  // runs from 0 to 6. Only the number changes here; RefreshMapList sees it in its key and rebuilds
  // the rows.
  mapList_->onScroll = [this](ui::PointerEventData& e) {
    const int most = std::max(0, int(editor_.allMaps.size()) - mapListRows_);
    mapListScroll_ = std::clamp(mapListScroll_ - int(e.scroll), 0, most);
  };
  // Lies on the same spot as the list and is switched on by RefreshMapList only when there are no
  // maps.
  mapListEmpty_ = SmallLabel(*content, "文件夹里还没有地图", 18, y, kPanelWidth - 36);
  mapListEmpty_->color = ui::theme::kTextDim;
  y += mapListRows_ * 34.0f + 14;
  MakeScrollable(panel, content, y);
  return panel;
}

void MapDrawScreen::BuildDialog(ui::Widget& root) {
  dialog_ = root.Add<ui::Image>();
  auto* shade = static_cast<ui::Image*>(dialog_);
  shade->name = "UnsavedDialog";
  shade->color = {0, 0, 0, 0.55f};
  // The shade fills the canvas, so while it is active it lies over everything below and dims it.
  // The box is its child and appears and goes with it.
  shade->Stretch();
  shade->active = false;
  auto* box = dialog_->Add<ui::Image>("images/ui/panel");
  box->sliceBorder = 24;
  box->sliceScale = 0.75f;
  box->missingColor = ui::theme::kPanelLight;
  box->sizeDelta = {520, 230};
  auto* heading = box->Add<ui::Label>("<b>地图有未保存的修改</b>");
  heading->SetRect(30, 24, 460, 34);
  heading->fontSize = 24;
  heading->align = platform::TextAlign::Center;
  heading->color = {0.25f, 0.15f, 0.1f, 1};
  dialogText_ = box->Add<ui::Label>();
  dialogText_->name = "UnsavedDialog/Text";
  dialogText_->SetRect(36, 66, 448, 70);
  dialogText_->fontSize = 19;
  dialogText_->align = platform::TextAlign::Center;
  dialogText_->color = {0.3f, 0.2f, 0.14f, 1};
  const float bw = 140;
  AddButton(*box, "UnsavedDialog/Save", "保存", 30, 160, bw, 44, [this] {
    // The action is taken out first because CloseDialog clears pendingAction_. Closing before
    // running it also leaves the dialog free for the action to open again.
    auto then = std::move(pendingAction_);
    CloseDialog();
    // If saving fails the parked action is dropped, so the player stays on the unsaved map instead
    // of losing it.
    if (editor_.SaveCurrentMap()) {
      savedSomething_ = true;
      if (then) then();
    }
  });
  AddButton(*box, "UnsavedDialog/Discard", "不保存", 190, 160, bw, 44, [this] {
    auto then = std::move(pendingAction_);
    CloseDialog();
    if (then) then();
  });
  AddButton(*box, "UnsavedDialog/Cancel", "取消", 350, 160, bw, 44, [this] {
    quitAfterDialog_ = false;
    CloseDialog();
  });
}

void MapDrawScreen::BuildInterface() {
  using namespace ui;
  // Bars, hint, tip and dialog go into canvas_, the side panels into panels_. canvas_ is drawn
  // last, so what it holds covers the panels.
  Widget& root = canvas_.Root();
  auto* bar = root.Add<Image>();
  bar->name = "TitleBar";
  bar->color = {0.10f, 0.08f, 0.07f, 0.94f};
  bar->anchorMin = {0, 0};
  bar->anchorMax = {1, 0};
  bar->pivot = {0, 0};
  bar->sizeDelta = {0, kTopBar};
  auto* accent = bar->Add<Image>();
  accent->color = theme::kGold;
  accent->anchorMin = {0, 1};
  accent->anchorMax = {1, 1};
  accent->pivot = {0, 1};
  accent->sizeDelta = {0, 2};
  title_ = bar->Add<Label>();
  title_->name = "Title";
  title_->Stretch(20, 0, 180, 0);
  title_->verticalAlign = VerticalAlign::Middle;
  title_->wrap = false;
  title_->fontSize = 30;
  title_->color = theme::kParchment;
  title_->shadow = true;
  auto* back = bar->Add<PlateButton>("返回　Esc", 18);
  back->name = "BackButton";
  back->anchorMin = back->anchorMax = {1, 0.5f};
  back->pivot = {1, 0.5f};
  back->anchoredPosition = {-14, 0};
  back->sizeDelta = {140, 40};
  back->AddListener([this] {
    Play(AudioPathConst::SFX_Button_1);
    DoLeave();
  });
  panelsButton_ = bar->Add<PlateButton>("面板　Tab", 18);
  panelsButton_->name = "PanelsButton";
  panelsButton_->anchorMin = panelsButton_->anchorMax = {1, 0.5f};
  panelsButton_->pivot = {1, 0.5f};
  panelsButton_->anchoredPosition = {-164, 0};
  panelsButton_->sizeDelta = {140, 40};
  panelsButton_->tooltip = "显示或隐藏两侧的面板";
  panelsButton_->AddListener([this] {
    Play(AudioPathConst::SFX_Button_0);
    DoTogglePanels();
  });

  leftPanel_ = BuildLeftPanel(panels_.Root());
  rightPanel_ = BuildRightPanel(panels_.Root());

  auto* statusBar = root.Add<Image>();
  statusBar->name = "StatusBar";
  statusBar->color = {0.10f, 0.08f, 0.07f, 0.94f};
  statusBar->anchorMin = {0, 1};
  statusBar->anchorMax = {1, 1};
  statusBar->pivot = {0, 1};
  statusBar->sizeDelta = {0, kStatusBar};
  status_ = statusBar->Add<Label>();
  status_->name = "StatusLine";
  status_->Stretch(16, 0, 16, 0);
  status_->verticalAlign = VerticalAlign::Middle;
  status_->wrap = false;
  status_->fontSize = 18;
  status_->color = theme::kText;
  auto* help = statusBar->Add<Label>(kHelp);
  help_ = help;
  help->name = "Help";
  help->Stretch(16, 0, 16, 0);
  help->align = platform::TextAlign::Right;
  help->verticalAlign = VerticalAlign::Middle;
  help->wrap = false;
  help->fontSize = 16;
  help->color = theme::kTextDim;
  help->raycastTarget = false;

  emptyHint_ = root.Add<Label>(
      "<b>还没有打开地图</b>\n<size=80%>按 <color=#E8C87A>C</color> 新建一张地图，或在右侧输入编号后按 "
      "<color=#E8C87A>V</color> 读取</size>");
  emptyHint_->name = "EmptyHint";
  emptyHint_->anchorMin = emptyHint_->anchorMax = {0.5f, 0.5f};
  emptyHint_->sizeDelta = {620, 90};
  emptyHint_->align = platform::TextAlign::Center;
  emptyHint_->verticalAlign = VerticalAlign::Middle;
  emptyHint_->fontSize = 24;
  emptyHint_->lineSpacing = 1.2f;
  emptyHint_->color = theme::kTextDim;
  emptyHint_->shadow = true;
  emptyHint_->raycastTarget = false;

  tipPlate_ = root.Add<Image>("images/ui/tooltip");
  tipPlate_->name = "Tip";
  tipPlate_->sliceBorder = 16;
  tipPlate_->missingColor = theme::kPanel;
  tipPlate_->anchorMin = tipPlate_->anchorMax = {0.5f, 0};
  tipPlate_->pivot = {0.5f, 0};
  tipPlate_->anchoredPosition = {0, kTopBar + 14};
  tipPlate_->sizeDelta = {560, 48};
  tipPlate_->raycastTarget = false;
  tipPlate_->active = false;
  tip_ = tipPlate_->Add<Label>();
  tip_->name = "TipText";
  tip_->Stretch(16, 4, 16, 4);
  tip_->align = platform::TextAlign::Center;
  tip_->verticalAlign = VerticalAlign::Middle;
  tip_->fontSize = 18;
  tip_->raycastTarget = false;

  // Built last so that the dialog lies above the other children of the root; AskBeforeLosing moves
  // it to the front again each time it opens.
  BuildDialog(root);
}

// ---- what the keys and buttons do ----

void MapDrawScreen::ShowTip(const std::string& text, LogLevel level) {
  // A notice may arrive before BuildInterface has made the label.
  if (!tip_) return;
  tip_->text = text;
  tip_->color = level == LogLevel::Info ? ui::theme::kText : kError;
  // One to three lines: the plate grows with a long text (a file path).
  const float perLine = std::max(1.0f, (tipPlate_->sizeDelta.x - 32) / 18.0f);
  // Counts code points, not bytes, since a Chinese character takes three bytes in UTF-8. The
  // estimate is 18 units a character: a plate 560 wide holds 528 / 18, about 29.3, so 40
  // characters need 2 lines and a plate 72 high. An empty text still counts as one line.
  const int lines = std::clamp(int(std::ceil(float(platform::CodePointCount(text)) / perLine)), 1, 3);
  tipPlate_->sizeDelta.y = 24.0f + 24.0f * float(lines);
  // A new tip replaces the old one and starts the time again; Update counts it down and fades the
  // plate.
  tipTime_ = kTipSeconds;
  tipPlate_->active = true;
  tipPlate_->alpha = 1;
}

// Run after another map has become the current one. It only marks the camera for a refit, which
// Update does once the layout is settled, and drops a stroke begun on the old map.
void MapDrawScreen::AfterMapChange() {
  fitPending_ = true;
  stroking_ = false;
  ++mapListVersion_;
  if (editor_.currentMap) {
    nameInput_->SetTextWithoutNotify(editor_.currentMap->mapName);
    // The next free id is offered for saving a copy.
    int id = editor_.currentMap->mapId + 1;
    while (editor_.GetMap(id) && id < INT_MAX) ++id;
    // After map 3, with 4 and 5 taken, this is 6. The field's text is set by hand below, because
    // its getter is not read again until the player edits it.
    saveAsId_ = id;
    for (auto& f : fields_)
      if (f->input->name == "SaveAsIdInput") f->input->SetTextWithoutNotify(std::to_string(id));
  }
  RefreshPanels();
}

// Runs then at once if nothing is unsaved; otherwise it is parked and run by the dialog's save or
// discard button, possibly many frames later. The action must therefore capture only what still
// exists by then. Callers must not assume that it has run when this returns.
void MapDrawScreen::AskBeforeLosing(const std::string& what, std::function<void()> then) {
  if (!editor_.HasUnsavedChanges()) {
    then();
    return;
  }
  pendingAction_ = std::move(then);
  // Counts on there being a current map whenever the editor reports unsaved changes.
  dialogText_->text = "「" + editor_.currentMap->mapName + "」的修改还没有保存。" + what + "前要保存吗？";
  dialog_->active = true;
  dialog_->SetAsLastSibling();
  Play(AudioPathConst::SFX_Expand);
}

// Forgets the parked action, so closing alone means cancel. A button that wants to run the action
// has to move it out beforehand.
void MapDrawScreen::CloseDialog() {
  dialog_->active = false;
  pendingAction_ = nullptr;
}

// The pointer is null until BuildInterface has run; that counts as closed.
bool MapDrawScreen::DialogOpen() const { return dialog_ && dialog_->active; }

void MapDrawScreen::DoCreate() {
  // Only a map that would be made asks about the one on screen; a refused one just says why.
  const bool wouldMake = !editor_.GetMap(editor_.createMapID) &&
                         !(editor_.currentMap && editor_.currentMap->mapId == editor_.createMapID) &&
                         editor_.mapSize.x >= MapEditor::kMinMapSide &&
                         editor_.mapSize.y >= MapEditor::kMinMapSide;
  auto create = [this] {
    // The map is written as part of creating it, which is why savedSomething_ is set here and Exit
    // reloads the maps for the match configuration.
    if (editor_.CreateNewMap()) {
      Play(AudioPathConst::SFX_Building_Build);
      savedSomething_ = true;
      AfterMapChange();
    } else {
      Play(AudioPathConst::SFX_Cancel_Select);
    }
  };
  if (wouldMake)
    AskBeforeLosing("新建地图", create);
  else
    create();
}

// The Z key gets here with no map open too, although the button is disabled then, so the editor's
// result decides between the two sounds.
void MapDrawScreen::DoSave() {
  if (editor_.SaveCurrentMap()) {
    savedSomething_ = true;
    ++mapListVersion_;
    Play(AudioPathConst::SFX_Clock_Gear);
  } else {
    Play(AudioPathConst::SFX_Cancel_Select);
  }
  RefreshPanels();
}

void MapDrawScreen::DoSaveAs() {
  if (editor_.SaveCurrentMapAs(saveAsId_)) {
    savedSomething_ = true;
    Play(AudioPathConst::SFX_Clock_Gear);
    AfterMapChange();
    // AfterMapChange asked for a camera refit. The copy has the same tiles, so the refit is called
    // off and the player keeps the view being worked in.
    fitPending_ = false;
  } else {
    Play(AudioPathConst::SFX_Cancel_Select);
  }
  RefreshPanels();
}

void MapDrawScreen::DoReload() {
  // The folder may hold other maps now, so the list goes back to its top and gets a new version.
  editor_.LoadAllMaps();
  mapListScroll_ = 0;
  ++mapListVersion_;
  RefreshPanels();
}

void MapDrawScreen::DoSelect() {
  // The question is put only when the chosen id exists and is not the one already open. Any other
  // id goes straight to SelectMap, whose failure gives the refusal sound.
  const bool other = !editor_.currentMap || editor_.currentMap->mapId != editor_.selectMapID;
  auto open = [this] {
    if (editor_.SelectMap()) {
      Play(AudioPathConst::SFX_PullUp);
      AfterMapChange();
    } else {
      Play(AudioPathConst::SFX_Cancel_Select);
    }
  };
  if (other && editor_.GetMap(editor_.selectMapID))
    AskBeforeLosing("打开另一张地图", open);
  else
    open();
}

void MapDrawScreen::DoToggleBrush() {
  editor_.ToggleBrush();
  // Without this a button still held down would go on painting. A stroke starts only on a fresh
  // press, so clearing the flag is enough to stop it.
  stroking_ = false;
  Play(AudioPathConst::SFX_Switch);
  ShowTip(editor_.brushOpen ? "笔刷已打开：按住左键在地图上绘制" : "笔刷已关闭");
  RefreshPanels();
}

void MapDrawScreen::DoUndo() {
  // Ends painting first, or a brush still held would paint over the restored tiles in the next
  // frame.
  stroking_ = false;
  if (editor_.Undo()) Play(AudioPathConst::SFX_Cancel_Select);
  RefreshPanels();
}

void MapDrawScreen::DoRedo() {
  stroking_ = false;
  if (editor_.Redo()) Play(AudioPathConst::SFX_Select_1);
  RefreshPanels();
}

// Goes to backScreen if that is registered, and otherwise quits, so the editor can also run as the
// only screen.
void MapDrawScreen::DoLeave() {
  AskBeforeLosing("离开编辑器", [this] {
    if (app_ && app_->Screens().IsRegistered(backScreen))
      app_->Screens().Load(backScreen);
    else if (app_)
      app_->Quit();
  });
}

// Tells whether the program may close now. With unsaved changes the answer is no, and the dialog
// takes over: its buttons call Quit later. If a dialog is already open its question stands, and
// the action parked behind it is not replaced.
bool MapDrawScreen::AllowQuit() {
  if (!editor_.HasUnsavedChanges()) return true;
  if (!DialogOpen())
    AskBeforeLosing("退出游戏", [this] {
      if (app_) app_->Quit();
    });
  return false;
}

// Keeps the flag and both widgets in step; FitCamera and LayOutTip read the flag to know how much
// of the board is free.
void MapDrawScreen::SetPanelsShown(bool shown) {
  panelsShown_ = shown;
  leftPanel_->active = shown;
  rightPanel_->active = shown;
}

void MapDrawScreen::DoTogglePanels() {
  // The width left for the tip depends on the panels, so it is laid out after the switch. The
  // camera is left as it is.
  SetPanelsShown(!panelsShown_);
  LayOutTip();
  Play(AudioPathConst::SFX_Switch);
  RefreshPanels();
}

void MapDrawScreen::FitLayoutToScreen() {
  const Vec2 size = canvas_.Size();
  // Works only when the canvas size changes, so a choice made with Tab lasts until the window is
  // resized.
  if (size == laidOutFor_) return;
  laidOutFor_ = size;
  // Both panels and a useful part of the board side by side, or the board alone until the
  // player opens the panels.
  SetPanelsShown(size.x >= 2 * (kPanelWidth + 2 * kMargin) + 240);
  // The key help shares the status bar only where there is room for both.
  help_->active = size.x >= 1180;
  // The list of maps takes what height the right panel has (at least four rows).
  const float view = size.y - (kTopBar + kStatusBar + 2 * kMargin);
  // Example: a canvas 800 high leaves a view of 680; the list starts at 346, so (680 - 346 - 14) /
  // 34 gives 9 rows and nothing needs to scroll. At 600 high the view is 480, only 3 rows would
  // fit, the minimum of 4 applies and the panel scrolls.
  mapListRows_ = std::max(4, int((view - mapListTop_ - 14) / 34));
  // The scroll height was taken while building, with the earlier row count, so it is worked out
  // again from the new one.
  for (auto& sc : scrolls_)
    if (sc->panel == rightPanel_) sc->height = mapListTop_ + mapListRows_ * 34.0f + 14;
  LayOutTip();
  fitPending_ = true;
}

void MapDrawScreen::LayOutTip() {
  // The tip stays over the board, between the panels when they are shown.
  const float free = canvas_.Size().x - (panelsShown_ ? 2 * (kPanelWidth + 2 * kMargin) : 0) - 24;
  // With the panels shown, a canvas 1000 wide leaves 1000 - 648 - 24 = 328 for the tip. Below 320
  // it stops shrinking and may overlap the panels. ShowTip uses this width to guess the number of
  // lines.
  tipPlate_->sizeDelta.x = std::clamp(free, 320.0f, 560.0f);
  tip_->wrap = true;
}

void MapDrawScreen::SetBrushKind(int tileID) {
  editor_.brushID = tileID;
  Play(AudioPathConst::SFX_Select_0);
  RefreshPanels();
}

void MapDrawScreen::SetBrushSize(int size) {
  // Buttons and keys pass 1, 3 or 5: an odd size has a middle cell, the one under the pointer.
  editor_.brushSize = size;
  Play(AudioPathConst::SFX_Select_2);
  RefreshPanels();
}

// ---- every frame ----

void MapDrawScreen::RefreshMapList() {
  // RefreshPanels calls this every frame, so the rows are rebuilt only when one of these four
  // values has changed. Anything new that alters the rows has to join the key or raise
  // mapListVersion_.
  const auto key = std::make_tuple(mapListVersion_, mapListScroll_, editor_.selectMapID, mapListRows_);
  if (mapListShown_ && *mapListShown_ == key) return;
  mapListShown_ = key;
  mapList_->ClearChildren();
  mapList_->sizeDelta.y = mapListRows_ * 34.0f;
  mapListEmpty_->active = editor_.allMaps.empty();
  // Shown by id (the folder lists Map10 before Map2).
  std::vector<const MapData*> maps;
  // Sorts pointers rather than maps: editor_.allMaps keeps its own order and no tiles are copied.
  // The pointers are used only within this call.
  for (const MapData& m : editor_.allMaps) maps.push_back(&m);
  std::stable_sort(maps.begin(), maps.end(), [](const MapData* a, const MapData* b) { return a->mapId < b->mapId; });
  const int most = std::max(0, int(maps.size()) - mapListRows_);
  // The list may have become shorter or the rows more since the last scroll. If this changes the
  // value, the key stored above no longer matches and the next call rebuilds once more.
  mapListScroll_ = std::clamp(mapListScroll_, 0, most);
  for (int row = 0; row < mapListRows_; ++row) {
    const size_t i = size_t(mapListScroll_ + row);
    if (i >= maps.size()) break;
    const MapData& m = *maps[i];
    // Starts inside out so that the first tile sets all four limits. Cells from -2 to 2 give 2 -
    // (-2) + 1 = 5. With no tiles the limits stay at their extremes, so the size is not computed
    // then.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const TileData& t : m.tiles) {
      x0 = std::min(x0, t.position.x), x1 = std::max(x1, t.position.x);
      y0 = std::min(y0, t.position.y), y1 = std::max(y1, t.position.y);
    }
    const std::string size = m.tiles.empty() ? "空" : std::to_string(x1 - x0 + 1) + "×" + std::to_string(y1 - y0 + 1);
    auto* b = mapList_->Add<PlateButton>();
    // The number is the place in the sorted list, counting the rows scrolled past; it is neither
    // the map's id nor the row on screen.
    b->name = "MapList/Item/" + std::to_string(i);
    b->SetRect(0, row * 34.0f, kPanelWidth - 36, 32);
    b->chosen = m.mapId == editor_.selectMapID;
    b->tooltip = m.sourcePath;
    auto* text = b->SetText("<b>" + std::to_string(m.mapId) + "</b>　" + m.mapName +
                                "　<size=85%><color=#E8D9B0>" + size + "</color></size>",
                            17);
    text->align = platform::TextAlign::Left;
    text->Stretch(12, 0, 8, 0);
    // Copied because the click comes long after this call, when m may no longer be there.
    const int id = m.mapId;
    // Changes only the selection and the field's text. The rows are rebuilt by a later
    // RefreshPanels; clearing them here would remove the very button whose listener is running.
    b->AddListener([this, id] {
      Play(AudioPathConst::SFX_Select_0);
      editor_.selectMapID = id;
      for (auto& f : fields_)
        if (f->input->name == "SelectMapIdInput") f->input->SetTextWithoutNotify(std::to_string(id));
    });
  }
}

// Pulls everything from the editor instead of tracking single changes, so it may be called at any
// time after BuildInterface and any number of times. Commands call it at once, and Update calls it
// again at the end of each frame.
void MapDrawScreen::RefreshPanels() {
  const bool hasMap = editor_.currentMap.has_value();
  const bool dirty = editor_.HasUnsavedChanges();
  std::string title = "<b>天下</b>　<size=70%><color=#E8D9B0>地图编辑器";
  if (hasMap) title += " · " + editor_.currentMap->mapName;
  title += "</color></size>";
  if (dirty) title += "　<size=60%><color=#F08C70>● 未保存</color></size>";
  title_->text = title;
  emptyHint_->active = !hasMap;
  panelsButton_->chosen = panelsShown_;
  brushButton_->SetText(editor_.brushOpen ? "笔刷：开　B" : "笔刷：关　B", 18);
  brushButton_->chosen = editor_.brushOpen;
  for (size_t i = 0; i < kindButtons_.size(); ++i)
    kindButtons_[i]->chosen = MapEditor::TileKinds()[i].tileID == editor_.brushID;
  for (size_t i = 0; i < sizeButtons_.size(); ++i) sizeButtons_[i]->chosen = int(1 + 2 * i) == editor_.brushSize;
  undoButton_->interactable = editor_.CanUndo();
  redoButton_->interactable = editor_.CanRedo();
  saveButton_->interactable = hasMap;
  saveAsButton_->interactable = hasMap;
  nameInput_->interactable = hasMap;
  if (!hasMap) nameInput_->SetTextWithoutNotify("");
  if (stroking_) {
    // Left as it is while the brush moves: the panels are drawn again only when the stroke ends.
  } else if (hasMap) {
    // What a match will make of the map: how many cells the pioneers may start on.
    int kinds[3] = {0, 0, 0};
    // Ids other than 1 and 2 all go into slot 0, so the three counts add up to the number of
    // tiles.
    for (const TileData& t : editor_.currentMap->tiles) ++kinds[t.tileID == 1 ? 1 : t.tileID == 2 ? 2 : 0];
    const int passable = UserMaps::SureStartCells(*editor_.currentMap, {});
    std::string text = "随机地形 " + std::to_string(kinds[0]) + "　水 " + std::to_string(kinds[1]) + "　山脉 " +
                       std::to_string(kinds[2]) + "\n可通行 " + std::to_string(passable) + " 格：";
    if (passable < 4)
      text += "<color=#F08C70>不够 4 名玩家各放一个开拓者</color>";
    else
      text += "<color=#9FD29A>够 4 名玩家出生</color>";
    summary_->text = text;
  } else {
    summary_->text = "<color=#A89E8C>没有正在编辑的地图</color>";
  }
  std::string status = editor_.StatusText();
  if (dirty) status += "　<color=#F08C70>未保存</color>";
  if (hoverOnMap_) status += "　<color=#C8B48C>指针 " + hovered_.ToString() + "</color>";
  status_->text = status;
  RefreshMapList();
}

// Lets the camera go past the board by a quarter of its longer side, but at least 4 units: a board
// 40 × 20 gets 10, one 10 × 5 gets 4. Without a board a fixed box round the origin is used.
void MapDrawScreen::UpdateCameraBounds() {
  CameraController* cam = CameraController::Instance();
  auto ext = view_.WorldExtent();
  if (!ext) {
    cam->customMin = {-20, -20};
    cam->customMax = {20, 20};
    return;
  }
  const float margin = std::max(4.0f, 0.25f * std::max(ext->maxX - ext->minX, ext->maxY - ext->minY));
  cam->customMin = {ext->minX - margin, ext->minY - margin};
  cam->customMax = {ext->maxX + margin, ext->maxY + margin};
}

// Zooms and moves the camera so that the whole board shows in the part of the window the panels
// and bars leave free. With no board only the viewport is set.
void MapDrawScreen::FitCamera() {
  CameraController* cam = CameraController::Instance();
  cam->camera.viewportWidth = screenW_;
  cam->camera.viewportHeight = screenH_;
  auto ext = view_.WorldExtent();
  if (!ext) return;
  // The part of the screen between the panels and the bars, in pixels.
  const float s = uiScale_;
  float left = (kMargin + kPanelWidth + kMargin) * s, right = screenW_ - (kMargin + kPanelWidth + kMargin) * s;
  // At scale 1 and 1280 pixels the free part runs from 324 to 956, well over 30 % of the width. At
  // scale 2 it would run from 648 to 632, so the full width is used and the board lies under the
  // panels.
  if (!panelsShown_ || right - left < screenW_ * 0.3f) left = 0, right = float(screenW_);
  const float top = kTopBar * s, bottom = screenH_ - kStatusBar * s;
  const float areaW = std::max(1.0f, right - left), areaH = std::max(1.0f, bottom - top);
  const float w = ext->maxX - ext->minX, h = ext->maxY - ext->minY;
  // Zoom = half the screen's height in world units; the board fills the area with a margin.
  const float ppu = std::min(areaW / w, areaH / h) / 1.08f;
  // Example: an area of 632 × 704 pixels and a board of 20 × 10 units give 31.6 / 1.08, about 29.3
  // pixels a unit, and in a window 800 high a zoom of about 13.7. The floor on ppu keeps a huge
  // board from dividing by almost nothing.
  const float zoom = screenH_ / (2 * std::max(ppu, 1e-3f));
  // The usual limit of 12 would cut off such a fit, so it is raised to 1.6 times the fitted zoom;
  // that leaves room to zoom out further.
  cam->maxZoom = std::max(12.0f, zoom * 1.6f);
  cam->minZoom = 1.0f;
  cam->camera.orthographicSize = std::clamp(zoom, cam->minZoom, cam->maxZoom);
  // Read only after orthographicSize is set, since the scale follows from it.
  const float k = cam->camera.PixelsPerUnit();
  // The board's middle under the area's middle.
  const Vec2 mid{(ext->minX + ext->maxX) / 2, (ext->minY + ext->maxY) / 2};
  const Vec2 areaMid{(left + right) / 2, (top + bottom) / 2};
  // Screen y grows downwards and world y upwards, hence the opposite signs. With bars of 56 and 40
  // in a window 800 high the area's middle is at 408, so the camera moves up by 8 pixels' worth
  // and the board appears 8 pixels lower.
  cam->camera.position = {mid.x - (areaMid.x - screenW_ * 0.5f) / k, mid.y + (areaMid.y - screenH_ * 0.5f) / k};
  // The bounds must belong to this board before the clamp, or the old map's limits would pull the
  // camera away.
  UpdateCameraBounds();
  cam->camera.position = cam->ClampToBounds(cam->camera.position);
}

void MapDrawScreen::HandleKeys(platform::FrameContext& ctx) {
  const platform::Input& in = ctx.input;
  // Accepts Ctrl as it was when the key went down, or as held now, so a quick tap still counts
  // when Ctrl is released before the frame looks at it.
  auto ctrlWith = [&in](int key) {
    return in.KeyDown(key) && ((in.ModifiersAtKeyDown(key) & KMOD_CTRL) != 0 || in.KeyHeld(SDLK_LCTRL) ||
                               in.KeyHeld(SDLK_RCTRL));
  };
  const bool ctrl = ctrlWith(SDLK_z) || ctrlWith(SDLK_y) || (in.Modifiers() & KMOD_CTRL) != 0;
  const bool shift = ((in.ModifiersAtKeyDown(SDLK_z) | in.Modifiers()) & KMOD_SHIFT) != 0;
  // While the dialog is open the keys do nothing, except Esc, which cancels it.
  if (DialogOpen()) {
    if (in.KeyDown(SDLK_ESCAPE)) {
      quitAfterDialog_ = false;
      CloseDialog();
    }
    return;
  }
  // Leaves before the plain letters are looked at; otherwise Ctrl+Z would undo and then save as
  // well.
  if (ctrl) {
    if (ctrlWith(SDLK_z)) shift ? DoRedo() : DoUndo();
    if (ctrlWith(SDLK_y)) DoRedo();
    return;
  }
  // Checked in this order every frame, as the editor always has: save, read, open, create, brush.
  if (in.KeyDown(SDLK_z)) DoSave();
  // Separate tests, not an else chain: keys that go down in the same frame all act, one after the
  // other in this order.
  if (in.KeyDown(SDLK_x)) DoReload();
  if (in.KeyDown(SDLK_v)) DoSelect();
  if (in.KeyDown(SDLK_c)) DoCreate();
  if (in.KeyDown(SDLK_b)) DoToggleBrush();
  if (in.KeyDown(SDLK_1) || in.KeyDown(SDLK_KP_1)) SetBrushSize(1);
  if (in.KeyDown(SDLK_3) || in.KeyDown(SDLK_KP_3)) SetBrushSize(3);
  if (in.KeyDown(SDLK_5) || in.KeyDown(SDLK_KP_5)) SetBrushSize(5);
  if (in.KeyDown(SDLK_TAB)) DoTogglePanels();
  if (in.KeyDown(SDLK_ESCAPE)) DoLeave();
}

void MapDrawScreen::HandlePointer(platform::FrameContext& ctx) {
  const platform::Input& in = ctx.input;
  CameraController* cam = CameraController::Instance();
  using platform::PointerButton;
  // The middle button pans too.
  if (in.ButtonDown(PointerButton::Middle) && !ctx.pointerTaken) middleDrag_ = true;
  if (!in.ButtonHeld(PointerButton::Middle)) middleDrag_ = false;
  // The frame of the press is left out, because its movement may belong to the time before the
  // button went down.
  if (middleDrag_ && !in.ButtonDown(PointerButton::Middle)) {
    const Vec2 d = in.PointerDelta();
    const float k = 1.0f / cam->camera.PixelsPerUnit();
    // Moves the camera against the pointer so that the board follows the hand; y is turned round
    // because the screen counts downwards.
    cam->camera.position = cam->ClampToBounds({cam->camera.position.x - d.x * k, cam->camera.position.y + d.y * k});
  }
  const Vec2 world = cam->camera.ScreenToWorld(in.PointerPosition());
  // Worked out after the pan above, so the cell belongs to the view as it is now drawn.
  hovered_ = view_.WorldToCell(world);
  hoverOnMap_ = !ctx.pointerTaken && !DialogOpen();
  // Painting: a press on the map with the brush open, space not held (space and a drag pan).
  const bool panning = in.KeyHeld(SDLK_SPACE) || cam->IsDragging() || middleDrag_;
  if (in.ButtonDown(PointerButton::Left) && !ctx.pointerTaken && !panning && !DialogOpen()) {
    if (editor_.brushOpen && editor_.currentMap) {
      stroking_ = true;
      Play(AudioPathConst::SFX_Unit_Place);
    } else if (editor_.brushOpen) {
      ShowTip("请先创建（C）或读取（V）一张地图", LogLevel::Warning);
    }
  }
  // The brush paints before a release is looked at: a click whose press and release came in
  // the same frame still paints its cell.
  if (stroking_ && !panning && editor_.brushOpen) {
    // Over a panel the brush lifts: nothing is painted where the player cannot see it.
    if (ctx.pointerTaken)
      editor_.BreakStrokeLine();
    else
      editor_.StrokeTo(hovered_);
  }
  // Checked after painting, on release, on a closed brush or when a pan begins. Once space has
  // ended a stroke, letting go of space does not resume it; a new press is needed.
  if (stroking_ && (!in.ButtonHeld(PointerButton::Left) || !editor_.brushOpen || panning)) {
    stroking_ = false;
    editor_.EndStroke();
  }
}

void MapDrawScreen::Update(platform::FrameContext& ctx) {
  app_ = ctx.app;
  // Taken before the canvases handle this frame's input, because the key that confirms or leaves a
  // field also takes its focus away.
  const bool hadFocus = canvas_.Focused() != nullptr || panels_.Focused() != nullptr;
  uiScale_ = ctx.uiScale;
  canvas_.uiScale = ctx.uiScale;
  panels_.uiScale = ctx.uiScale;
  // The bars, the tip and the dialog first: the dialog covers the panels.
  canvas_.Frame(ctx);
  panels_.Frame(ctx);
  const int w = ctx.renderer.OutputWidth(), h = ctx.renderer.OutputHeight();
  CameraController* cam = CameraController::Instance();
  if (w != screenW_ || h != screenH_) {
    screenW_ = w, screenH_ = h;
    cam->camera.viewportWidth = w;
    cam->camera.viewportHeight = h;
  }
  // Needs the canvas size from this frame's canvas_.Frame, and must come before FitCamera, which
  // asks whether the panels are shown.
  FitLayoutToScreen();
  // Done every frame, since a resized window changes the panel's height and with it the range of
  // the scroll.
  for (auto& sc : scrolls_) LayOutScroll(*sc);
  if (fitPending_) {
    FitCamera();
    fitPending_ = false;
  }
  // The wheel over a panel scrolls the panel, not the map.
  if (!DialogOpen() && (!ctx.pointerTaken || cam->IsDragging() || ctx.input.Wheel() == 0))
    cam->Tick(ctx.input, ctx.pointerTaken, Name());
  // Focus before or after the widgets' turn counts as typing, so the Esc that leaves a text field
  // does not also leave the editor, and a letter typed into one does not run a command.
  const bool typing = hadFocus || canvas_.Focused() != nullptr || panels_.Focused() != nullptr;
  // The brush first, then the keys, as the editor has always checked them.
  HandlePointer(ctx);
  if (!typing) HandleKeys(ctx);
  // Painting may have made the board larger, so the limits are taken again after the input.
  UpdateCameraBounds();
  if (tipTime_ > 0) {
    tipTime_ -= ctx.deltaTime;
    // Full strength until the last 0.4 seconds, then a fade: with 0.2 seconds left alpha is 0.5.
    tipPlate_->alpha = std::clamp(tipTime_ / 0.4f, 0.0f, 1.0f);
    if (tipTime_ <= 0) tipPlate_->active = false;
  }
  RefreshPanels();
}

void MapDrawScreen::DrawBrushOutline(platform::FrameContext& ctx) {
  if (!hoverOnMap_ || !editor_.currentMap) return;
  const platform::Camera& cam = CameraController::Instance()->camera;
  // Whole-number division gives the reach on each side of the middle cell: size 3 gives 1, so the
  // square runs from -1 to 1, and size 1 gives 0, the cell itself.
  const int r = editor_.brushSize / 2;
  const auto& geo = view_.Geometry();
  // The brush covers a square of cells: on screen a diamond from the corners of its end cells.
  const Vec2 top = geo.CellCorners({hovered_.x + r, hovered_.y + r, 0})[0];
  const Vec2 right = geo.CellCorners({hovered_.x + r, hovered_.y - r, 0})[1];
  const Vec2 bottom = geo.CellCorners({hovered_.x - r, hovered_.y - r, 0})[2];
  const Vec2 left = geo.CellCorners({hovered_.x - r, hovered_.y + r, 0})[3];
  // The corners go round the shape in order; in another order the outline would cross itself.
  const Vec2 q[4] = {cam.WorldToScreen(top), cam.WorldToScreen(right), cam.WorldToScreen(bottom),
                     cam.WorldToScreen(left)};
  // The outline also follows the pointer with the brush closed, only paler, so the player can see
  // where it would paint.
  const bool open = editor_.brushOpen;
  ctx.renderer.FillPolygon(q, open ? RGBA{1, 0.92f, 0.6f, 0.22f} : RGBA{1, 1, 1, 0.10f});
  ctx.renderer.DrawPolygonOutline(q, std::max(1.5f, 2 * uiScale_),
                                  open ? RGBA{0.95f, 0.78f, 0.4f, 0.95f} : RGBA{0.9f, 0.9f, 0.85f, 0.5f});
}

void MapDrawScreen::Draw(platform::FrameContext& ctx) {
  ctx.renderer.Clear(kBackground);
  // Painted from back to front: board, brush outline, side panels, then canvas_ with the bars, tip
  // and dialog over all of them.
  view_.Draw(ctx.renderer, CameraController::Instance()->camera);
  DrawBrushOutline(ctx);
  DrawPanels(ctx);
  canvas_.Draw(ctx.renderer, ctx.text);
}

// Hashes what can be seen of the panels, byte by byte in the manner of FNV-1a, so DrawPanels can
// tell whether its pictures are out of date. A visible property that is not mixed in here does not
// cause a redraw when it changes, so new kinds of widgets or state need a line of their own.
uint64_t MapDrawScreen::PanelSignature() {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  // Mixes the raw bytes of the value, so it suits only plain values; padding would add noise, and
  // a pointer would stand for its address and not for its content.
  auto mixValue = [&mix](const auto& v) { mix(&v, sizeof v); };
  std::function<void(ui::Widget&)> walk = [&](ui::Widget& w) {
    mixValue(w.active);
    // A hidden widget counts only by its flag: changes below it cannot be seen and need no redraw.
    if (!w.active) return;
    mixValue(w.alpha);
    mixValue(w.interactable);
    mixValue(w.anchoredPosition);
    mixValue(w.sizeDelta);
    // Only the first matching type is used, so for a class derived from several of these the order
    // of the tests matters.
    if (auto* l = dynamic_cast<ui::Label*>(&w)) {
      mix(l->text.data(), l->text.size());
      mixValue(l->color);
    } else if (auto* t = dynamic_cast<ui::TextInput*>(&w)) {
      mix(t->Text().data(), t->Text().size());
    } else if (auto* i = dynamic_cast<ui::Image*>(&w)) {
      mix(i->picture.data(), i->picture.size());
      mixValue(i->color);
    } else if (auto* b = dynamic_cast<ui::Button*>(&w)) {
      mixValue(b->CurrentState());
    }
    for (auto& c : w.Children()) walk(*c);
  };
  walk(panels_.Root());
  walk(panels_.Overlay());
  const std::string& tooltip = panels_.ShownTooltip();
  mix(tooltip.data(), tooltip.size());
  mixValue(uiScale_);
  return h;
}

void MapDrawScreen::DrawPanels(platform::FrameContext& ctx) {
  // The panels change far less often than the board under the brush: they are drawn into
  // pictures of their own when something in them changed, and the pictures are shown otherwise.
  platform::Renderer& r = ctx.renderer;
  // A blinking caret or a tooltip (which may reach out of the panels): drawn as they are.
  if (panels_.Focused() || !panels_.ShownTooltip().empty()) {
    panels_.Draw(r, ctx.text);
    // The pictures are older than what is drawn here, so the first frame without focus or tooltip
    // makes them afresh.
    panelsCacheValid_ = false;
    return;
  }
  const int w = r.OutputWidth(), h = r.OutputHeight();
  // The window size is mixed in, since the pictures are cut out in window pixels.
  const uint64_t sig = PanelSignature() ^ (uint64_t(w) << 40) ^ (uint64_t(h) << 20);
  if (!panelsCacheValid_ || sig != panelsSignature_) {
    if (!panelsCanvas_ || panelsCanvas_->Width() != w || panelsCanvas_->Height() != h)
      panelsCanvas_ = platform::CreateTargetTexture(r, w, h);
    // Cleared before the steps that can fail: if there is no target the panels are drawn directly,
    // and the next frame tries again.
    panelsCacheValid_ = false;
    if (!panelsCanvas_) {
      panels_.Draw(r, ctx.text);
      return;
    }
    // Sends the drawing into the canvas texture until this block ends, so the DrawTexture calls
    // below it reach the normal target again.
    platform::RenderTargetScope scope(r, *panelsCanvas_);
    if (!scope.Ok()) {
      panels_.Draw(r, ctx.text);
      return;
    }
    panels_.Draw(r, ctx.text);
    r.ClearClip();
    ui::Widget* panels[2] = {leftPanel_, rightPanel_};
    for (int k = 0; k < 2; ++k) {
      // Dropped before the test for active, so a hidden panel leaves no old picture for the loop
      // below to show.
      panelPictures_[k].reset();
      if (!panels[k]->active) continue;
      const platform::RectF pr = panels[k]->ScreenRect();
      // Rounded outwards with one pixel to spare, then cut to the window, so that soft edges are
      // not clipped: a panel from 12.4 to 312.4 is copied from 11 to 314.
      const int x0 = std::max(0, int(std::floor(pr.x)) - 1), y0 = std::max(0, int(std::floor(pr.y)) - 1);
      const int x1 = std::min(w, int(std::ceil(pr.x + pr.w)) + 1), y1 = std::min(h, int(std::ceil(pr.y + pr.h)) + 1);
      panelRects_[k] = {float(x0), float(y0), float(x1 - x0), float(y1 - y0)};
      // Copied out with straight alpha: the frame's soft edges show as drawn on the screen.
      panelPictures_[k] = platform::CopyOutStraight(r, x0, y0, x1 - x0, y1 - y0);
    }
    // Stored only once the pictures are made, so a failed attempt never counts as up to date.
    panelsSignature_ = sig;
    panelsCacheValid_ = true;
    ++panelRedraws_;
  }
  for (int k = 0; k < 2; ++k)
    if (panelPictures_[k]) r.DrawTexture(*panelPictures_[k], panelRects_[k]);
}

// ---- end-to-end tests ----

Json MapDrawScreen::StateJson() const {
  Json s;
  s["createMapID"] = editor_.createMapID;
  s["selectMapID"] = editor_.selectMapID;
  s["brushID"] = editor_.brushID;
  s["brushOpen"] = editor_.brushOpen;
  s["brushSize"] = editor_.brushSize;
  s["mapSize"] = {editor_.mapSize.x, editor_.mapSize.y};
  s["folder"] = editor_.folder;
  s["unsaved"] = editor_.HasUnsavedChanges();
  s["undo"] = editor_.UndoDepth();
  s["redo"] = editor_.RedoDepth();
  s["dialog"] = DialogOpen();
  // The label keeps its last text after fading, so the time left decides whether a tip is
  // reported.
  s["tip"] = tipTime_ > 0 && tip_ ? tip_->text : "";
  Json maps = Json::array();
  for (const MapData& m : editor_.allMaps)
    maps.push_back({{"mapId", m.mapId}, {"mapName", m.mapName}, {"tiles", m.tiles.size()}});
  s["allMaps"] = maps;
  if (editor_.currentMap) {
    const MapData& m = *editor_.currentMap;
    Json cur{{"mapId", m.mapId}, {"mapName", m.mapName}, {"tiles", m.tiles.size()}};
    Json kinds = Json::object();
    // Counts tiles by id, with the id as a text key; value(..., 0) starts an id not seen before at
    // zero.
    for (const TileData& t : m.tiles) kinds[std::to_string(t.tileID)] = kinds.value(std::to_string(t.tileID), 0) + 1;
    cur["kinds"] = kinds;
    if (auto b = editor_.Bounds())
      cur["bounds"] = {b->first.x, b->first.y, b->second.x, b->second.y};
    s["currentMap"] = cur;
  } else {
    // An explicit null, so a test can tell that no map is open without looking for a missing key.
    s["currentMap"] = nullptr;
  }
  const platform::Camera& cam = CameraController::Instance()->camera;
  s["camera"] = {{"x", cam.position.x}, {"y", cam.position.y}, {"zoom", cam.orthographicSize}};
  return s;
}

void MapDrawScreen::DescribeForAutomation(Json& out) { out["editor"] = StateJson(); }

// Answers "state", and "cell" or "tile" followed by x and y. Returns false for any other command
// or with fewer than two arguments, leaving reply untouched. Text that is not a number counts as
// 0, as atoi does.
bool MapDrawScreen::HandleAutomationRequest(const std::string& command,
                                            const std::vector<std::string>& args, Json& reply) {
  if (command == "state") {
    reply = StateJson();
    return true;
  }
  if ((command == "cell" || command == "tile") && args.size() >= 2) {
    const V3Int cell{std::atoi(args[0].c_str()), std::atoi(args[1].c_str()), 0};
    if (command == "tile") {
      const TileData* t = editor_.TileAt(cell);
      // Null means there is no tile on the cell, which keeps it apart from a tile whose id is 0.
      reply["tileID"] = t ? Json(t->tileID) : Json(nullptr);
      return true;
    }
    const Vec3 world = view_.CellToWorldCenter(cell);
    const Vec2 screen = CameraController::Instance()->camera.WorldToScreen({world.x, world.y});
    reply["screen"] = {screen.x, screen.y};
    reply["hasTile"] = view_.HasTile(cell);
    // Tells only whether the cell's middle lies inside the window; a panel or bar may still cover
    // it.
    reply["onScreen"] = screen.x >= 0 && screen.y >= 0 && screen.x < screenW_ && screen.y < screenH_;
    return true;
  }
  return false;
}

}  // namespace tx::client
