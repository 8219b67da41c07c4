// Intake of game records: lines from a file chosen in the open dialog, from a dropped file
// and from dropped text go into the record store, and the record list is rebuilt from it.

#include <memory>
#include <string>

#include "framework/application.h"
#include "framework/editfield.h"
#include "framework/files.h"
#include "framework/listbox.h"
#include "framework/runtime.h"
#include "mainwindow/main_window.h"
#include "records/core/kifu_line.h"
#include "records/core/kifu_text.h"

namespace {

// Reads every line of the file as MP_ReadKifu reads a line; a file that cannot be opened
// gives none. The records keep their moves in the file's text, which a million records would
// otherwise copy.
void ReadKifuFile(MainWindow& window, const FolderItem& file) {
  std::unique_ptr<TextInputStream> stream = file.OpenAsTextFile();
  if (!stream) return;
  AddKifuLines(window.p_Kifu, stream->Text(), stream->Owner());
  stream->Close();
}

}  // namespace

void MainWindow::MP_ReadKifu(std::string_view line) { AddKifuLine(p_Kifu, line); }

void MainWindow::MP_KifuListRead() {
  Listbox& list = ControlByName<Listbox>(*this, "ListBox1");
  list.DeleteAllRows();
  // List row r shows store row r, read from the store when it is shown rather than copied: a
  // million records would otherwise be held twice. The store keeps its rows as they are until
  // PushButton8 empties it, and that empties the list first.
  list.ShowRows(p_Kifu.Ubound() + 1, [this](Integer row, Integer column) {
    if (column == 0) return KifuListText(p_Kifu.Cell(row, 0), p_Kifu.Cell(row, 1), p_Kifu.Cell(row, 2));
    return std::string(p_Kifu.Cell(row, 3));
  });
}

void MainWindow::MP_KifuFileOpen() {
  // The record files' own description of their type; the dialog is asked for the type of
  // that name that start-up registered, so this object goes no further.
  FileType recordFiles;
  recordFiles.Name = "text";
  recordFiles.Extensions = ".txt;.text";

  if (std::unique_ptr<FolderItem> chosen = GetOpenFolderItem("text")) ReadKifuFile(*this, *chosen);
  // After Cancel too: the list is rebuilt (and loses its selection) in every case.
  MP_KifuListRead();
}

void MainWindow::DropObject(DragItem& item, Integer) {
  // A dropped text is one record line, line breaks and all. Only the line ends at its very end
  // are left out: a line dragged from an editor brings its own CR LF with it, which would
  // otherwise be the record's last move pair, an illegal one.
  do {
    if (item.TextAvailable()) {
      const std::string text = item.Text();
      const std::size_t lastKept = text.find_last_not_of("\r\n");
      MP_ReadKifu(std::string_view(text).substr(0, lastKept == std::string::npos ? 0 : lastKept + 1));
    }
  } while (item.NextItem());
  // The walk stops on the last item, so of several dropped files only the last is read.
  if (item.FolderItemAvailable()) {
    if (std::unique_ptr<FolderItem> file = item.FolderItem()) ReadKifuFile(*this, *file);
  }
  MP_KifuListRead();
}

bool MainWindow::_menu_Open_Action() {
  MP_KifuFileOpen();
  return false;
}

void MainWindow::PushButton7_Action() { ControlByName<EditField>(*this, "EditField1").SetText(""); }

void MainWindow::PushButton8_Action() {
  ControlByName<Listbox>(*this, "ListBox1").DeleteAllRows();
  p_Kifu.Clear();
}

void MainWindow::PushButton9_Action() { MP_KifuFileOpen(); }
