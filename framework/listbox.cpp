#include "framework/listbox.h"

#include <QAbstractTableModel>
#include <utility>
#include <vector>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTableView>

#include "framework/application.h"
#include "framework/core/class_tables.h"
#include "framework/core/packed_rows.h"
#include "framework/qt_text.h"

// The rows the list holds live packed (framework/core/packed_rows.h); after them may come
// "source rows", which the list reads from their keeper's CellSource instead of holding them.
// Rows added since the view was last told are "pending": the view learns of them in one
// insertion on the next turn of the event loop, so a million rows added in a loop reach it
// at once.
class ListboxModel : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(committed_);
  }
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_.columns(); }
  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    QString text = toQString(cell(static_cast<std::size_t>(index.row()), index.column()));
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

  std::size_t size() const { return rows_.size() + sourceRows_; }
  int columns() const { return rows_.columns(); }
  void setColumns(int columns) {
    beginResetModel();
    rows_.setColumns(columns);
    dropSourceRows();
    committed_ = 0;
    endResetModel();
  }
  void setHeadings(std::vector<std::string> headings) {
    headings_ = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(rows_.columns() - 1, 0));
  }
  const std::vector<std::string>& headings() const { return headings_; }

  void addRow(std::string_view first) {
    copySourceRows();
    rows_.addRow({first});
    scheduleFlush();
  }
  void addRows(std::size_t count, Listbox::CellSource cellOf) {
    if (count == 0) return;
    copySourceRows();
    source_ = std::move(cellOf);
    sourceRows_ = count;
    scheduleFlush();
  }
  std::string cell(std::size_t row, int column) const {
    if (row < rows_.size()) return std::string(rows_.cell(row, column));
    if (row >= size() || column < 0 || column >= rows_.columns()) return {};
    return source_(static_cast<Integer>(row - rows_.size()), column);
  }
  void setCell(std::size_t row, int column, std::string_view text) {
    if (row >= rows_.size() && row < size()) copySourceRows();
    rows_.setCell(row, column, text);
    if (row < committed_ && column < rows_.columns()) {
      QModelIndex changed = index(static_cast<int>(row), column);
      emit dataChanged(changed, changed);
    }
  }
  void clear() {
    beginResetModel();
    rows_.clear();
    dropSourceRows();
    committed_ = 0;
    endResetModel();
  }
  void flush() {
    if (committed_ == size()) return;
    if (committed_ == 0) {
      // Into an empty list the rows come as a reset, which the view takes in far less time
      // than an insertion of a million rows.
      beginResetModel();
      committed_ = size();
      endResetModel();
    } else {
      beginInsertRows(QModelIndex(), static_cast<int>(committed_), static_cast<int>(size() - 1));
      committed_ = size();
      endInsertRows();
    }
  }

 private:
  // The source rows become rows the list holds, so that the list can change them; the rows
  // stay the same, so the view is not told.
  void copySourceRows() {
    if (sourceRows_ == 0) return;
    const std::size_t count = std::exchange(sourceRows_, 0);
    const auto columns = static_cast<std::size_t>(rows_.columns());
    std::vector<std::string> texts(columns);
    std::vector<PackedRows::CellText> cells(columns, PackedRows::CellText(std::string_view()));
    for (std::size_t row = 0; row < count; ++row) {
      for (std::size_t c = 0; c < columns; ++c) {
        texts[c] = source_(static_cast<Integer>(row), static_cast<Integer>(c));
        cells[c] = PackedRows::CellText(texts[c]);
      }
      rows_.addRow(cells.data(), cells.size());
    }
    source_ = nullptr;
  }
  void dropSourceRows() {
    source_ = nullptr;
    sourceRows_ = 0;
  }
  void scheduleFlush() {
    if (flushScheduled_) return;
    flushScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
      flushScheduled_ = false;
      flush();
    });
  }

  PackedRows rows_{1};
  Listbox::CellSource source_;
  std::size_t sourceRows_ = 0;
  std::size_t committed_ = 0;
  bool flushScheduled_ = false;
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
  void fitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4); }

 protected:
  void changeEvent(QEvent* event) override {
    QTableView::changeEvent(event);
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
  if (widget()) view(*this)->setModel(nullptr);
}

const PropertyTable& Listbox::properties() const { return ListboxProperties(); }

void Listbox::assignProperty(std::size_t id, const PropertyValue& value) {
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
    applyColumnWidths();
  } else if (name == "AutoHideScrollbars") AutoHideScrollbars = PropertyBoolean(value);
  else if (name == "DataSource") DataSource = PropertyString(value);
  else if (name == "DataField") DataField = PropertyString(value);
  else if (assignTextStyle(*this, name, value)) applyTextStyle();
}

Integer Listbox::ColumnCount() const { return model_->columns(); }

void Listbox::SetColumnCount(Integer count) {
  model_->setColumns(count);
  lastIndex_ = -1;
  applyColumnWidths();
}

void Listbox::SetColumnWidths(std::string_view widths) {
  columnWidths_ = widths;
  applyColumnWidths();
}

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
      view(*this)->setColumnHidden(c, false);
    } else if (std::atoi(width.c_str()) <= 0) {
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

Integer Listbox::ListCount() const { return static_cast<Integer>(model_->size()); }

Integer Listbox::ListIndex() const {
  auto rows = view(*this)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void Listbox::SetListIndex(Integer row) {
  flushPendingRows();
  QTableView* list = view(*this);
  if (row < 0 || row >= ListCount()) {
    list->selectionModel()->clearSelection();
    return;
  }
  QModelIndex index = model_->index(row, 0);
  list->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
  list->scrollTo(index);
}

Integer Listbox::SelCount() const {
  return static_cast<Integer>(view(*this)->selectionModel()->selectedRows().size());
}

void Listbox::AddRow(std::string_view text) {
  model_->addRow(text);
  lastIndex_ = ListCount() - 1;
}

void Listbox::AddRows(Integer count, CellSource cellOf) {
  if (count <= 0) return;
  model_->addRows(static_cast<std::size_t>(count), std::move(cellOf));
  lastIndex_ = ListCount() - 1;
}

void Listbox::DeleteAllRows() {
  model_->clear();
  lastIndex_ = -1;
}

std::string Listbox::Cell(Integer row, Integer column) const {
  if (row < 0) return {};
  return model_->cell(static_cast<std::size_t>(row), column);
}

void Listbox::SetCell(Integer row, Integer column, std::string_view text) {
  if (row < 0) return;
  model_->setCell(static_cast<std::size_t>(row), column, text);
}

void Listbox::applyTextStyle() { widget()->setFont(layoutFont(*this)); }

void Listbox::flushPendingRows() { model_->flush(); }
