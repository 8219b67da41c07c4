/*
 * Shows rows in a table view without storing them: a model asks a callback for a cell's text when
 * the view needs it. The Listbox owns the model and the view only points to it, so the two must be
 * tied and parted in order. Selection changes and double clicks come back through Dispatch into
 * the virtual Change and DoubleClick. The column count and the kept width text meet in
 * applyColumnWidths, which runs again whenever either changes.
 */
#include "framework/listbox.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <utility>
#include <vector>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/qt_text.h"

// The list's rows are its keeper's: the model reads each cell from the CellSource when the
// view shows it, so that the list holds nothing per row.
class ListboxModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    QString text = toQString(cell(index.row(), index.column()));
    // A list text keeps its tabs; on screen each shows as a blank.
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section >= 0 && static_cast<std::size_t>(section) < headings_.size()) {
      return toQString(headings_[static_cast<std::size_t>(section)]);
    }
    return {};
  }

  int rows() const { return rows_; }
  int columns() const { return columns_; }
  // The rows go with the old columns, so the caller must show them again after changing the count.
  // A count below 1 becomes 1, which keeps the range 0 to columns_ - 1 in setHeadings valid.
  void setColumns(int columns) {
    beginResetModel();
    columns_ = std::max(columns, 1);
    dropRows();
    endResetModel();
  }
  void setHeadings(std::vector<std::string> headings) {
    headings_ = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
  }
  const std::vector<std::string>& headings() const { return headings_; }

  // Without a source the count is forced to 0, so rows_ above 0 means that source_ can be called:
  // setRows(5, nullptr) shows no rows. The reset also makes Qt clear the selection without sending
  // selectionChanged, so ListIndex becomes -1 and Change is not run.
  void setRows(int count, Listbox::CellSource cellOf) {
    beginResetModel();
    source_ = std::move(cellOf);
    rows_ = source_ ? std::max(count, 0) : 0;
    endResetModel();
  }
  std::string cell(int row, int column) const {
    // This test must come before the call: with no rows source_ is empty, and calling an empty
    // std::function throws.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return {};
    return source_(row, column);
  }
  void clear() {
    beginResetModel();
    dropRows();
    endResetModel();
  }

 private:
  void dropRows() {
    source_ = nullptr;
    rows_ = 0;
  }

  int columns_ = 1;
  int rows_ = 0;
  Listbox::CellSource source_;
  std::vector<std::string> headings_;
};

namespace {

// A flat table view: every row has the same height, so a million rows cost the view nothing
// per row.
class ListView : public QTableView {
 public:
  explicit ListView(Listbox& owner) : owner_(owner) {
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fitRowHeight();
  }
  // A font 16 pixels high gives rows of 20. The vertical header holds this size and governs the
  // rows even while hidden.
  void fitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

 protected:
  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
    // applyTextStyle reaches this through setFont, so the rows follow the new font.
    if (event->type() == QEvent::FontChange) fitRowHeight();
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QTableView::mouseDoubleClickEvent(event);
    // A double click anywhere in the list, on a row or not, is the list's DoubleClick.
    Dispatch([this] { owner_.DoubleClick(); });
  }

 private:
  Listbox& owner_;
};

QTableView* view(const Listbox& list) { return static_cast<QTableView*>(list.widget()); }

}  // namespace

// The order matters: setModel creates the selection model that the connection needs, and setWidget
// must come before applyColumnWidths, which finds the view through widget(). The model gets no Qt
// parent, so model_ alone deletes it.
Listbox::Listbox() {
  auto* list = new ListView(*this);
  model_ = std::make_unique<ListboxModel>();
  list->setModel(model_.get());
  QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged,
                   [this] { Dispatch([this] { Change(); }); });
  setWidget(list);
  applyColumnWidths();
}

Listbox::~Listbox() {
  // model_ is destroyed right after this body, before the base class part, so the view lets go of
  // it first.
  if (widget()) view(*this)->setModel(nullptr);
}

const PropertyTable& Listbox::properties() const { return ListboxProperties(); }

