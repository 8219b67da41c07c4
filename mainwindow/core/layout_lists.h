#pragma once
// The property lists from which the main window and its 126 controls are configured, as
// constant byte arrays built at compile time. Each list is spelled entry by entry with the
// builders of namespace layout; the property's name stands beside its id. The order of the
// entries inside a list is the same for every list of one class.
//
// Pure data: this file needs no window and links with the Qt-free core only.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/property_table.h"
#include "framework/core/types.h"

namespace layout {

template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

consteval Bytes<6> Int(std::uint16_t id, Integer value) {
  const auto bits = static_cast<std::uint32_t>(value);
  return {static_cast<std::uint8_t>(id >> 8),    static_cast<std::uint8_t>(id),
          static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8),  static_cast<std::uint8_t>(bits)};
}

consteval Bytes<3> Bool(std::uint16_t id, bool value) {
  return {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id),
          static_cast<std::uint8_t>(value ? 1 : 0)};
}

consteval Bytes<5> Col(std::uint16_t id, Color color) {
  return {static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id), color.red,
          color.green, color.blue};
}

// A string literal's bytes without its terminating NUL; the literals are UTF-8.
template <std::size_t N>
consteval Bytes<6 + N - 1> Str(std::uint16_t id, const char (&text)[N]) {
  constexpr std::uint32_t length = N - 1;
  Bytes<6 + N - 1> out{};
  out[0] = static_cast<std::uint8_t>(id >> 8);
  out[1] = static_cast<std::uint8_t>(id);
  out[2] = static_cast<std::uint8_t>(length >> 24);
  out[3] = static_cast<std::uint8_t>(length >> 16);
  out[4] = static_cast<std::uint8_t>(length >> 8);
  out[5] = static_cast<std::uint8_t>(length);
  for (std::size_t i = 0; i < length; ++i) out[6 + i] = static_cast<std::uint8_t>(text[i]);
  return out;
}

// The entries one after the other: a list has no header, count or terminator.
template <std::size_t... N>
consteval Bytes<(N + ... + 0)> List(const Bytes<N>&... entries) {
  Bytes<(N + ... + 0)> out{};
  std::size_t at = 0;
  ((std::copy(entries.begin(), entries.end(), out.begin() + at), at += N), ...);
  return out;
}

inline constexpr Color kBlack = RGB(0, 0, 0);
inline constexpr Color kWhite = RGB(255, 255, 255);

// The place of a control in window coordinates.
struct Frame {
  Integer left = 0;
  Integer top = 0;
  Integer width = 0;
  Integer height = 0;
};

// The edges of the window a control keeps its distance to when the window is resized.
struct Locks {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;
};

// The panel index of every control that lies on PagePanel1's only page, directly or on
// BackgroundCanvas; every other control has 0.
inline constexpr Integer kOnPagePanel = 1;
inline constexpr Integer kOffPagePanel = 0;

// The eleven entries that every RectControl's list begins with. Index is the element number
// of a control array; every control but the board cells passes kNoIndex.
template <std::size_t N>
consteval auto RectEntries(const char (&name)[N], Integer index, Frame frame, Locks locks,
                           Integer tabPanelIndex) {
  return List(Str(0, name),                  // Name
              Int(1, index),                 // Index
              Int(19, frame.left),           // Left
              Int(20, frame.top),            // Top
              Int(21, frame.width),          // Width
              Int(22, frame.height),         // Height
              Bool(26, locks.left),          // LockLeft
              Bool(27, locks.top),           // LockTop
              Bool(28, locks.right),         // LockRight
              Bool(29, locks.bottom),        // LockBottom
              Int(2, tabPanelIndex));        // TabPanelIndex
}

