#pragma once
// The one menu bar, built in code.
#include "framework/menu.h"

class Menu : public MenuBar {
 public:
  std::string_view className() const override { return "Menu"; }
  // Builds the whole bar.
  void Constructor();
  // The single bar, built on first use.
  static Menu& Instance();
};

MenuItem& menu_Open();
MenuItem& menu_all();
