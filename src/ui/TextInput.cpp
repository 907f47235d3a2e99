/*
 * A single-line text field edited through SDL text input. Text is held as UTF-8 and caret_ is a
 * byte offset into it, which the editing methods move by whole code points. While focused, Update
 * feeds typed text and keys into those methods; edits that alter the text end in Changed, which
 * calls onValueChanged. Text still being composed is kept apart in composition_ and is only drawn,
 * at the caret, until it arrives as typed text.
 */
#include "ui/TextInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/Input.h"
#include "platform/TextRenderer.h"
#include "platform/Utf8.h"
#include "ui/Canvas.h"
#include "ui/Theme.h"

namespace tx::ui {

namespace {
// UTF-8 bytes after the first of a code point have the form 10xxxxxx; a caret must not stop in
// front of one.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

TextInput::TextInput() { sizeDelta = {300, 40}; }

void TextInput::Changed() {
  if (onValueChanged) onValueChanged(text_);
}

void TextInput::SetTextWithoutNotify(const std::string& t) {
  text_.clear();
  caret_ = 0;
  // Re-encode so that malformed bytes never reach the text.
  std::string clean = platform::EncodeUtf8(platform::DecodeUtf8(t));
  std::vector<uint32_t> cps = platform::DecodeUtf8(clean);
  // The limit counts code points, not bytes, so the cut is made on the decoded text and can't
  // split a character.
  if (characterLimit > 0 && cps.size() > characterLimit) cps.resize(characterLimit);
  text_ = platform::EncodeUtf8(cps);
  caret_ = text_.size();
}

void TextInput::SetText(const std::string& t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  // Compared after cleaning and cutting, so a new string that ends up as the same text raises no
  // call.
  if (text_ != before) Changed();
}

void TextInput::InsertText(const std::string& utf8) {
  std::vector<uint32_t> add;
  for (uint32_t cp : platform::DecodeUtf8(utf8))
    if (cp >= 0x20 && cp != 0x7F) add.push_back(cp);  // no line breaks or control characters
  if (characterLimit > 0) {
    size_t have = platform::CodePointCount(text_);
    if (have >= characterLimit) return;
    // Keeps the part that fits: with a limit of 10 and 8 present, typing 5 adds the first 2.
    if (add.size() > characterLimit - have) add.resize(characterLimit - have);
  }
  if (add.empty()) return;
  std::string piece = platform::EncodeUtf8(add);
  text_.insert(caret_, piece);
  caret_ += piece.size();
  Changed();
}

void TextInput::Backspace() {
  if (caret_ == 0) return;
  size_t n = platform::LastCodePointLength(std::string_view(text_).substr(0, caret_));
  text_.erase(caret_ - n, n);
  caret_ -= n;
  Changed();
}

void TextInput::DeleteForward() {
  if (caret_ >= text_.size()) return;
  // Takes the lead byte and its continuation bytes, so a three-byte character goes in one press.
  // The caret stays where it is.
  size_t n = 1;
  while (caret_ + n < text_.size() && IsContinuation(text_[caret_ + n])) ++n;
  text_.erase(caret_, n);
  Changed();
}

// Negative moves left, positive right, one code point per count, stopping at either end of the
// text.
void TextInput::MoveCaret(int chars) {
  while (chars < 0 && caret_ > 0) {
    --caret_;
    while (caret_ > 0 && IsContinuation(text_[caret_])) --caret_;
    ++chars;
  }
  while (chars > 0 && caret_ < text_.size()) {
    ++caret_;
    while (caret_ < text_.size() && IsContinuation(text_[caret_])) ++caret_;
    --chars;
  }
}

void TextInput::OnFocus(bool f) {
  // A repeated call with the same state must not raise onEndEdit again or restart text input.
  if (f == focused_) return;
  focused_ = f;
  blink_ = 0;
  composition_.clear();
  // Without SDL video the focus state still changes, but the text input calls are skipped.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (f) {
      platform::RectF r = ScreenRect();
      SDL_Rect rect{int(r.x), int(r.y), int(r.w), int(r.h)};
      // Tells the system where the field is, so an input method can put its candidate window
      // nearby. The rectangle is taken once, on gaining focus.
      SDL_SetTextInputRect(&rect);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  if (!f && onEndEdit) onEndEdit(text_);
}

bool TextInput::Handles(PointerKind k) const {
  return k == PointerKind::Down || Widget::Handles(k);
}

void TextInput::Update(UpdateContext& ctx) {
  if (!focused_) return;
  // A field hidden or disabled while focused gives up the focus before it reads any input.
  if (!IsActiveInHierarchy() || !IsInteractableInHierarchy()) {
    ctx.canvas.SetFocus(nullptr);
    return;
  }
  blink_ += ctx.deltaTime;
  auto& in = ctx.input;
  // Typed text goes in before the keys are handled, so a Backspace or Enter in the same frame acts
  // on the text including it.
  if (!in.TextTyped().empty()) InsertText(in.TextTyped());
  composition_ = in.Composition();
  if (in.KeyDown(SDLK_BACKSPACE)) Backspace();
  if (in.KeyDown(SDLK_DELETE)) DeleteForward();
  if (in.KeyDown(SDLK_LEFT)) MoveCaret(-1);
  if (in.KeyDown(SDLK_RIGHT)) MoveCaret(1);
  if (in.KeyDown(SDLK_HOME)) CaretHome();
  if (in.KeyDown(SDLK_END)) CaretEnd();
  if (in.KeyDown(SDLK_RETURN) || in.KeyDown(SDLK_KP_ENTER)) {
    // Enter submits and then drops the focus; Escape only drops it, and the edits made so far
    // stay.
    if (onSubmit) onSubmit(text_);
    ctx.canvas.SetFocus(nullptr);
  } else if (in.KeyDown(SDLK_ESCAPE)) {
    ctx.canvas.SetFocus(nullptr);
  }
}

void TextInput::Draw(DrawContext& ctx) {
  platform::RectF r = ScreenRect();
  float s = ToScreen().a;
  float a = ctx.alpha * (IsInteractableInHierarchy() ? 1.0f : 0.5f);
  ctx.renderer.FillRect(r, MultiplyAlpha(theme::kField, a));
  ctx.renderer.DrawRectOutline(r, std::max(1.0f, 2 * s),
                               MultiplyAlpha(focused_ ? theme::kParchment : theme::kGoldDim, a));
  int px = std::max(1, int(std::lround(fontSize * s)));
  platform::LineMetrics m = ctx.text.Metrics(px);
  float pad = 8 * s;
  float ty = std::floor(r.y + (r.h - float(m.ascent - m.descent)) / 2);
  std::string before = text_.substr(0, caret_);
  float caretX = ctx.text.MeasurePlain(before, px).x + ctx.text.MeasurePlain(composition_, px).x;
  // Keep the caret in view: long text scrolls to the left.
  float inner = r.w - 2 * pad;
  // Zero while the caret fits; with inner 200 and the caret at 250 the text moves by -52, leaving
  // 2 px for the caret.
  float shift = std::min(0.0f, inner - caretX - 2);
  ctx.canvas.PushClip(ctx.renderer, {r.x + pad * 0.5f, r.y, r.w - pad, r.h});
  float x = r.x + pad + shift;
  if (text_.empty() && composition_.empty() && !placeholder.empty()) {
    ctx.text.DrawPlain(placeholder, {x, ty}, px, MultiplyAlpha(theme::kTextDim, a));
  } else {
    ctx.text.DrawPlain(before, {x, ty}, px, MultiplyAlpha(theme::kText, a));
    // Composed text is drawn and underlined here, pushing the text after the caret to the right
    // without being part of text_.
    float bx = x + ctx.text.MeasurePlain(before, px).x;
    if (!composition_.empty()) {
      float cw = ctx.text.MeasurePlain(composition_, px).x;
      ctx.text.DrawPlain(composition_, {bx, ty}, px, MultiplyAlpha(theme::kParchment, a));
      ctx.renderer.FillRect({bx, ty + float(m.ascent) + 2, cw, std::max(1.0f, s)},
                            MultiplyAlpha(theme::kParchment, a));
      bx += cw;
    }
    ctx.text.DrawPlain(std::string_view(text_).substr(caret_), {bx, ty}, px,
                       MultiplyAlpha(theme::kText, a));
  }
  // Shown for the first 0.6 of each second; OnFocus resets blink_, so the caret is visible as soon
  // as the field gains focus.
  if (focused_ && std::fmod(blink_, 1.0f) < 0.6f)
    ctx.renderer.FillRect({x + caretX, ty, std::max(1.0f, 2 * s), float(m.ascent - m.descent)},
                          MultiplyAlpha(theme::kParchment, a));
  ctx.canvas.PopClip(ctx.renderer);
}

}  // namespace tx::ui
