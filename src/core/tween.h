// Tweens: a value (float, Vec2, Vec3, RGBA) moved to a target over a duration along an easing
// curve, with delay, loops (restart or yoyo), callbacks and kill; sequences that run tweens one
// after another or together; and the TweenManager the frame loop ticks on game time (or on real
// time for tweens that must keep moving while the game is frozen, such as menus).
//
//   Tweens().To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 0.f, 0.2f)
//       ->SetEase(Ease::OutQuad).SetDelay(0.1f).OnComplete([&] { Hide(); });
#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "core/easing.h"
#include "core/types.h"

namespace tx {

class SceneObject;
class TweenManager;
class TweenSequence;

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // every other loop runs backwards
};

enum class TweenClock {
  Game,      // game time: scaled by the time scale, frozen at 0
  Unscaled,  // real time, whatever the time scale
};

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings; they are meant to be set before the tween's first frame. A tween eases out-quad
  // unless told otherwise.
  Tween& SetEase(Ease ease, float overshoot = kBackOvershoot);
  // Seconds to wait before the tween starts (and takes its start value).
  Tween& SetDelay(float seconds);
  // Number of runs: 1 plays once, -1 (any negative) loops until killed; 0 counts as 1.
  // Inside a sequence an endless tween plays once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(TweenClock clock);
  // The object the tween belongs to, for TweenManager::Kill(target) and IsTweening(target).
  Tween& SetTarget(const void* target);
  // Ties the tween to an object's life: once it is gone (or destroyed) the tween is killed
  // without callbacks, since whatever they would touch is gone too.
  Tween& SetLink(std::weak_ptr<const void> alive);
  Tween& SetLink(const SceneObject& object);
  // When false, a finished tween stays (paused at its end) until killed, and can be restarted.
  Tween& SetAutoKill(bool autoKill);

  Tween& OnStart(std::function<void()> f);         // when the delay is over, once
  Tween& OnUpdate(std::function<void()> f);        // after every step that moved the tween
  Tween& OnStepComplete(std::function<void()> f);  // at the end of every loop
  Tween& OnComplete(std::function<void()> f);      // when the last loop ends
  Tween& OnKill(std::function<void()> f);          // when killed, by hand or by finishing

  void Play();
  void Pause();
  // Back to the start (sequences put their tweens back) and playing again.
  void Restart();
  // Jumps to the end (for an endless tween, the end of the current loop), firing OnComplete.
  void Complete();
  // Stops the tween for good; with complete, it first jumps to its end.
  void Kill(bool complete = false);
  // Puts the tween at a time on its timeline (delay included), rendering the value there.
  void Goto(float timelinePosition);

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && playing_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  const void* Target() const { return target_; }
  TweenClock Clock() const { return clock_; }

  // Length of one loop, and of the whole tween without its delay (infinity when endless).
  float LoopDuration() const { return float(OneLoop()); }
  float Duration() const;
  float Delay() const { return float(delay_); }
  // Time on the timeline, delay included.
  float Position() const { return float(pos_); }
  int CompletedLoops() const;
  int Loops() const { return loops_; }

 protected:
  Tween() = default;
  virtual double OneLoop() const = 0;
  // Called once, when the tween is first rendered after its delay: take start values.
  virtual void Startup() {}
  // Moves within one loop from local time `from` to `to` (0..OneLoop(); `to` may be earlier).
  virtual void RenderLocal(double from, double to) = 0;
  // Called when killed; `silent` when its callbacks must not run (a broken link, Clear).
  virtual void OnKilled(bool silent) {}
  // Releases every callback, so that what they hold is freed with the tween.
  virtual void ReleaseFunctions();

  Ease ease_ = Ease::OutQuad;
  float overshoot_ = kBackOvershoot;

 private:
  friend class TweenManager;
  friend class TweenSequence;

  double Total() const;  // delay + every loop; infinity when endless
  bool Endless() const { return loops_ < 0 && !parent_; }
  int EffectiveLoops() const { return loops_ < 0 ? 1 : loops_; }
  void MoveTo(double position);
  void Walk(double from, double to);
  double Mapped(int loop, double local) const;
  // Loop and local time of an active position; preferEnd puts a loop boundary at the end of
  // the loop before it rather than at the start of the next.
  void Locate(double p, bool preferEnd, int& loop, double& local) const;
  bool LinkBroken() const;
  void KillSilently();
  static void Call(const std::function<void()>& f);

  double delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  TweenClock clock_ = TweenClock::Game;
  const void* target_ = nullptr;
  std::weak_ptr<const void> link_;
  const SceneObject* linkObject_ = nullptr;
  bool linked_ = false;
  bool autoKill_ = true;

  double pos_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
  TweenSequence* parent_ = nullptr;

  std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

