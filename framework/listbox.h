#pragma once
// A list of rows with columns, shown through a list model, so that a million rows list and
// scroll at once. Rows added in one go reach the view together on the next turn of the
// event loop.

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
  // The last row added, -1 when none has been.
  Integer LastIndex() const { return lastIndex_; }
  // The selected row, -1 when none.
  Integer ListIndex() const;
  void SetListIndex(Integer row);
  Integer SelCount() const;
  void AddRow(std::string_view text);
  // The text of cell (row, column) of rows that another object keeps.
  using CellSource = std::function<std::string(Integer row, Integer column)>;
  // Adds count rows after the last whose cells are not copied in but read from cellOf (rows
  // 0 to count - 1 of its own) whenever they are shown or asked for, so that a million rows
  // cost the list nothing each. What cellOf reads must stay alive and unchanged while the list
  // shows them, that is until DeleteAllRows or SetColumnCount; whatever adds rows or sets a
  // cell in the meantime first copies them in.
  void AddRows(Integer count, CellSource cellOf);
  void DeleteAllRows();
  // The text of a cell; "" outside the rows and columns.
  std::string Cell(Integer row, Integer column) const;
  void SetCell(Integer row, Integer column, std::string_view text);

  bool HasHeading = false, UseFocusRing = true, Hierarchical = false, EnableDrag = false;
  bool EnableDragReorder = false, RequiresSelection = false, ColumnsResizable = false;
  bool AutoHideScrollbars = true, ScrollBarHorizontal = false, ScrollBarVertical = true;
  Integer SelectionType = 0, HeadingIndex = -1, GridLinesHorizontal = 0, GridLinesVertical = 0;
  Integer DefaultRowHeight = -1;
  std::string DataSource, DataField;
  void applyTextStyle();

  virtual void DoubleClick() { raiseEvent("DoubleClick"); }
  virtual void Change() { raiseEvent("Change"); }

  // Rows the view has not been told of yet are told now.
  void flushPendingRows();

 private:
  std::unique_ptr<ListboxModel> model_;
  Integer lastIndex_ = -1;
  std::string columnWidths_;
  void applyColumnWidths();
};
