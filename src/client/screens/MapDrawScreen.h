// The map editor's screen: the map being edited in the middle, drawn like the board; on the
// left the map on screen (its name, saving) and the brush (on or off, the tile kind from a
// palette of pictures, its size, undo and redo); on the right new maps (id and size) and the
// maps of the user map folder; a status line with the map's name, size and number of cells.
// The keys: C creates, Z saves, X reads the folder again, V opens the selected map, B switches
// the brush, 1 / 3 / 5 set the brush size, Ctrl+Z and Ctrl+Y undo and redo a stroke; space and
// a drag pan, the wheel zooms; Esc leaves. Leaving, opening another map or closing the window
// with unsaved changes asks first.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client/automation/Automation.h"
#include "client/editor/EditorMapView.h"
#include "client/editor/MapEditor.h"
#include "platform/Screen.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "ui/Canvas.h"

namespace tx::ui {
class Label;
class TextInput;
class Image;
class Widget;
}  // namespace tx::ui

namespace tx::client {

class PlateButton;
class OutlineFrame;

class MapDrawScreen : public platform::Screen, public AutomationTarget {
 public:
  static constexpr const char* kName = "MapDraw";
  // Leaving goes to this screen when the game has it; otherwise leaving quits.
  std::string backScreen = "MainMenu";

  MapDrawScreen();
  ~MapDrawScreen() override;

  void Enter(platform::FrameContext& ctx) override;
  void Exit() override;
  void Update(platform::FrameContext& ctx) override;
  void Draw(platform::FrameContext& ctx) override;
  bool AllowQuit() override;

  std::vector<ui::Canvas*> AutomationCanvases() override { return {&panels_, &canvas_}; }
  void DescribeForAutomation(Json& out) override;
  // "cell X Y": the window pixel of the cell's centre; "state": the editor's state;
  // "tile X Y": the kind painted on the cell.
  bool HandleAutomationRequest(const std::string& command, const std::vector<std::string>& args,
                               Json& reply) override;

  MapEditor& Editor() { return editor_; }
  EditorMapView& View() { return view_; }
  ui::Canvas& GetCanvas() { return canvas_; }
  ui::Canvas& GetPanels() { return panels_; }
  Json StateJson() const;
  // How many times the side panels were drawn into their pictures (benchmarks watch it: while
  // the brush paints they should not be).
  int PanelRedraws() const { return panelRedraws_; }
  bool DialogOpen() const;
  // Shows the whole map in the part of the screen the panels leave free.
  void FitCamera();

 private:
  struct Scroll {
    ui::Widget* panel = nullptr;
    ui::Widget* content = nullptr;
    ui::Image* bar = nullptr;
    float height = 0;
    float offset = 0;
  };
  struct IntField {
    ui::TextInput* input = nullptr;
    OutlineFrame* frame = nullptr;
    std::string what;  // "编号", "地图宽度", …
    int min = 0, max = 0;
    std::function<int()> get;
    std::function<void(int)> set;
  };

  void BuildInterface();
  ui::Widget* BuildLeftPanel(ui::Widget& root);
  ui::Widget* BuildRightPanel(ui::Widget& root);
  void BuildDialog(ui::Widget& root);
  ui::Widget* Section(ui::Widget& content, float& y, const std::string& title);
  // The panel's content scrolls with the wheel when it is taller than the panel.
  void MakeScrollable(ui::Widget* panel, ui::Widget* content, float contentHeight);
  void LayOutScroll(Scroll& s);
  // Shows or hides both side panels (Tab); a screen too narrow for them starts without.
  void SetPanelsShown(bool shown);
  void FitLayoutToScreen();
  void LayOutTip();
  PlateButton* AddButton(ui::Widget& parent, const std::string& name, const std::string& caption,
                         float x, float y, float w, float h, std::function<void()> action);
  IntField& AddIntField(ui::Widget& parent, const std::string& name, float x, float y, float w,
                        const std::string& what, int min, int max, std::function<int()> get,
                        std::function<void(int)> set);
  // The reason the text is not a valid value of the field; empty when it is.
  static std::string CheckInt(const IntField& f, const std::string& text, int* value);