// What follows the common entries in the list of a Canvas or a subclass of it.
template <std::size_t P>
consteval auto CanvasEntries(bool visible, const char (&initialParent)[P]) {
  return List(Bool(18, visible),             // Visible
              Str(14, ""),                   // HelpTag
              Bool(25, true),                // AutoDeactivate
              Bool(23, true),                // Enabled
              Bool(36, true),                // UseFocusRing
              Bool(34, false),               // AcceptFocus
              Bool(35, false),               // AcceptTabs
              Bool(37, true),                // EraseBackground
              Str(31, initialParent));       // InitialParent
}

template <std::size_t N, std::size_t P>
consteval auto CanvasList(const char (&name)[N], Frame frame, Integer tabPanelIndex,
                          bool visible, const char (&initialParent)[P]) {
  return List(RectEntries(name, kNoIndex, frame, {}, tabPanelIndex),
              CanvasEntries(visible, initialParent));
}

// Board cell i (CellIndex i): a 32 x 32 canvas on a 34-pixel pitch, every Boolean field False.
template <std::size_t P>
consteval auto CellEntries(int index, const char (&initialParent)[P]) {
  const int row = index / 10;
  const int column = index % 10;
  return List(RectEntries("reversiCanvas1", index, {15 + 34 * column, 47 + 34 * row, 32, 32},
                          {}, kOnPagePanel),
              CanvasEntries(true, initialParent),
              Bool(42, false),               // BoardEndCheck
              Bool(43, false),               // ActionCheck
              Bool(44, false),               // SenkouCheck
              Bool(45, false),               // UseCheck
              Bool(47, false),               // WaitCheck
              Bool(49, false),               // MouseDownCheck
              Bool(50, false),               // ClickCheck
              Bool(51, false));              // ReversePossibleCheck
}

template <int First, int Count, std::size_t P>
consteval auto CellLists(const char (&initialParent)[P]) {
  std::array<decltype(CellEntries(0, initialParent)), Count> lists{};
  for (int k = 0; k < Count; ++k) lists[k] = CellEntries(First + k, initialParent);
  return lists;
}

template <std::size_t N, std::size_t C, std::size_t P>
consteval auto PushButtonList(const char (&name)[N], Frame frame, Locks locks,
                              const char (&caption)[C], bool isDefault, Integer textSize,
                              const char (&initialParent)[P]) {
  return List(RectEntries(name, kNoIndex, frame, locks, kOffPagePanel),
              Str(32, caption),              // Caption
              Bool(33, isDefault),           // Default
              Bool(34, false),               // Cancel
              Bool(23, true),                // Enabled
              Bool(18, true),                // Visible
              Str(14, ""),                   // HelpTag
              Bool(25, true),                // AutoDeactivate
              Str(35, "Osaka"),              // TextFont
              Int(36, textSize),             // TextSize
              Bool(37, false),               // Bold
              Bool(38, false),               // Italic
              Bool(39, false),               // Underline
              Str(31, initialParent));       // InitialParent
}

template <std::size_t N, std::size_t T, std::size_t P>
consteval auto StaticTextList(const char (&name)[N], Frame frame, const char (&text)[T],
                              Integer textAlign, const char (&initialParent)[P]) {
  return List(RectEntries(name, kNoIndex, frame, {}, kOffPagePanel),
              Str(32, text),                 // Text
              Int(34, textAlign),            // TextAlign
              Col(35, kBlack),               // TextColor
              Bool(41, false),               // MultiLine
              Bool(23, true),                // Enabled
              Bool(18, true),                // Visible
              Str(14, ""),                   // HelpTag
              Bool(25, true),                // AutoDeactivate
              Str(36, "Osaka"),              // TextFont
              Int(37, 13),                   // TextSize
              Bool(38, false),               // Bold
              Bool(39, false),               // Italic
              Bool(40, false),               // Underline
              Str(42, ""),                   // DataSource
              Str(43, ""),                   // DataField
              Str(31, initialParent));       // InitialParent
}

consteval auto TimerList(Integer period) {
  return List(Int(0, 0),                     // Mode: stopped until the game or replay starts it
              Int(1, period));               // Period in milliseconds
}

