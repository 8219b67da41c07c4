#pragma once
// A contextual menu: rows filled just before it opens; choosing one raises Action with the
// row's text.

#include <string>
#include <vector>

#include "framework/control.h"

class ContextualMenu : public Control {
 public:
  std::string_view className() const override { return "ContextualMenu"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  bool UseCMM = true;
  bool UseMacCMM = false;

  void DeleteAllRows() { rows_.clear(); }
  void AddRow(std::string_view text) { rows_.emplace_back(text); }
  // A separator row is the text "-".
  void AddSeparator() { rows_.emplace_back("-"); }
  const std::vector<std::string>& rows() const { return rows_; }
  // Shows the menu at the mouse; the chosen row's Action runs before Open returns.
  void Open();

  virtual void Action(const std::string& text) { raiseTextEvent("Action", text); }

 private:
  std::vector<std::string> rows_;
};
