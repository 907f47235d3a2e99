/*
 * Serves a test through files in one folder, driven by FrameEnd once per frame. FrameEnd first
 * saves a picture asked for earlier, then reads new request lines, then on every sixth frame
 * writes ui.json. Built-in commands are answered here and the rest go to the current screen if it
 * is an AutomationTarget. Enable must succeed first, since an empty folder name means switched
 * off. The read offset into the request file and the pending picture are the state carried between
 * frames.
 */
#include "client/automation/Automation.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

#include "client/SoundManager.h"
#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/TextInput.h"
#include "ui/Widget.h"

namespace tx::client {

namespace {

// ui.json is written every few frames: often enough for a test, cheap enough to go unnoticed.
constexpr int kUiEveryFrames = 6;

// A label or input field gives its own text; any other widget gives that of its first direct label
// child, so a button reports its caption. Labels nested deeper are not searched.
std::string WidgetText(const ui::Widget& w) {
  if (auto* label = dynamic_cast<const ui::Label*>(&w)) return label->text;
  if (auto* field = dynamic_cast<const ui::TextInput*>(&w)) return field->Text();
  for (auto& child : w.Children())
    if (auto* label = dynamic_cast<const ui::Label*>(child.get())) return label->text;
  return "";
}

// An inactive widget hides its whole subtree from the listing. An unnamed one is left out itself,
// but its children are still visited. Parents are added before children, which keeps the list in
// back-to-front order.
void Collect(const ui::Widget& w, Json& out) {
  if (!w.active) return;
  if (!w.name.empty()) {
    platform::RectF r = w.ScreenRect();
    Json item;
    item["name"] = w.name;
    item["rect"] = {r.x, r.y, r.w, r.h};
    // The middle in the same units as the rectangle: {10, 20, 100, 40} gives {60, 40}.
    item["center"] = {r.x + r.w / 2, r.y + r.h / 2};
    item["interactable"] = w.IsInteractableInHierarchy();
    item["alpha"] = w.GroupAlpha();
    std::string text = WidgetText(w);
    if (!text.empty()) item["text"] = text;
    if (!w.tags.empty()) item["tags"] = w.tags;
    out.push_back(std::move(item));
  }
  for (auto& child : w.Children()) Collect(*child, out);
}

}  // namespace

Automation& Automation::Get() {
  static Automation automation;
  return automation;
}

bool Automation::Enable(const std::string& dir) {
  if (!Files::CreateDirectories(dir)) {
    Log::Error("自动化目录无法创建：" + dir);
    return false;
  }
  // Set only once the folder exists, because a non-empty dir_ is what Enabled() tests.
  dir_ = dir;
  std::remove(Files::Join(dir_, "request").c_str());
  std::remove(Files::Join(dir_, "ui.json").c_str());
  // Goes with deleting the old request file: reading starts at the first byte of the new one.
  requestOffset_ = 0;
  return true;
}

// Adding a canvas twice lists it once. The pointer is not owned, so the canvas must be removed
// here before it is destroyed.
void Automation::AddGlobalCanvas(ui::Canvas* canvas) {
  if (std::find(globalCanvases_.begin(), globalCanvases_.end(), canvas) == globalCanvases_.end())
    globalCanvases_.push_back(canvas);
}

void Automation::RemoveGlobalCanvas(ui::Canvas* canvas) {
  globalCanvases_.erase(std::remove(globalCanvases_.begin(), globalCanvases_.end(), canvas),
                        globalCanvases_.end());
}

// Adds to an existing array, so several canvases can share one list; anything else is replaced by
// an empty array. The overlay comes after the root because it lies on top.
void Automation::DescribeCanvas(ui::Canvas& canvas, Json& widgets) {
  if (!widgets.is_array()) widgets = Json::array();
  Collect(canvas.Root(), widgets);
  Collect(canvas.Overlay(), widgets);
}

void Automation::FrameEnd(platform::Application& app, platform::FrameContext& ctx) {
  if (!Enabled()) return;
  ++frames_;
  if (!pendingShot_.empty()) {
    // A requested picture is taken from this frame, before it is shown.
    Json reply;
    reply["ok"] = app.GetRenderer().SavePng(pendingShot_);
    reply["path"] = pendingShot_;
    Files::WriteTextAtomic(Files::Join(dir_, "reply-" + pendingShotId_ + ".json"), reply.dump());
    pendingShot_.clear();
  }
  // Comes after the picture step, so a "shot" read now is taken at the end of the next frame, when
  // that frame has been drawn.
  HandleRequests(app);
  if (frames_ % kUiEveryFrames == 0) WriteUi(app);
}

void Automation::WriteUi(platform::Application& app) {
  Json ui;
  ui["frame"] = frames_;
  ui["screen"] = app.Screens().CurrentName();
  V2Int size = app.GetWindow().OutputSize();
  ui["window"] = {size.x, size.y};
  // Where the window stands on the display, and how window points map to drawn pixels: a test
  // clicks at display position = windowPosition + pixel / pixelScale.
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(app.GetWindow().Sdl(), &wx, &wy);
  ui["windowPosition"] = {wx, wy};
  Vec2 ps = app.GetWindow().PixelScale();
  ui["pixelScale"] = {ps.x, ps.y};
  ui["uiScale"] = app.Settings().uiScale;
  ui["gameTime"] = Clock().time;
  // What input the game has taken so far: a test waits for its own press, release, wheel step,
  // key or character to be counted here before it looks at what the input did.
  const platform::Input& in = app.GetInput();
  const platform::Input::Counts& n = in.EventCounts();
  ui["input"] = {{"pointer", {in.PointerPosition().x, in.PointerPosition().y}},
                 {"downs", {n.buttonDowns[0], n.buttonDowns[1], n.buttonDowns[2]}},
                 {"ups", {n.buttonUps[0], n.buttonUps[1], n.buttonUps[2]}},
                 {"held", {in.ButtonHeld(platform::PointerButton::Left), in.ButtonHeld(platform::PointerButton::Right),
                           in.ButtonHeld(platform::PointerButton::Middle)}},
                 {"wheel", n.wheelSteps},
                 {"keyDowns", n.keyDowns},
                 {"keyUps", n.keyUps},
                 {"characters", n.characters}};
  if (SoundManager* sound = SoundManager::Existing()) {
    Json recent = Json::array();
    for (const std::string& path : sound->recentEffects) recent.push_back(path);
    ui["sounds"] = {{"requested", sound->effectsRequested}, {"recent", recent}};
  }
  ui["timeScale"] = Clock().timeScale;
  Json widgets = Json::array();
  // Null when the screen does not implement the interface; the listing then holds just the global
  // canvases.
  auto* target = dynamic_cast<AutomationTarget*>(app.Screens().Current());
  if (target)
    for (ui::Canvas* c : target->AutomationCanvases()) DescribeCanvas(*c, widgets);
  for (ui::Canvas* c : globalCanvases_) DescribeCanvas(*c, widgets);
  ui["widgets"] = std::move(widgets);
  // Called last, so the screen sees the finished object and can add to it or replace entries.
  if (target) target->DescribeForAutomation(ui);
  Files::WriteTextAtomic(Files::Join(dir_, "ui.json"), ui.dump());
}

void Automation::HandleRequests(platform::Application& app) {
  std::string path = Files::Join(dir_, "request");
  auto text = Files::ReadText(path);
  // The file only grows during a run, so a size no larger than the offset means nothing new.
  if (!text || text->size() <= requestOffset_) return;
  // Only whole lines are taken; a line still being written waits for the next frame.
  size_t end = text->rfind('\n');
  // With 12 bytes taken and "7 ui" half written, the last newline is at 11, before the offset, so
  // the text waits.
  if (end == std::string::npos || end < requestOffset_) return;
  std::string chunk = text->substr(requestOffset_, end + 1 - requestOffset_);
  // Moved past the newline before any command runs, so each line is handled once even if it is
  // malformed and skipped.
  requestOffset_ = end + 1;
  std::istringstream lines(chunk);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string id, command, word;
    words >> id >> command;
    if (id.empty() || command.empty()) continue;
    // Only plain ids name reply files.
    if (!std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum((unsigned char)c); }))
      continue;
    std::vector<std::string> args;
    while (words >> word) args.push_back(word);
    // The reply is left to FrameEnd, which writes it under the stored id after saving the picture.
    // Without a path the command falls through to Answer like any other.
    if (command == "shot" && !args.empty()) {
      pendingShot_ = args[0];
      pendingShotId_ = id;
      continue;
    }
    Json reply = Answer(app, command, args);
    Files::WriteTextAtomic(Files::Join(dir_, "reply-" + id + ".json"), reply.dump());
  }
}

Json Automation::Answer(platform::Application& app, const std::string& command,
                        const std::vector<std::string>& args) {
  Json reply;
  reply["command"] = command;
  if (command == "ui") {
    // Written before the reply, so a test that sees the reply finds a ui.json from this frame at
    // the earliest.
    WriteUi(app);
    reply["ok"] = true;
    return reply;
  }
  if (command == "quit") {
    app.Quit();
    reply["ok"] = true;
    return reply;
  }
  auto* target = dynamic_cast<AutomationTarget*>(app.Screens().Current());
  if (target && target->HandleAutomationRequest(command, args, reply)) {
    // A screen may report its own failure by setting "ok"; when it says nothing, a handled command
    // counts as a success.
    if (!reply.contains("ok")) reply["ok"] = true;
    return reply;
  }
  reply["ok"] = false;
  reply["error"] = "unknown command on screen " + app.Screens().CurrentName();
  return reply;
}

}  // namespace tx::client
