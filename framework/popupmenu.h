#pragma once
#include "framework/control.h"

// A popup menu of text rows; a change of the chosen row raises Change.
class PopupMenu : public RectControl, public TextStyle {
 public:
  PopupMenu();
  std::string_view className() const override { return "PopupMenu"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  void AddRow(std::string_view text);
  void DeleteAllRows();
  Integer ListCount() const;
  Integer ListIndex() const;
  void SetListIndex(Integer row);
  std::string Text() const;
  std::string List(Integer row) const;
  // Rows, one per line.
  void SetInitialValue(std::string_view rows);
  std::string DataSource, DataField;
  void applyTextStyle();

  virtual void Change() { raiseEvent("Change"); }
};