// --- The window's own list ---

inline constexpr auto kWindowList = List(
    Int(5, 0),                               // Placement
    Int(3, 700),                             // Width
    Int(4, 500),                             // Height
    Int(24, 700),                            // MinWidth
    Int(25, 500),                            // MinHeight
    Int(26, 1800),                           // MaxWidth
    Int(27, 500),                            // MaxHeight
    Int(16, 0),                              // Frame
    Bool(17, false),                         // Composite
    Bool(21, false),                         // HasBackColor
    Col(22, kWhite),                         // BackColor
    Str(6, "VEQ Vantorelle"),                // Title
    Bool(0, true),                           // Visible
    Bool(7, false),                          // FullScreen
    Bool(8, true),                           // MenuBarVisible
    Bool(10, true),                          // CloseButton
    Bool(12, true),                          // Resizeable
    Bool(18, true),                          // LiveResize
    Bool(14, false),                         // MaximizeButton
    Bool(15, true),                          // MinimizeButton
    Str(23, ""),                             // BalloonHelp
    Int(28, 0));                             // MacProcId
static_assert(kWindowList.size() == 115);

// --- The board cells, elements 0..99 of the control array reversiCanvas1 ---

inline constexpr int kCellCount = 100;
// Rows 0 to 6 stand on BackgroundCanvas, rows 7 to 9 below its first height on PagePanel1.
inline constexpr int kFirstCellOnPagePanel = 70;

inline constexpr auto kCellListsOnBackgroundCanvas =
    CellLists<0, kFirstCellOnPagePanel>("BackgroundCanvas");
inline constexpr auto kCellListsOnPagePanel =
    CellLists<kFirstCellOnPagePanel, kCellCount - kFirstCellOnPagePanel>("PagePanel1");
static_assert(kCellListsOnBackgroundCanvas[0].size() == 141);
static_assert(kCellListsOnPagePanel[0].size() == 135);

// --- The other 26 controls, in creation order ---

inline constexpr auto kPagePanel1 = List(
    RectEntries("PagePanel1", kNoIndex, {0, 0, 500, 400}, {.top = true}, kOffPagePanel),
    Int(34, 1),                              // PanelCount
    Int(33, 0),                              // Value
    Bool(18, true),                          // Visible
    Str(14, ""),                             // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Bool(32, true),                          // Enabled, PagePanel's own
    Str(31, ""));                            // InitialParent

inline constexpr auto kBackgroundCanvas =
    CanvasList("BackgroundCanvas", {0, 0, 500, 290}, kOnPagePanel, true, "PagePanel1");
inline constexpr auto kMassageCanvas1 =
    CanvasList("MassageCanvas1", {15, 13, 338, 22}, kOnPagePanel, true, "BackgroundCanvas");
inline constexpr auto kTurnSkipTimer = TimerList(50);
inline constexpr auto kNextTurnTimer = TimerList(100);
inline constexpr auto kInfoCanvas1 =
    CanvasList("InfoCanvas1", {371, 115, 109, 151}, kOnPagePanel, true, "BackgroundCanvas");
inline constexpr auto kCanvas1 =
    CanvasList("Canvas1", {361, 5, 129, 55}, kOnPagePanel, true, "BackgroundCanvas");
// Never shown: nothing makes it visible, so its handlers are never reached by a click.
inline constexpr auto kStartButtonCanvas =
    CanvasList("StartButtonCanvas", {371, 353, 109, 32}, kOnPagePanel, false, "PagePanel1");

inline constexpr auto kPlacard1 = List(
    RectEntries("Placard1", kNoIndex, {15, 408, 485, 46}, {}, kOffPagePanel),
    Str(31, ""),                             // InitialParent
    Bool(18, true),                          // Visible
    Str(14, ""),                             // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Bool(23, true),                          // Enabled
    Bool(32, false));                        // Value

