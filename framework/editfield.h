#pragma once
// A single-line text field. Selection positions and lengths count bytes of the UTF-8 text;
// a length past the end selects up to the end, a start past the end puts the caret there.

#include "framework/control.h"

class EditField : public RectControl, public TextStyle {
 public:
  EditField();
  ~EditField() override;
  std::string_view className() const override { return "EditField"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  std::string Text() const;
  void SetText(std::string_view text);
  Integer SelStart() const;
  void SetSelStart(Integer byteOffset);
  Integer SelLength() const;
  void SetSelLength(Integer byteLength);
  std::string SelText() const;
  // Replaces the selection, or inserts at the caret when nothing is selected.
  void SetSelText(std::string_view text);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  Integer LimitText() const { return limitText_; }
  void SetLimitText(Integer limit);
  bool Password() const { return password_; }
  void SetPassword(bool password);
  Color TextColor{0, 0, 0};
  Color BackColor{255, 255, 255};
  bool Border = true, MultiLine = false, Styled = false, AcceptTabs = false;
  bool ScrollBarHorizontal = false, ScrollBarVertical = false, UseFocusRing = true;
  Integer Alignment = 0;
  std::string Format, Mask, DataSource, DataField;
  void applyTextStyle();

  // The standard edit actions, as the Edit menu performs them on the focused field.
  bool CanUndo() const;
  void Undo();
  void Cut();
  void Copy();
  void Paste();
  void Clear();  // removes the selection

  // Events; the defaults raise the installed handlers.
  virtual bool MouseDown(Integer x, Integer y);
  virtual void GotFocus() { raiseEvent("GotFocus"); }
  virtual void LostFocus() { raiseEvent("LostFocus"); }
  virtual void TextChange() { raiseEvent("TextChange"); }

 private:
  Integer limitText_ = 0;
  bool password_ = false;
};

// True while the mouse-down being handled is a contextual-menu click (the right button).
bool IsCMMClick();
