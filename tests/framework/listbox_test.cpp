// Rows a list shows from their keeper: the view lists them, and the list copies them in
// before it changes anything, so that its rows never change under the keeper's.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>

#include <string>
#include <vector>

#include "framework/listbox.h"

namespace {

// Two columns: the keeper's text and the row's number.
std::vector<std::string> ListedCells(const Listbox& list) {
  std::vector<std::string> cells;
  for (Integer row = 0; row < list.ListCount(); ++row) cells.push_back(list.Cell(row, 0) + "|" + list.Cell(row, 1));
  return cells;
}

Listbox::CellSource ReadFrom(const std::vector<std::string>& kept) {
  return [&kept](Integer row, Integer column) {
    return column == 0 ? kept[static_cast<std::size_t>(row)] : std::to_string(row);
  };
}

TEST(Listbox, SourceRowsReachTheViewAfterTheRowsHeld) {
  Listbox list;
  list.SetColumnCount(2);
  const std::vector<std::string> kept{"a", "b", "c"};
  list.AddRow("first");
  list.AddRows(3, ReadFrom(kept));
  EXPECT_EQ(list.LastIndex(), 3);
  EXPECT_EQ(ListedCells(list), (std::vector<std::string>{"first|", "a|0", "b|1", "c|2"}));
  EXPECT_EQ(list.Cell(4, 0), "");
  EXPECT_EQ(list.Cell(1, 2), "");
  QCoreApplication::processEvents();
  const auto* view = static_cast<const QAbstractItemView*>(list.widget());
  ASSERT_EQ(view->model()->rowCount(), 4);
  EXPECT_EQ(view->model()->index(3, 0).data().toString(), QStringLiteral("c"));
}

TEST(Listbox, ChangesFirstCopyTheSourceRowsIn) {
  const struct {
    const char* name;
    void (*change)(Listbox&);
    std::vector<std::string> listed;
  } cases[] = {
      {"a cell set", [](Listbox& list) { list.SetCell(1, 0, "set"); }, {"a|0", "set|1", "c|2"}},
      {"a row added", [](Listbox& list) { list.AddRow("added"); }, {"a|0", "b|1", "c|2", "added|"}},
      {"more source rows", [](Listbox& list) { list.AddRows(1, [](Integer, Integer) { return std::string("x"); }); },
       {"a|0", "b|1", "c|2", "x|x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Listbox list;
    list.SetColumnCount(2);
    std::vector<std::string> kept{"a", "b", "c"};
    list.AddRows(3, ReadFrom(kept));
    c.change(list);
    // The keeper is free to change its rows once the list holds copies.
    kept.assign(3, "changed");
    EXPECT_EQ(ListedCells(list), c.listed);
  }
}

TEST(Listbox, DeletingAllRowsLetsTheSourceGo) {
  Listbox list;
  list.SetColumnCount(2);
  {
    const std::vector<std::string> kept{"a"};
    list.AddRows(1, ReadFrom(kept));
    list.DeleteAllRows();
  }
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.Cell(0, 0), "");
  list.AddRow("after");
  EXPECT_EQ(ListedCells(list), (std::vector<std::string>{"after|"}));
}

}  // namespace