// The replay step buttons on Placard1.
inline constexpr auto kPushButton1 =
    PushButtonList("PushButton1", {29, 420, 48, 20}, {}, "|<<", false, 13, "Placard1");
inline constexpr auto kPushButton2 =
    PushButtonList("PushButton2", {86, 420, 48, 20}, {}, "<<", false, 13, "Placard1");
inline constexpr auto kPushButton3 =
    PushButtonList("PushButton3", {143, 420, 48, 20}, {}, ">", false, 13, "Placard1");
inline constexpr auto kPushButton4 =
    PushButtonList("PushButton4", {200, 420, 48, 20}, {}, ">>", false, 13, "Placard1");
inline constexpr auto kPushButton5 =
    PushButtonList("PushButton5", {257, 420, 48, 20}, {}, ">>|", false, 13, "Placard1");

inline constexpr auto kEditField1 = List(
    RectEntries("EditField1", kNoIndex, {86, 465, 526, 22}, {.left = true, .right = true},
                kOffPagePanel),
    Bool(34, true),                          // Border
    Bool(35, false),                         // MultiLine
    Bool(42, false),                         // ScrollBarHorizontal
    Bool(43, true),                          // ScrollBarVertical
    Bool(38, false),                         // Styled
    Bool(37, false),                         // Password
    Bool(66, false),                         // UseFocusRing
    Col(40, kBlack),                         // TextColor
    Col(41, kWhite),                         // BackColor
    Bool(23, true),                          // Enabled
    Str(71, ""),                             // Format
    Bool(18, true),                          // Visible
    Str(14, "ここに棋譜を入力することもできます。"),  // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Str(45, "Osaka"),                        // TextFont
    Int(46, 10),                             // TextSize
    Bool(47, false),                         // Bold
    Bool(48, false),                         // Italic
    Bool(49, false),                         // Underline
    Str(32, ""),                             // Text
    Str(73, ""),                             // Mask
    Bool(36, false),                         // ReadOnly
    Int(53, 0),                              // LimitText
    Bool(39, false),                         // AcceptTabs
    Int(69, 0),                              // Alignment
    Str(67, ""),                             // DataSource
    Str(68, ""),                             // DataField
    Str(31, ""));                            // InitialParent

// The window's default button.
inline constexpr auto kPushButton6 =
    PushButtonList("PushButton6", {512, 433, 168, 20}, {.left = true, .right = true},
                   "棋譜セット", true, 13, "");

// Two columns, the second zero pixels wide: it holds each record's moves out of sight.
inline constexpr auto kListBox1 = List(
    RectEntries("ListBox1", kNoIndex, {512, 13, 168, 327}, {.left = true, .right = true},
                kOffPagePanel),
    Bool(18, true),                          // Visible
    Str(14, ""),                             // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Bool(23, true),                          // Enabled
    Int(40, 2),                              // ColumnCount
    Str(41, "*,0"),                          // ColumnWidths
    Bool(49, true),                          // HasHeading
    Bool(50, true),                          // UseFocusRing
    Str(48, "棋譜リスト"),                   // InitialValue: the heading
    Int(51, -1),                             // HeadingIndex
    Bool(54, false),                         // ScrollBarHorizontal
    Bool(55, true),                          // ScrollBarVertical
    Int(58, 0),                              // GridLinesHorizontal
    Int(59, 0),                              // GridLinesVertical
    Int(60, -1),                             // DefaultRowHeight
    Int(66, -1),                             // _ScrollWidth
    Int(67, 0),                              // _ScrollOffset
    Str(32, "Osaka"),                        // TextFont
    Int(33, 13),                             // TextSize
    Bool(34, false),                         // Bold
    Bool(35, false),                         // Italic
    Bool(36, false),                         // Underline
    Bool(42, false),                         // Hierarchical
    Bool(44, false),                         // EnableDrag
    Bool(45, false),                         // EnableDragReorder
    Bool(64, false),                         // RequiresSelection
    Int(46, 0),                              // SelectionType
    Bool(63, false),                         // ColumnsResizable
    Bool(65, true),                          // AutoHideScrollbars
    Str(56, ""),                             // DataSource
    Str(57, ""),                             // DataField
    Str(31, ""));                            // InitialParent

