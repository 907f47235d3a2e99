/*
 * Moves tweens along timelines made of a delay and then loops, firing callbacks on the way.
 * TweenManager::Update adds the frame's step to a tween's position through MoveTo; Walk splits the
 * stretch into loops and RenderLocal shows each piece. A sequence's RenderLocal calls MoveTo on
 * its children, while parent_ keeps the manager from moving them too. A callback may kill its own
 * tween, so killed_ is checked again before work goes on.
 */
#include "core/tween.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/log.h"
#include "core/scene.h"

namespace tx {
namespace {
constexpr double kInfinite = std::numeric_limits<double>::infinity();

// Negative, NaN and infinite lengths become 0, so they cannot make a timeline endless or move it
// backwards.
double Sanitize(float seconds) {
  return seconds > 0 && std::isfinite(seconds) ? double(seconds) : 0.0;
}
}  // namespace

// ---- settings -----------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = Sanitize(seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(TweenClock clock) {
  clock_ = clock;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Tween& Tween::SetLink(std::weak_ptr<const void> alive) {
  link_ = std::move(alive);
  linked_ = true;
  return *this;
}

Tween& Tween::SetLink(const SceneObject& object) {
  linkObject_ = &object;
  if (Scene* scene = object.GetScene()) SetLink(std::weak_ptr<const void>(scene->RefOf(&object)));
  linked_ = true;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> f) {
  onStart_ = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  onUpdate_ = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
  onStepComplete_ = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  onComplete_ = std::move(f);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> f) {
  onKill_ = std::move(f);
  return *this;
}

// ---- control ------------------------------------------------------------------------------

void Tween::Play() {
  if (!killed_) playing_ = true;
}

void Tween::Pause() { playing_ = false; }

// A started tween is first rendered back to its beginning, then waits out its delay again.
// started_ stays set, so onStart does not fire a second time.
void Tween::Restart() {
  if (killed_) return;
  complete_ = false;
  playing_ = true;
  if (started_) MoveTo(0);
  pos_ = 0;
}

void Tween::Complete() {
  if (killed_ || complete_) return;
  if (Endless()) {
    // The end of the loop now running.
    const double d = OneLoop();
    // With a delay of 1, loops of 2 and a position of 6, active is 5, two loops are done and the
    // target is 1 + 3 * 2 = 7. MoveTo never reaches an infinite total, so completion is recorded
    // below.
    double active = std::max(0.0, pos_ - delay_);
    double loopsDone = d > 0 ? std::floor(active / d) : 0;
    MoveTo(delay_ + (loopsDone + 1) * d);
    if (killed_) return;
    complete_ = true;
    playing_ = false;
    Call(std::function<void()>(onStepComplete_));
    if (killed_) return;
    Call(std::function<void()>(onComplete_));
  } else {
    MoveTo(Total());
  }
  if (!killed_ && complete_ && autoKill_ && !parent_) Kill(false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    const bool autoKill = autoKill_;
    autoKill_ = false;  // Complete must not kill it before OnKill below
    Complete();
    autoKill_ = autoKill;
    if (killed_) return;
  }
  // Set before OnKilled and onKill run, so a callback that kills the tween again returns at once.
  // A sequence's children die before its own onKill.
  killed_ = true;
  playing_ = false;
  OnKilled(false);
  std::function<void()> onKill = std::move(onKill_);
  ReleaseFunctions();
  Call(onKill);
}

void Tween::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  ReleaseFunctions();
  OnKilled(true);
}

void Tween::ReleaseFunctions() {
  onStart_ = nullptr;
  onUpdate_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
}

void Tween::Goto(float timelinePosition) {
  if (killed_) return;
  MoveTo(std::isfinite(timelinePosition) ? double(timelinePosition) : 0.0);
}

float Tween::Duration() const {
  if (Endless()) return std::numeric_limits<float>::infinity();
  return float(EffectiveLoops() * OneLoop());
}

int Tween::CompletedLoops() const {
  const double d = OneLoop();
  const double active = pos_ - delay_;
  if (active <= 0) return 0;
  if (!Endless() && pos_ >= Total()) return EffectiveLoops();
  return d > 0 ? int(active / d) : 0;
}

double Tween::Total() const {
  if (Endless()) return kInfinite;
  return delay_ + EffectiveLoops() * OneLoop();
}

