// A one-line text field: UTF-8 text typed through SDL text input (so Chinese comes through the
// input method, with the text being composed shown underlined), a caret moved by the arrows,
// Home and End, Backspace and Delete, a length limit, Enter to submit and Escape to leave.
// The text is shown as typed: tags in it are not interpreted.
#pragma once
#include <functional>
#include <string>

#include "ui/Widget.h"

namespace tx::ui {

class TextInput : public Widget {
 public:
  TextInput();

  std::string placeholder;
  size_t characterLimit = 0;  // characters (not bytes); 0: no limit
  float fontSize = 22;
  std::function<void(const std::string&)> onValueChanged;
  std::function<void(const std::string&)> onSubmit;   // Enter
  std::function<void(const std::string&)> onEndEdit;  // focus lost

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);  // tells onValueChanged when it changed
  void SetTextWithoutNotify(const std::string& text);
  size_t Caret() const { return caret_; }  // byte offset into the text

  // Typing, as the focused field receives it (also what tests call).
  void InsertText(const std::string& utf8);
  void Backspace();
  void DeleteForward();
  void MoveCaret(int characters);
  void CaretHome() { caret_ = 0; }
  void CaretEnd() { caret_ = text_.size(); }

  bool AcceptsFocus() const override { return true; }
  void OnFocus(bool focused) override;
  bool IsFocused() const { return focused_; }
  bool Handles(PointerKind kind) const override;
  void Update(UpdateContext& ctx) override;
  void Draw(DrawContext& ctx) override;

 private:
  void Changed();
  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
  float blink_ = 0;
  std::string composition_;
};

}  // namespace tx::ui