void Listbox::assignProperty(std::size_t id, const PropertyValue& value) {
  // Inherited ids go to the base; the rest are matched by name. A name that no branch knows ends
  // at assignTextStyle, and when that returns false the value is ignored.
  if (id < ListboxProperties().firstOwnId()) return RectControl::assignProperty(id, value);
  std::string_view name = ListboxProperties().at(id).name;
  if (name == "ColumnCount") SetColumnCount(PropertyInteger(value));
  else if (name == "ColumnWidths") SetColumnWidths(PropertyString(value));
  else if (name == "HasHeading") SetHasHeading(PropertyBoolean(value));
  else if (name == "InitialValue") SetInitialValue(PropertyString(value));
  else if (name == "ListIndex") SetListIndex(PropertyInteger(value));
  else if (name == "UseFocusRing") UseFocusRing = PropertyBoolean(value);
  else if (name == "HeadingIndex") HeadingIndex = PropertyInteger(value);
  else if (name == "ScrollBarHorizontal") {
    ScrollBarHorizontal = PropertyBoolean(value);
    view(*this)->setHorizontalScrollBarPolicy(ScrollBarHorizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (name == "ScrollBarVertical") {
    ScrollBarVertical = PropertyBoolean(value);
    view(*this)->setVerticalScrollBarPolicy(ScrollBarVertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  } else if (name == "GridLinesHorizontal") GridLinesHorizontal = PropertyInteger(value);
  else if (name == "GridLinesVertical") GridLinesVertical = PropertyInteger(value);
  else if (name == "DefaultRowHeight") DefaultRowHeight = PropertyInteger(value);
  else if (name == "Hierarchical") Hierarchical = PropertyBoolean(value);
  else if (name == "EnableDrag") EnableDrag = PropertyBoolean(value);
  else if (name == "EnableDragReorder") EnableDragReorder = PropertyBoolean(value);
  else if (name == "RequiresSelection") RequiresSelection = PropertyBoolean(value);
  else if (name == "SelectionType") {
    SelectionType = PropertyInteger(value);
    view(*this)->setSelectionMode(SelectionType == 0 ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
  } else if (name == "ColumnsResizable") {
    ColumnsResizable = PropertyBoolean(value);
    // The flag picks the resize mode of the pixel-wide columns, so it is stored first and the
    // widths are then applied again; this also undoes widths the user has dragged.
    applyColumnWidths();
  } else if (name == "AutoHideScrollbars") AutoHideScrollbars = PropertyBoolean(value);
  else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

Integer Listbox::ColumnCount() const { return model_->columns(); }

void Listbox::SetColumnCount(Integer count) {
  model_->setColumns(count);
  applyColumnWidths();
}

void Listbox::SetColumnWidths(std::string_view widths) {
  columnWidths_ = widths;
  applyColumnWidths();
}

// With "50, *,0" and four columns the parts are "50", "*" and "0": the first column is 50 pixels
// wide, the second stretches, the third is hidden and the fourth, which has no part, stretches
// too. Parts beyond the last column have no effect until the count grows.
void Listbox::applyColumnWidths() {
  QHeaderView* header = view(*this)->horizontalHeader();
  std::vector<std::string> parts;
  std::string current;
  for (char c : columnWidths_) {
    if (c == ',') {
      parts.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current.push_back(c);
    }
  }
  parts.push_back(current);
  for (int c = 0; c < model_->columns(); ++c) {
    std::string width = static_cast<std::size_t>(c) < parts.size() ? parts[static_cast<std::size_t>(c)] : "*";
    if (width == "*" || width.empty()) {
      header->setSectionResizeMode(c, QHeaderView::Stretch);
      // Shown explicitly, as an earlier width text may have hidden this column.
      view(*this)->setColumnHidden(c, false);
    } else if (std::atoi(width.c_str()) <= 0) {
      // Negative and non-numeric parts land here as well as 0, since atoi gives 0 for text without
      // a leading number.
      view(*this)->setColumnHidden(c, true);
    } else {
      header->setSectionResizeMode(c, ColumnsResizable ? QHeaderView::Interactive : QHeaderView::Fixed);
      header->resizeSection(c, std::atoi(width.c_str()));
      view(*this)->setColumnHidden(c, false);
    }
  }
}

void Listbox::SetHasHeading(bool hasHeading) {
  HasHeading = hasHeading;
  view(*this)->horizontalHeader()->setVisible(hasHeading);
}

void Listbox::SetInitialValue(std::string_view headings) {
  std::vector<std::string> parts;
  std::string current;
  // Unlike in the widths, spaces are kept. An empty part holds its place: "Name", two tabs and
  // "Size" give three headings, the second blank. The column count is left alone.
  for (char c : headings) {
    if (c == '\t') {
      parts.push_back(current);
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  parts.push_back(current);
  model_->setHeadings(std::move(parts));
}

std::string Listbox::Heading(Integer column) const {
  const auto& headings = model_->headings();
  if (column < 0 || static_cast<std::size_t>(column) >= headings.size()) return {};
  return headings[static_cast<std::size_t>(column)];
}

Integer Listbox::ListCount() const { return model_->rows(); }

Integer Listbox::ListIndex() const {
  // With several rows selected this takes the first that Qt lists, which need not be the topmost.
  auto rows = view(*this)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void Listbox::SetListIndex(Integer row) {
  QTableView* list = view(*this);
  // Any row outside the list, such as -1, deselects.
  if (row < 0 || row >= ListCount()) {
    list->selectionModel()->clearSelection();
    return;
  }
  QModelIndex index = model_->index(row, 0);
  // The Rows flag widens the selection from column 0 to the whole row, which selectedRows needs in
  // order to count it. If the selection changes, Change runs just as after a click.
  list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  // Moves the keyboard's starting point to the row; NoUpdate keeps this from touching the
  // selection just made.
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  list->scrollTo(index);
}

Integer Listbox::SelCount() const {
  return static_cast<Integer>(view(*this)->selectionModel()->selectedRows().size());
}

void Listbox::ShowRows(Integer count, CellSource cellOf) { model_->setRows(count, std::move(cellOf)); }

void Listbox::DeleteAllRows() { model_->clear(); }

std::string Listbox::Cell(Integer row, Integer column) const { return model_->cell(row, column); }

void Listbox::applyTextStyle() { widget()->setFont(layoutFont(*this)); }