// A destroyed object can stay in memory until the end of the frame, so its flag is checked too.
// For a link made from an object, the lock keeps it alive meanwhile.
bool Tween::LinkBroken() const {
  if (!linked_) return false;
  auto alive = link_.lock();
  if (!alive) return true;
  return linkObject_ && linkObject_->IsDestroyed();
}

// Tweens pass a copied or moved-out function, because a callback that kills its tween clears the
// stored one while running. An exception is logged and stops here, so the frame's other tweens
// still move.
void Tween::Call(const std::function<void()>& f) {
  if (!f) return;
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween callback failed: ") + e.what());
  } catch (...) {
    Log::Error("tween callback failed");
  }
}

// ---- the timeline -------------------------------------------------------------------------

double Tween::Mapped(int loop, double local) const {
  // Loops count from 0 and odd ones run backwards: in loop 1 of length 2, local 0.5 becomes 1.5.
  if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) return OneLoop() - local;
  return local;
}

// Splits a position, counted without the delay, into a loop and a place in it. On a boundary
// preferEnd picks the earlier loop: with four loops of 2, position 4 is loop 1 at 2, otherwise
// loop 2 at 0. The loop length must be above 0, which Walk checks first.
void Tween::Locate(double p, bool preferEnd, int& loop, double& local) const {
  const double d = OneLoop();
  const int loops = EffectiveLoops();
  if (!Endless() && p >= loops * d) {
    loop = loops - 1;
    local = d;
    return;
  }
  double k = std::floor(p / d);
  if (k > 1e9) k = 1e9;  // endless tweens that ran for ages keep a sane loop count
  local = std::clamp(p - k * d, 0.0, d);
  if (preferEnd && local == 0 && k > 0) {
    k -= 1;
    local = d;
  }
  loop = int(k);
}

void Tween::MoveTo(double position) {
  const double total = Total();
  position = std::clamp(position, 0.0, total);
  const double old = pos_;
  // A tween that has not started goes on even at an unchanged position, so one without a delay can
  // start at 0.
  if (position == old && started_) return;
  pos_ = position;

  double a = old - delay_;
  double b = position - delay_;
  if (!started_) {
    if (b < 0) return;  // still waiting out the delay
    started_ = true;
    Startup();
    Call(std::function<void()>(onStart_));
    if (killed_) return;
    a = 0;
    if (b == 0) {
      RenderLocal(0, 0);  // show the start state at once
      if (killed_) return;
    }
  }
  a = std::max(0.0, a);
  b = std::max(0.0, b);
  if (a != b) Walk(a, b);
  if (killed_) return;
  Call(std::function<void()>(onUpdate_));
  if (killed_) return;

  // Moving back from the end lets completion fire again. Walk leaves the last loop's step callback
  // to the branch below.
  if (position < total) {
    complete_ = false;
  } else if (!complete_) {
    complete_ = true;
    if (!parent_) playing_ = false;
    Call(std::function<void()>(onStepComplete_));
    if (killed_) return;
    Call(std::function<void()>(onComplete_));
  }
}

// Renders the way from a to b in pieces that each stay within one loop. Going forward, stopping
// exactly on a boundary stays in the earlier loop, whose step callback fires when a later walk
// leaves it. Going backward fires no step callbacks.
void Tween::Walk(double a, double b) {
  const double d = OneLoop();
  if (d <= 0) {
    RenderLocal(0, 0);
    return;
  }
  int ka, kb;
  double la, lb;
  Locate(a, true, ka, la);
  Locate(b, b > a, kb, lb);
  if (ka == kb) {
    RenderLocal(Mapped(ka, la), Mapped(kb, lb));
    return;
  }
  if (b > a) {
    RenderLocal(Mapped(ka, la), Mapped(ka, d));
    if (killed_) return;
    Call(std::function<void()>(onStepComplete_));
    double at = Mapped(ka, d);
    // Loops run over in one step look the same; only the last two are rendered.
    int k = std::max(ka + 1, kb - 1);
    for (; k <= kb && !killed_; ++k) {
      const double start = Mapped(k, 0);
      if (start != at) RenderLocal(at, start);  // a restarting loop rewinds first
      if (killed_) return;
      const double end = Mapped(k, k < kb ? d : lb);
      RenderLocal(start, end);
      at = end;
      if (k < kb && !killed_) Call(std::function<void()>(onStepComplete_));
    }
  } else {
    RenderLocal(Mapped(ka, la), Mapped(ka, 0));
    double at = Mapped(ka, 0);
    int k = std::min(ka - 1, kb + 1);
    for (; k >= kb && !killed_; --k) {
      const double end = Mapped(k, d);
      if (end != at) RenderLocal(at, end);
      if (killed_) return;
      const double target = Mapped(k, k > kb ? 0 : lb);
      RenderLocal(end, target);
      at = target;
    }
  }
}

