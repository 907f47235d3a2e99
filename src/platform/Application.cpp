#include "platform/Application.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "core/files.h"
#include "core/log.h"
#include "core/runtime.h"

namespace tx::platform {

Application::Application() = default;

Application::~Application() {
  screens_.CloseAll();
  text_.reset();
  renderer_.reset();  // destroys the SDL renderer before its window
  window_.Destroy();
  audio_.Close();
  if (sdlStarted_) {
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
}

bool Application::Init(const AppOptions& options) {
  options_ = options;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    Log::Error(std::string("SDL 无法启动：") + SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  IMG_Init(IMG_INIT_PNG);
  // A write cut short by a crash leaves its temporary beside the settings; it is of no use now.
  Files::RemoveStaleTemporaries(options_.settingsPath);
  bool readable = false;
  settings_ = WindowSettings::Load(options_.settingsPath, &readable);
  // What the file holds: the settings are written again only when they differ from it (a
  // broken file differs from everything).
  if (readable) storedSettings_ = settings_;
  if (!window_.Create(options_.title, settings_, options_.software)) return false;
  renderer_ = std::make_unique<Renderer>(window_.SdlRenderer(), true);
  text_ = std::make_unique<TextRenderer>(*renderer_);
  if (!text_->Open()) Log::Error("没有可用的中文字体，文字将无法显示");
  audio_.Open();
  SDL_StopTextInput();  // text input is switched on only while a text field has focus
  return true;
}

FrameContext Application::MakeContext(float dt) {
  return FrameContext{this, input_, *renderer_, *text_, audio_, dt, false, settings_.uiScale};
}

void Application::SaveSettings() {
  V2Int s = window_.Size();
  if (!window_.IsFullscreen() && s.x > 0 && s.y > 0) {
    settings_.width = std::max(s.x, WindowSettings::kMinWidth);
    settings_.height = std::max(s.y, WindowSettings::kMinHeight);
  }
  settings_.fullscreen = window_.IsFullscreen();
  WriteSettings();
}

bool Application::WriteSettings() {
  if (storedSettings_ && *storedSettings_ == settings_) return true;
  std::string why;
  if (!settings_.Save(options_.settingsPath, &why)) {
    Log::Warning("窗口设置无法保存：" + options_.settingsPath + "（" + why + "）");
    return false;
  }
  storedSettings_ = settings_;
  return true;
}

void Application::SetUiScale(float scale) {
  scale = std::clamp(std::round(scale * 10) / 10, 0.5f, 3.0f);
  if (scale == settings_.uiScale) return;
  settings_.uiScale = scale;
  WriteSettings();
}

void Application::ToggleFullscreen() {
  // Remember the windowed size before leaving it.
  if (!window_.IsFullscreen()) SaveSettings();
  window_.ToggleFullscreen();
  settings_.fullscreen = window_.IsFullscreen();
  WriteSettings();
}

int Application::CurrentTargetFrameRate() const {
  int target = Clock().targetFrameRate > 0 ? Clock().targetFrameRate : 120;
  return window_.HasFocus() ? target : std::min(target, 30);
}

std::string Application::SaveScreenshotToDataFolder() {
  std::string folder = Files::Join(Files::PersistentDataPath(), "screenshots");
  Files::CreateDirectories(folder);
  std::time_t now = std::time(nullptr);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", std::localtime(&now));
  std::string path = Files::Join(folder, std::string("天下_") + stamp + ".png");
  // Two shots in one second get a number rather than overwriting each other.
  for (int n = 2; Files::Exists(path); ++n)
    path = Files::Join(folder, std::string("天下_") + stamp + "_" + std::to_string(n) + ".png");
  std::string why;
  if (renderer_->SavePng(path, &why)) {
    Log::Info("截图已保存：" + path);
    return path;
  }
  Log::Warning("截图保存失败：" + path + "（" + why + "）");
  return "";
}

void Application::Frame(float dt) {
  input_.BeginFrame();
  V2Int out = window_.OutputSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    window_.HandleEvent(e);
    input_.HandleEvent(e, window_.PixelScale(), {float(out.x), float(out.y)});
  }
  if (input_.QuitRequested()) {
    // The open screen may hold the window open to ask the player first.
    if (!screens_.Current() || screens_.Current()->AllowQuit())
      quit_ = true;
    else
      input_.CancelQuit();
  }
  if (input_.KeyDown(SDLK_F11) || (input_.KeyDown(SDLK_RETURN) && input_.AltHeld()))
    ToggleFullscreen();
  if (input_.KeyDown(SDLK_F12)) screenshotRequested_ = true;
  // Ctrl + plus / minus / 0: the interface scale, remembered with the window settings. The Ctrl
  // is read as it was when each key went down: a quick press may let go of it within the frame.
  {
    auto withCtrl = [this](int key) {
      return input_.KeyDown(key) && (input_.ModifiersAtKeyDown(key) & KMOD_CTRL);
    };
    float scale = settings_.uiScale;
    if (withCtrl(SDLK_EQUALS) || withCtrl(SDLK_PLUS) || withCtrl(SDLK_KP_PLUS)) scale += 0.1f;
    if (withCtrl(SDLK_MINUS) || withCtrl(SDLK_KP_MINUS)) scale -= 0.1f;
    if (withCtrl(SDLK_0) || withCtrl(SDLK_KP_0)) scale = 1;
    SetUiScale(scale);
  }

  FrameContext ctx = MakeContext(dt);
  screens_.ApplyPending(ctx);
  screens_.Update(ctx);
  // Routines, tweens and the end-of-frame clean-up of destroyed objects.
  Runtime::Get().Frame(dt);

  renderer_->ClearClip();
  renderer_->Clear({0.08f, 0.09f, 0.11f, 1});
  screens_.Draw(ctx);
  if (onFrameEnd) onFrameEnd(ctx);
  ++framesRun_;
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    SaveScreenshotToDataFolder();
  }
  if (!options_.screenshotPath.empty() && options_.frames >= 0 && framesRun_ >= options_.frames) {
    std::string why;
    if (renderer_->SavePng(options_.screenshotPath, &why)) {
      Log::Info("截图已保存：" + options_.screenshotPath);
    } else {
      Log::Error("截图保存失败：" + options_.screenshotPath + "（" + why + "）");
      exitCode_ = 1;
    }
    quit_ = true;
  } else if (options_.screenshotPath.empty() && options_.frames >= 0 &&
             framesRun_ >= options_.frames) {
    quit_ = true;
  }
  SDL_RenderPresent(renderer_->Sdl());
}

int Application::Run() {
  const double freq = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  float dt = 1.0f / float(CurrentTargetFrameRate());
  while (!quit_) {
    Uint64 frameStart = SDL_GetPerformanceCounter();
    Frame(dt);
    // Cap the frame rate: sleep away what is left of this frame's share of a second.
    double budget = 1.0 / double(CurrentTargetFrameRate());
    double spent = double(SDL_GetPerformanceCounter() - frameStart) / freq;
    if (spent < budget) {
      double left = budget - spent;
      if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000.0));
      while (double(SDL_GetPerformanceCounter() - frameStart) / freq < budget) {
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window, a breakpoint) counts as one tenth of a second at most.
    dt = float(std::min(double(now - last) / freq, 0.1));
    last = now;
  }
  SaveSettings();
  screens_.CloseAll();
  return exitCode_;
}

}  // namespace tx::platform
