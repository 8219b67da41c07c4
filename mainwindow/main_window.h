#pragma once
// The one main window. Its methods are defined in the folder of the subsystem they belong
// to: construction, the shell and the game relays in mainwindow/, the records and replay in
// records/.

#include <memory>
#include <string>
#include <string_view>

#include "framework/canvas.h"
#include "framework/timer.h"
#include "framework/window.h"
#include "game/reversi_canvas.h"
#include "records/core/kifu_positions.h"
#include "records/core/kifu_store.h"

class reversi;
class ReversiCPU;
class allEditfield;
class CheckBox;
class DragItem;

class MainWindow : public Window {
 public:
  // The element class of the board cell array.
  class reversiCanvas1 : public reversiCanvas {
   public:
    std::string_view className() const override { return "MainWindow.reversiCanvas1"; }
    void Constructor(Integer index);
  };
  // A timer that sits in the window: it knows its window and index.
  class WindowTimer : public Timer {
   public:
    const PropertyTable& properties() const override;
    void assignProperty(std::size_t id, const PropertyValue& value) override;
    Integer Index = kNoIndex;
    void Constructor() {}
  };
  class TurnSkipTimer : public WindowTimer {
   public:
    std::string_view className() const override { return "MainWindow.TurnSkipTimer"; }
  };
  class NextTurnTimer : public WindowTimer {
   public:
    std::string_view className() const override { return "MainWindow.NextTurnTimer"; }
  };
  class PlayTimer : public WindowTimer {
   public:
    std::string_view className() const override { return "MainWindow.PlayTimer"; }
  };

  MainWindow();
  ~MainWindow() override;

  // The application's one main window, created (and built) on first use.
  static MainWindow& Instance();

  // The board: the control array reversiCanvas1, cells 0..99, the 64 squares inside a border
  // ring. A cell is looked up by name and index at every call, never kept; an index outside
  // 0..99 throws NilObjectException.
  static constexpr Integer kCellCount = 100;
  reversiCanvas1& BoardCell(Integer index);

  std::string_view className() const override { return "MainWindow"; }
  const PropertyTable& properties() const override;

  // --- Fields, in declared order ---
  std::unique_ptr<reversi> p_Reversi;
  std::unique_ptr<ReversiCPU> p_ReversiCPU;
  KifuStore p_Kifu;
  // p_KifuData, p_BanmenData and p_PlayerColor, stored together and compactly.
  KifuPositions p_KifuPositions;
  Integer p_Position = 0;
  bool p_PlayCheck = false;
  Integer p_Mode = 0;
  Integer p_TurnColor = 0;
  std::string p_SyudouData;

  // --- Window events (mainwindow/) ---
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;
  void Open() override;
  bool CancelClose(bool appQuitting) override;
  void DropObject(DragItem& item, Integer action) override;  // records/

  void _CreateControls0();
  void _CreateControls1();
  void _CreateControls2();

  // --- Game relays and sound (mainwindow/) ---
  void BackgroundCanvas_Paint(Graphics& g);
  void reversiCanvas1_TurnEnd(reversiCanvas1& sender);
  void reversiCanvas1_ReverseSound(reversiCanvas1& sender);
  void TurnSkipTimer_Action();
  void NextTurnTimer_Action();
  bool StartButtonCanvas_MouseDown(Integer x, Integer y);
  void StartButtonCanvas_Paint(Graphics& g);
  void CheckBox1_Action(CheckBox& sender);
  void MP_Sound(Integer kind);

  // --- Edit support (mainwindow/) ---
  bool EditField1_MouseDown(allEditfield& sender, Integer x, Integer y);

  // --- Records (records/) ---
  void MP_SetKifu(std::string_view moves);
  void MP_BoardSet(Integer pos);
  void MP_ReadKifu(std::string_view line);
  void MP_KifuListRead();
  void MP_KifuFileOpen();
  bool _menu_Open_Action();
  void PushButton7_Action();
  void PushButton8_Action();
  void PushButton9_Action();

  // --- Game set-up and manual entry (records/) ---
  void MP_KifuSetStart();
  void MP_SyudouTurn(Integer n);
  void PushButton6_Action();
  void ListBox1_DoubleClick();
  void reversiCanvas1_Action(reversiCanvas1& sender);

  // --- Replay (records/) ---
  void PushButton1_Action();
  void PushButton2_Action();
  void PushButton3_Action();
  void PushButton4_Action();
  void PushButton5_Action();
  void PopupMenu1_Open();
  void PopupMenu1_Change();
  void PlayTimer_Action();
};