// ---- sequences ----------------------------------------------------------------------------

double TweenSequence::Entry::Span() const { return tween ? tween->Total() : 0.0; }

// A tween can have one parent at most. Once parent_ is set the manager passes the tween over, and
// its next Update takes it off the list.
bool TweenSequence::Adopt(const TweenPtr& tween) {
  if (!tween || tween.get() == this || tween->parent_ || tween->killed_) return false;
  tween->parent_ = this;
  tween->playing_ = true;
  return true;
}

// Entries stay sorted by start, equal starts in the order added. With duration_ at 0, appending
// tweens of 2 and 3 puts them at 0 and 2; joining one of 4 also starts it at 2 and raises the
// duration to 6.
void TweenSequence::Place(double at, TweenPtr tween) {
  Entry e;
  e.start = at;
  e.tween = std::move(tween);
  auto it = std::upper_bound(entries_.begin(), entries_.end(), at,
                             [](double t, const Entry& x) { return t < x.start; });
  double end = at + e.Span();
  entries_.insert(it, std::move(e));
  duration_ = std::max(duration_, end);
  lastStart_ = at;
}

TweenSequence& TweenSequence::Append(TweenPtr tween) {
  if (Adopt(tween)) Place(duration_, std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::Join(TweenPtr tween) {
  if (Adopt(tween)) Place(lastStart_, std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::Insert(float at, TweenPtr tween) {
  if (Adopt(tween)) Place(Sanitize(at), std::move(tween));
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  lastStart_ = duration_;
  duration_ += Sanitize(seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> f) {
  return InsertCallback(float(duration_), std::move(f));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> f) {
  Entry e;
  e.start = Sanitize(at);
  e.callback = std::move(f);
  auto it = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                             [](double t, const Entry& x) { return t < x.start; });
  duration_ = std::max(duration_, e.start);
  lastStart_ = e.start;
  entries_.insert(it, std::move(e));
  return *this;
}

void TweenSequence::RenderLocal(double from, double to) {
  // Work on a copy of the list: a callback may add to the sequence or kill it.
  const std::vector<Entry> entries = entries_;
  if (to >= from) {
    // A callback fires when its start is above from and at most to, so one at 1 fires for 0 to 1
    // but not again for 1 to 2. One at 0 needs this exception, and zeroFired_ keeps it from
    // repeating when MoveTo renders 0 to 0 and then walks on.
    const bool fromStart = from == 0 && !zeroFired_;
    if (from == 0) zeroFired_ = true;
    for (const Entry& e : entries) {
      if (killed_) return;
      if (e.callback) {
        if ((e.start > from || (fromStart && e.start == 0)) && e.start <= to) Call(e.callback);
        continue;
      }
      if (!e.tween || e.tween->killed_) continue;
      const double end = e.start + e.Span();
      // A child spanning 1 to 3 goes to min(5, 3) - 1 = 2, its end, when rendering from 2 to 5.
      // Children that ended before from are left alone.
      if (e.start <= to && end >= from) e.tween->MoveTo(std::min(to, end) - e.start);
    }
  } else {
    // Backwards: later tweens first, so that the earliest tween of a value has the last word.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (killed_) return;
      const Entry& e = *it;
      if (!e.tween || e.tween->killed_) continue;
      const double end = e.start + e.Span();
      // Rendering from 5 to 0 takes a child spanning 1 to 3 to max(0, 1) - 1 = 0. Callback entries
      // are skipped when going back.
      if (e.start <= from && end >= to) e.tween->MoveTo(std::max(to, e.start) - e.start);
    }
    // Rewinding to the start, as before each restarting loop, lets a callback at 0 fire again.
    if (to == 0) zeroFired_ = false;
  }
}

void TweenSequence::OnKilled(bool silent) {
  const std::vector<Entry> entries = std::move(entries_);
  entries_.clear();
  for (const Entry& e : entries) {
    if (!e.tween) continue;
    if (silent)
      e.tween->KillSilently();
    else
      e.tween->Kill(false);
  }
}

void TweenSequence::ReleaseFunctions() {
  Tween::ReleaseFunctions();
  for (Entry& e : entries_) e.callback = nullptr;
}

// ---- the manager --------------------------------------------------------------------------

void TweenManager::Add(TweenPtr t) { tweens_.push_back(std::move(t)); }

SequencePtr TweenManager::NewSequence() {
  auto s = std::make_shared<TweenSequence>();
  Add(s);
  return s;
}

// f runs as the tween's onComplete, so killing the tween early without completing it cancels the
// call.
TweenPtr TweenManager::DelayedCall(float delay, std::function<void()> f) {
  auto t = std::make_shared<ValueTween<float>>(nullptr, nullptr, 0.f, delay);
  t->SetEase(Ease::Linear).OnComplete(std::move(f));
  Add(t);
  return t;
}

void TweenManager::Update(float gameDelta, float realDelta) {
  // Tweens made during this update start moving on the next one.
  const std::vector<TweenPtr> snapshot = tweens_;
  for (const TweenPtr& t : snapshot) {
    if (t->killed_ || t->parent_) continue;
    if (t->LinkBroken()) {
      t->KillSilently();
      continue;
    }
    if (t->complete_) {  // finished by Goto or Complete
      if (t->autoKill_) t->Kill(false);
      continue;
    }
    if (!t->playing_) continue;
    const float step = t->clock_ == TweenClock::Unscaled ? realDelta : gameDelta;
    // With a step of 0 a tween that has not started still goes through, so its first state can be
    // shown.
    if (!(step > 0) && t->started_) continue;
    t->MoveTo(t->pos_ + std::max(0.0f, step));
    if (!t->killed_ && t->complete_ && t->autoKill_) t->Kill(false);
  }
  // Killed and adopted tweens stay listed until this point, so other walks over the list have to
  // skip them.
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const TweenPtr& t) { return t->killed_ || t->parent_; }),
                tweens_.end());
}

