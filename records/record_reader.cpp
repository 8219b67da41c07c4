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

namespace {

// Passes every line of the file to the reader; a file that cannot be opened gives none.
void ReadKifuFile(MainWindow& window, const FolderItem& file) {
  std::unique_ptr<TextInputStream> stream = file.OpenAsTextFile();
  if (!stream) return;
  while (!stream->EndOfFile()) window.MP_ReadKifu(stream->ReadLineView());
  stream->Close();
}

}  // namespace

void MainWindow::MP_ReadKifu(std::string_view line) {
  const std::optional<KifuFieldViews> fields = SplitKifuLine(line);
  if (!fields) return;
  p_Kifu.AddRecordRow(fields->date, fields->time, fields->black, fields->white, fields->moves);
}

void MainWindow::MP_KifuListRead() {
  Listbox& list = ControlByName<Listbox>(*this, "ListBox1");
  list.DeleteAllRows();
  const Integer last = p_Kifu.Ubound();
  std::string text;
  for (Integer row = 0; row <= last; ++row) {
    list.AddRow("");
    const Integer added = list.LastIndex();
    AppendKifuListText(text, p_Kifu.Cell(row, 0), p_Kifu.Cell(row, 1), p_Kifu.Cell(row, 2));
    list.SetCell(added, 0, text);
    list.SetCell(added, 1, p_Kifu.Cell(row, 3));
  }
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
  // A dropped text is one record line, line breaks and all.
  do {
    if (item.TextAvailable()) MP_ReadKifu(item.Text());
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