// Straight interpolation of the tweenable types; t may leave 0..1 (back curves overshoot).
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(const Vec2& a, const Vec2& b, float t) {
  return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t)};
}
inline Vec3 TweenLerp(const Vec3& a, const Vec3& b, float t) {
  return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline RGBA TweenLerp(const RGBA& a, const RGBA& b, float t) {
  return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t),
          TweenLerp(a.a, b.a, t)};
}

// Moves a value from its start (read through the getter when the tween starts, or set with
// From) to the end value.
template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter get, Setter set, const T& end, float duration)
      : get_(std::move(get)),
        set_(std::move(set)),
        end_(end),
        duration_(duration > 0 && std::isfinite(duration) ? duration : 0) {}

  // Starts from this value instead of the current one; with applyNow it is set at once.
  ValueTween& From(const T& start, bool applyNow = true) {
    start_ = start;
    hasFrom_ = true;
    if (applyNow && set_) set_(start_);
    return *this;
  }
  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  double OneLoop() const override { return duration_; }
  void Startup() override {
    if (!hasFrom_ && get_) start_ = get_();
  }
  void RenderLocal(double, double to) override {
    float f = duration_ > 0 ? float(to / duration_) : 1.f;
    if (set_) set_(TweenLerp(start_, end_, EaseValue(ease_, f, overshoot_)));
  }
  void ReleaseFunctions() override {
    Tween::ReleaseFunctions();
    get_ = nullptr;
    set_ = nullptr;
  }

 private:
  Getter get_;
  Setter set_;
  T start_{};
  T end_;
  double duration_;
  bool hasFrom_ = false;
};

// A timeline of tweens and callbacks: Append puts a tween after everything so far, Join runs it
// together with the last one added, Insert places it at a time. Tweens added to a sequence are
// driven by it alone; add them before the sequence's first frame.
class TweenSequence : public Tween {
 public:
  TweenSequence& Append(TweenPtr tween);
  TweenSequence& Join(TweenPtr tween);
  TweenSequence& Insert(float at, TweenPtr tween);
  TweenSequence& AppendInterval(float seconds);
  // Callbacks fire when the sequence passes their time going forwards.
  TweenSequence& AppendCallback(std::function<void()> f);
  TweenSequence& InsertCallback(float at, std::function<void()> f);
  size_t Size() const { return entries_.size(); }

 protected:
  double OneLoop() const override { return duration_; }
  void RenderLocal(double from, double to) override;
  void OnKilled(bool silent) override;
  void ReleaseFunctions() override;

 private:
  struct Entry {
    double start = 0;
    TweenPtr tween;  // or
    std::function<void()> callback;
    double Span() const;
  };
  bool Adopt(const TweenPtr& tween);
  void Place(double at, TweenPtr tween);

  std::vector<Entry> entries_;  // kept in order of start time (stable)
  double duration_ = 0;
  double lastStart_ = 0;
  bool zeroFired_ = false;
};

using SequencePtr = std::shared_ptr<TweenSequence>;

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A tween of a value reached through a getter and a setter.
  template <class T>
  std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(const T&)> set,
                                    const T& end, float duration) {
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    Add(t);
    return t;
  }
  // A tween of a variable; the variable's address is the target. It must outlive the tween
  // (kill it by target, or link it, when its owner goes).
  template <class T>
  std::shared_ptr<ValueTween<T>> To(T* value, const T& end, float duration) {
    auto t = To<T>([value] { return *value; }, [value](const T& v) { *value = v; }, end, duration);
    t->SetTarget(value);
    return t;
  }
  SequencePtr NewSequence();
  // Calls f after `delay` seconds (of game time unless set otherwise).
  TweenPtr DelayedCall(float delay, std::function<void()> f);

  // Advances every playing tween by its clock's step.
  void Update(float gameDelta, float realDelta);
  // Kills the tweens of a target; returns how many.
  int Kill(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  int Pause(const void* target);
  int Play(const void* target);
  bool IsTweening(const void* target) const;
  // Live tweens that are not inside a sequence.
  int Count() const;
  // Game seconds until the soonest finite playing tween ends (real-time tweens measured at the
  // given time scale); negative when none.
  double NextCompletionIn(float timeScale) const;
  // Drops every tween without callbacks (tests start afresh).
  void Clear();

 private:
  void Add(TweenPtr t);
  std::vector<TweenPtr> tweens_;
};

}  // namespace tx
