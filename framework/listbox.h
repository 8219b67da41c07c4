#pragma once
// A list of rows with columns whose cells the list reads from their keeper when it shows them,
// through a list model, so that a million rows list and scroll at once.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/control.h"

class ListboxModel;

class Listbox : public RectControl, public TextStyle {
 public:
  Listbox();
  ~Listbox() override;
  std::string_view className() const override { return "Listbox"; }
  const PropertyTable& properties() const override;
  void assignProperty(std::size_t id, const PropertyValue& value) override;

  Integer ColumnCount() const;
  void SetColumnCount(Integer count);
  // Widths separated by commas: pixels, or "*" for the rest of the width.
  void SetColumnWidths(std::string_view widths);
  void SetHasHeading(bool hasHeading);
  // The heading texts, separated by tabs.
  void SetInitialValue(std::string_view headings);
  std::string Heading(Integer column) const;

  Integer ListCount() const;
  // The selected row, -1 when none.
  Integer ListIndex() const;
  void SetListIndex(Integer row);
  Integer SelCount() const;
  // The text of cell (row, column) of rows that another object keeps.
  using CellSource = std::function<std::string(Integer row, Integer column)>;
  // The list shows count rows in place of those it showed, and reads the cells of each from
  // cellOf whenever the row is shown or asked for. What cellOf reads must stay alive and
  // unchanged until the list shows other rows or none (DeleteAllRows, SetColumnCount).
  void ShowRows(Integer count, CellSource cellOf);
  void DeleteAllRows();
  // The text of a cell; "" outside the rows and columns.
  std::string Cell(Integer row, Integer column) const;

  bool HasHeading = false, UseFocusRing = true, Hierarchical = false, EnableDrag = false;
  bool EnableDragReorder = false, RequiresSelection = false, ColumnsResizable = false;
  bool AutoHideScrollbars = true, ScrollBarHorizontal = false, ScrollBarVertical = true;
  Integer SelectionType = 0, HeadingIndex = -1, GridLinesHorizontal = 0, GridLinesVertical = 0;
  Integer DefaultRowHeight = -1;
  std::string DataSource, DataField;
  void applyTextStyle();

  virtual void DoubleClick() { raiseEvent("DoubleClick"); }
  virtual void Change() { raiseEvent("Change"); }

 private:
  std::unique_ptr<ListboxModel> model_;
  std::string columnWidths_;
  void applyColumnWidths();
};
