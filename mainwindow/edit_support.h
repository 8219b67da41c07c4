#pragma once
// The input field that tracks its focus and serves "全てを選択", and its contextual menu.

#include <string>

#include "framework/contextualmenu.h"
#include "framework/editfield.h"

class allEditfield : public EditField {
 public:
  bool sentaku = false;
  std::string_view className() const override { return "allEditfield"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;
  void GotFocus() override;
  void LostFocus() override;
  void EnableMenuItems() override;
  bool _menu_all_Action();
};

class EditCMenu : public ContextualMenu {
 public:
  EditField* CMEditfield = nullptr;
  std::string_view className() const override { return "EditCMenu"; }
  const PropertyTable& properties() const override;
  void Action(const std::string& text) override;
};

namespace global {
// True when the mouse-down being handled is a contextual-menu click; the menu has then been
// filled for the field and opened.
bool MG_EditMenu(EditField& field, EditCMenu& menu);
}  // namespace global
