// Rows a list shows from their keeper: the view lists them as the keeper has them, and the
// list lets the keeper go once it shows other rows or none.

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

TEST(Listbox, ShownRowsReachTheViewAsTheirKeeperHasThem) {
  Listbox list;
  list.SetColumnCount(2);
  std::vector<std::string> kept{"a", "b", "c"};
  list.ShowRows(3, ReadFrom(kept));
  EXPECT_EQ(ListedCells(list), (std::vector<std::string>{"a|0", "b|1", "c|2"}));
  for (const auto& [row, column] : {std::pair{3, 0}, {-1, 0}, {0, 2}, {0, -1}}) {
    EXPECT_EQ(list.Cell(row, column), "") << row << "," << column;
  }
  QCoreApplication::processEvents();
  const auto* view = static_cast<const QAbstractItemView*>(list.widget());
  ASSERT_EQ(view->model()->rowCount(), 3);
  kept[2] = "c\t/\td";
  EXPECT_EQ(view->model()->index(2, 0).data().toString(), QStringLiteral("c / d"));
}

TEST(Listbox, OtherRowsOrNoneLetTheKeeperGo) {
  const struct {
    const char* name;
    void (*change)(Listbox&);
    std::vector<std::string> listed;
  } cases[] = {
      {"all rows deleted", [](Listbox& list) { list.DeleteAllRows(); }, {}},
      {"columns set anew", [](Listbox& list) { list.SetColumnCount(2); }, {}},
      {"other rows shown",
       [](Listbox& list) { list.ShowRows(1, [](Integer, Integer) { return std::string("x"); }); },
       {"x|x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Listbox list;
    list.SetColumnCount(2);
    {
      const std::vector<std::string> kept{"a", "b"};
      list.ShowRows(2, ReadFrom(kept));
      c.change(list);
    }
    // The keeper is gone: a list that still read it would fault under AddressSanitizer.
    EXPECT_EQ(ListedCells(list), c.listed);
  }
}

}  // namespace