inline constexpr auto kPushButton7 =
    PushButtonList("PushButton7", {619, 465, 61, 20}, {.right = true}, "クリア", false, 13, "");

// Created without rows; its Open event fills them.
inline constexpr auto kPopupMenu1 = List(
    RectEntries("PopupMenu1", kNoIndex, {417, 420, 73, 20}, {}, kOffPagePanel),
    Bool(23, true),                          // Enabled
    Str(40, ""),                             // InitialValue
    Int(38, 0),                              // ListIndex
    Bool(18, true),                          // Visible
    Str(14, ""),                             // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Str(32, "System"),                       // TextFont
    Int(33, 0),                              // TextSize
    Bool(34, false),                         // Bold
    Bool(35, false),                         // Italic
    Bool(36, false),                         // Underline
    Str(41, ""),                             // DataSource
    Str(42, ""),                             // DataField
    Str(31, "Placard1"));                    // InitialParent

inline constexpr auto kStaticText1 =
    StaticTextList("StaticText1", {316, 422, 98, 20}, "再生間隔(秒) :", 1, "Placard1");
inline constexpr auto kPlayTimer = TimerList(1000);
inline constexpr auto kPushButton8 =
    PushButtonList("PushButton8", {512, 380, 168, 20}, {.left = true, .right = true},
                   "棋譜リスト クリア", false, 12, "");

inline constexpr auto kCheckBox1 = List(
    RectEntries("CheckBox1", kNoIndex, {512, 408, 100, 20}, {}, kOffPagePanel),
    Str(32, "Sound"),                        // Caption
    Bool(23, true),                          // Enabled
    Bool(18, true),                          // Visible
    Str(14, ""),                             // HelpTag
    Bool(25, true),                          // AutoDeactivate
    Str(35, "Osaka"),                        // TextFont
    Int(36, 12),                             // TextSize
    Bool(37, false),                         // Bold
    Bool(38, false),                         // Italic
    Bool(39, false),                         // Underline
    Bool(33, true),                          // Value
    Str(40, ""),                             // DataSource
    Str(41, ""),                             // DataField
    Str(31, ""));                            // InitialParent

inline constexpr auto kPushButton9 =
    PushButtonList("PushButton9", {512, 349, 168, 20}, {.left = true, .right = true},
                   "棋譜ファイル 読み込み...", false, 12, "");

// A contextual menu is no RectControl: only Control's entries and its own.
inline constexpr auto kEditCMenu1 = List(
    Str(0, "EditCMenu1"),                    // Name
    Int(1, kNoIndex),                        // Index
    Bool(15, false),                         // UseMacCMM
    Int(2, kOffPagePanel));                  // TabPanelIndex

inline constexpr auto kStaticText2 =
    StaticTextList("StaticText2", {15, 465, 66, 20}, "棋譜入力 :", 0, "");

}  // namespace layout

// The class names under which the window creates its objects, beside the framework's.
inline constexpr std::string_view kMainWindowClassName = "MainWindow";
inline constexpr std::string_view kCellClassName = "MainWindow.reversiCanvas1";

// The window's own list.
std::span<const std::uint8_t> WindowList();

// The list of board cell index (0..99); an empty span for any other index.
std::span<const std::uint8_t> CellList(int index);

struct ControlList {
  std::string_view name;       // the name the control is added to the window under
  std::string_view className;  // the class it is created as
  std::span<const std::uint8_t> bytes;
};

// The 26 controls that are no board cell, in the order the window creates them.
std::span<const ControlList> OtherControlLists();
