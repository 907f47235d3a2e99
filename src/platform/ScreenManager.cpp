/*
 * Switches between named screens in two steps. Load only checks and records a name, and
 * ApplyPending later exits the old screen, replaces its scene, then builds and enters the new one.
 * Because of that delay a screen can request another from its own Update without being destroyed
 * while it runs.
 */
#include "platform/ScreenManager.h"

#include "core/log.h"
#include "core/scene.h"

namespace tx::platform {

void ScreenManager::Register(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

bool ScreenManager::Load(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("没有这个界面：" + name);
    return false;
  }
  pending_ = name;
  return true;
}

const std::string& ScreenManager::CurrentName() const {
  if (!pending_.empty()) return pending_;
  static const std::string none;
  return current_ ? current_->Name() : none;
}

void ScreenManager::ApplyPending(FrameContext& ctx) {
  if (pending_.empty()) return;
  // The request is cleared before Exit and Enter run, so a Load made inside either one survives
  // until the next call.
  std::string name = std::move(pending_);
  pending_.clear();
  if (current_) current_->Exit();
  current_.reset();
  // The screen's scene goes with it: its managers and objects end here.
  SceneHub::Load(name);
  current_ = factories_[name]();
  if (!current_) return;
  current_->SetName(name);
  current_->Enter(ctx);
}

void ScreenManager::AddPersistent(std::unique_ptr<Screen> layer, FrameContext& ctx) {
  if (!layer) return;
  persistent_.push_back(std::move(layer));
  persistent_.back()->Enter(ctx);
}

void ScreenManager::Update(FrameContext& ctx) {
  // Last added goes first, the reverse of Draw, so the layer on top can set pointerTaken before
  // lower ones look.
  for (auto it = persistent_.rbegin(); it != persistent_.rend(); ++it) (*it)->Update(ctx);
  if (current_) current_->Update(ctx);
}

void ScreenManager::Draw(FrameContext& ctx) {
  if (current_) current_->Draw(ctx);
  for (auto& l : persistent_) l->Draw(ctx);
}

void ScreenManager::CloseAll() {
  if (current_) current_->Exit();
  current_.reset();
  for (auto it = persistent_.rbegin(); it != persistent_.rend(); ++it) (*it)->Exit();
  persistent_.clear();
}

}  // namespace tx::platform