  void HandleKeys(platform::FrameContext& ctx);
  void HandlePointer(platform::FrameContext& ctx);
  void RefreshPanels();
  void RefreshMapList();
  void UpdateCameraBounds();
  void ShowTip(const std::string& text, LogLevel level = LogLevel::Info);
  void DrawBrushOutline(platform::FrameContext& ctx);
  void DrawPanels(platform::FrameContext& ctx);
  // Changes whenever anything the panels show changes.
  uint64_t PanelSignature();
  void Play(const char* sound);

  // What the keys and the buttons do.
  void DoCreate();
  void DoSave();
  void DoSaveAs();
  void DoReload();
  void DoSelect();
  void DoToggleBrush();
  void DoUndo();
  void DoRedo();
  void DoLeave();
  void DoTogglePanels();
  void SetBrushKind(int tileID);
  void SetBrushSize(int size);
  // Runs `then` at once, or after the player chose in the unsaved-changes dialog.
  void AskBeforeLosing(const std::string& what, std::function<void()> then);
  void CloseDialog();
  void AfterMapChange();

  MapEditor editor_;
  EditorMapView view_;
  ui::Canvas canvas_;   // the bars, the tip and the dialog
  ui::Canvas panels_;   // the two side panels, drawn through a picture of their own
  std::unique_ptr<platform::Texture> panelsCanvas_;        // drawn into
  std::unique_ptr<platform::Texture> panelPictures_[2];    // the left and right panel as shown
  platform::RectF panelRects_[2];
  uint64_t panelsSignature_ = 0;
  bool panelsCacheValid_ = false;
  int panelRedraws_ = 0;
  platform::Application* app_ = nullptr;
  float uiScale_ = 1;
  int screenW_ = 1280, screenH_ = 800;
  bool fitPending_ = false;
  bool stroking_ = false;
  bool middleDrag_ = false;
  bool quitAfterDialog_ = false;
  bool savedSomething_ = false;
  V3Int hovered_{0, 0, 0};
  bool hoverOnMap_ = false;
  size_t mapListVersion_ = 0;
  int mapListScroll_ = 0;
  int mapListRows_ = 7;
  float mapListTop_ = 0;
  std::optional<std::tuple<size_t, int, int, int>> mapListShown_;
  std::function<void()> pendingAction_;

  ui::Label* title_ = nullptr;
  ui::Label* status_ = nullptr;
  ui::Label* tip_ = nullptr;
  ui::Image* tipPlate_ = nullptr;
  float tipTime_ = 0;
  ui::Widget* leftPanel_ = nullptr;
  ui::Widget* rightPanel_ = nullptr;
  ui::Widget* mapList_ = nullptr;
  ui::Label* mapListEmpty_ = nullptr;
  ui::Widget* dialog_ = nullptr;
  ui::Label* dialogText_ = nullptr;
  ui::TextInput* nameInput_ = nullptr;
  PlateButton* brushButton_ = nullptr;
  PlateButton* undoButton_ = nullptr;
  PlateButton* redoButton_ = nullptr;
  PlateButton* saveButton_ = nullptr;
  PlateButton* saveAsButton_ = nullptr;
  std::vector<PlateButton*> kindButtons_;
  std::vector<PlateButton*> sizeButtons_;
  std::vector<std::unique_ptr<IntField>> fields_;
  std::vector<std::unique_ptr<Scroll>> scrolls_;
  bool panelsShown_ = true;
  Vec2 laidOutFor_{0, 0};  // the canvas size the layout was last fitted to
  ui::Label* help_ = nullptr;
  ui::Label* emptyHint_ = nullptr;
  ui::Label* summary_ = nullptr;
  PlateButton* panelsButton_ = nullptr;
  int saveAsId_ = 1;
};

}  // namespace tx::client