int TweenManager::Kill(const void* target, bool complete) {
  int n = 0;
  const std::vector<TweenPtr> snapshot = tweens_;
  for (const TweenPtr& t : snapshot)
    if (!t->killed_ && !t->parent_ && t->target_ == target) {
      t->Kill(complete);
      ++n;
    }
  return n;
}

void TweenManager::KillAll(bool complete) {
  const std::vector<TweenPtr> snapshot = tweens_;
  for (const TweenPtr& t : snapshot)
    if (!t->parent_) t->Kill(complete);
}

// Pausing runs no callbacks, so the list is walked directly. Tweens already paused are counted
// too.
int TweenManager::Pause(const void* target) {
  int n = 0;
  for (const TweenPtr& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->target_ == target) {
      t->Pause();
      ++n;
    }
  return n;
}

int TweenManager::Play(const void* target) {
  int n = 0;
  for (const TweenPtr& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->target_ == target) {
      t->Play();
      ++n;
    }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  for (const TweenPtr& t : tweens_)
    if (!t->killed_ && !t->parent_ && t->target_ == target && t->IsPlaying()) return true;
  return false;
}

int TweenManager::Count() const {
  int n = 0;
  for (const TweenPtr& t : tweens_)
    if (!t->killed_ && !t->parent_) ++n;
  return n;
}

double TweenManager::NextCompletionIn(float timeScale) const {
  double best = -1;
  for (const TweenPtr& t : tweens_) {
    if (t->killed_ || t->parent_ || !t->IsPlaying() || t->Endless()) continue;
    double left = std::max(0.0, t->Total() - t->pos_);
    // The result is in game seconds: 3 real seconds left at time scale 2 become 6.
    if (t->clock_ == TweenClock::Unscaled) {
      if (!(timeScale > 0)) continue;
      left *= timeScale;
    } else if (!(timeScale > 0)) {
      continue;
    }
    if (best < 0 || left < best) best = left;
  }
  return best;
}

// Drops the tweens without running their callbacks, onKill included.
void TweenManager::Clear() {
  std::vector<TweenPtr> all = std::move(tweens_);
  tweens_.clear();
  for (const TweenPtr& t : all) t->KillSilently();
}

}  // namespace tx
