/*
 * Checks the byte lists that lay out the main window and its controls, together with the property
 * tables that give the ids in them their meaning. A list is decoded with the table of its own
 * class, because an id stands for a property only within that table. One test walks the lists in
 * the order the window creates its objects, carrying forward which containers already exist; the
 * others compare raw bytes, single values and the numbering of the tables. The expected orders,
 * bytes and numbers are written out here by hand, so a change to the layout or to a class table
 * has to be repeated in this code.
 */
#include "mainwindow/core/layout_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/class_tables.h"
#include "framework/core/mass_property_list.h"
#include "support/property_list_encoding.h"
#include "framework/core/text_decoding.h"

namespace {

using Names = std::vector<std::string_view>;
using ByteVector = std::vector<std::uint8_t>;

// The classes the window creates objects of, with their tables.
struct ClassTable {
  // The key of the lookup, compared exactly, including any "MainWindow." prefix.
  std::string_view className;
  // Holds the function rather than the table it returns, so the array below can be constexpr and a
  // table is asked for only when it is looked up.
  const PropertyTable& (*table)();
};

// Several names may share one table: the three window timers do, as do the two text canvases and
// both names of the cell class. Base classes such as Control and RectControl are listed as well,
// since the numbering test looks them up by name.
constexpr std::array kClassTables = {
    ClassTable{kMainWindowClassName, &MainWindowProperties},
    ClassTable{kCellClassName, &ReversiCanvasProperties},
    ClassTable{"reversiCanvas", &ReversiCanvasProperties},
    ClassTable{"MassageCanvas", &TextCanvasProperties},
    ClassTable{"InfoCanvas", &TextCanvasProperties},
    ClassTable{"allEditfield", &AllEditfieldProperties},
    ClassTable{"EditCMenu", &EditCMenuProperties},
    ClassTable{"MainWindow.TurnSkipTimer", &WindowTimerProperties},
    ClassTable{"MainWindow.NextTurnTimer", &WindowTimerProperties},
    ClassTable{"MainWindow.PlayTimer", &WindowTimerProperties},
    ClassTable{"Control", &ControlProperties},
    ClassTable{"RectControl", &RectControlProperties},
    ClassTable{"Canvas", &CanvasProperties},
    ClassTable{"PagePanel", &PagePanelProperties},
    ClassTable{"Placard", &PlacardProperties},
    ClassTable{"PushButton", &PushButtonProperties},
    ClassTable{"EditField", &EditFieldProperties},
    ClassTable{"Listbox", &ListboxProperties},
    ClassTable{"PopupMenu", &PopupMenuProperties},
    ClassTable{"StaticText", &StaticTextProperties},
    ClassTable{"CheckBox", &CheckBoxProperties},
    ClassTable{"ContextualMenu", &ContextualMenuProperties},
    ClassTable{"Timer", &TimerProperties},
    ClassTable{"Window", &WindowProperties},
};

// The property table of a class the window creates objects of, by class name; throws
// std::out_of_range for any other name.
const PropertyTable& TableForClass(std::string_view className) {
  // The first match wins, so a name entered twice would hide its second table.
  for (const ClassTable& entry : kClassTables) {
    if (entry.className == className) return entry.table();
  }
  // Throwing makes a mistyped class name fail the test at once instead of decoding a list with ids
  // that belong to another class. The name is turned into a std::string because a string_view
  // cannot be appended to a literal with +.
  throw std::out_of_range("no property table for class " + std::string(className));
}

// std::span has no operator==, so lists are copied into vectors before EXPECT_EQ compares and
// prints them.
ByteVector CopyOf(std::span<const std::uint8_t> bytes) {
  return ByteVector(bytes.begin(), bytes.end());
}

// One list of the window's layout: what it configures and how.
struct LayoutList {
  std::string name;  // the control's name, the window's class name for the window
  // Selects both the property table and the expected property order.
  std::string_view className;
  // A view that owns nothing: the bytes must outlive the LayoutList.
  std::span<const std::uint8_t> bytes;
};

// The window's list, then the controls' in the order the window creates them: PagePanel1 and
// BackgroundCanvas, the 100 cells, the rest.
std::vector<LayoutList> AllLists() {
  std::vector<LayoutList> lists;
  lists.push_back({"MainWindow", kMainWindowClassName, WindowList()});
  const auto others = OtherControlLists();
  for (std::size_t k = 0; k < others.size(); ++k) {
    // The cells go in just before the third of the other controls, which gives the creation order
    // the container check relies on. With 1 window list, 100 cells and 26 other controls the
    // result has 127 entries.
    if (k == 2) {
      for (int i = 0; i < layout::kCellCount; ++i) {
        // The number in brackets only labels the cell in failure messages; the Name stored in the
        // bytes is plain "reversiCanvas1" for each cell.
        lists.push_back({"reversiCanvas1(" + std::to_string(i) + ")", kCellClassName,
                         CellList(i)});
      }
    }
    lists.push_back({std::string(others[k].name), others[k].className, others[k].bytes});
  }
  return lists;
}

// Takes the first list by value and extends that copy, so rect and canvas below can be reused for
// several classes without changing.
Names Join(Names first, const Names& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The properties each class's lists set, in list order.
Names EntryOrderOf(std::string_view className) {
  // The common start of the lists of controls placed by a rectangle. This is the order of entries
  // in the lists, which need not be ascending by id.
  const Names rect = {"Name",     "Index",   "Left",      "Top",        "Width",        "Height",
                      "LockLeft", "LockTop", "LockRight", "LockBottom", "TabPanelIndex"};
  const Names canvas = Join(rect, {"Visible", "HelpTag", "AutoDeactivate", "Enabled",
                                   "UseFocusRing", "AcceptFocus", "AcceptTabs",
                                   "EraseBackground", "InitialParent"});
  const Names timer = {"Mode", "Period"};
  const std::map<std::string_view, Names> orders = {
      {"MainWindow",
       {"Placement", "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight",
        "Frame", "Composite", "HasBackColor", "BackColor", "Title", "Visible", "FullScreen",
        "MenuBarVisible", "CloseButton", "Resizeable", "LiveResize", "MaximizeButton",
        "MinimizeButton", "BalloonHelp", "MacProcId"}},
      {"MainWindow.reversiCanvas1",
       Join(canvas, {"BoardEndCheck", "ActionCheck", "SenkouCheck", "UseCheck", "WaitCheck",
                     "MouseDownCheck", "ClickCheck", "ReversePossibleCheck"})},
      {"Canvas", canvas},
      {"MassageCanvas", canvas},
      {"InfoCanvas", canvas},
      {"PagePanel", Join(rect, {"PanelCount", "Value", "Visible", "HelpTag", "AutoDeactivate",
                                "Enabled", "InitialParent"})},
      {"Placard",
       Join(rect, {"InitialParent", "Visible", "HelpTag", "AutoDeactivate", "Enabled", "Value"})},
      {"PushButton", Join(rect, {"Caption", "Default", "Cancel", "Enabled", "Visible", "HelpTag",
                                 "AutoDeactivate", "TextFont", "TextSize", "Bold", "Italic",
                                 "Underline", "InitialParent"})},
      {"allEditfield",
       Join(rect, {"Border", "MultiLine", "ScrollBarHorizontal", "ScrollBarVertical", "Styled",
                   "Password", "UseFocusRing", "TextColor", "BackColor", "Enabled", "Format",
                   "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize", "Bold",
                   "Italic", "Underline", "Text", "Mask", "ReadOnly", "LimitText", "AcceptTabs",
                   "Alignment", "DataSource", "DataField", "InitialParent"})},
      {"Listbox",
       Join(rect, {"Visible", "HelpTag", "AutoDeactivate", "Enabled", "ColumnCount",
                   "ColumnWidths", "HasHeading", "UseFocusRing", "InitialValue", "HeadingIndex",
                   "ScrollBarHorizontal", "ScrollBarVertical", "GridLinesHorizontal",
                   "GridLinesVertical", "DefaultRowHeight", "_ScrollWidth", "_ScrollOffset",
                   "TextFont", "TextSize", "Bold", "Italic", "Underline", "Hierarchical",
                   "EnableDrag", "EnableDragReorder", "RequiresSelection", "SelectionType",
                   "ColumnsResizable", "AutoHideScrollbars", "DataSource", "DataField",
                   "InitialParent"})},
      {"PopupMenu", Join(rect, {"Enabled", "InitialValue", "ListIndex", "Visible", "HelpTag",
                                "AutoDeactivate", "TextFont", "TextSize", "Bold", "Italic",
                                "Underline", "DataSource", "DataField", "InitialParent"})},
      {"StaticText", Join(rect, {"Text", "TextAlign", "TextColor", "MultiLine", "Enabled",
                                 "Visible", "HelpTag", "AutoDeactivate", "TextFont", "TextSize",
                                 "Bold", "Italic", "Underline", "DataSource", "DataField",
                                 "InitialParent"})},
      {"CheckBox", Join(rect, {"Caption", "Enabled", "Visible", "HelpTag", "AutoDeactivate",
                               "TextFont", "TextSize", "Bold", "Italic", "Underline", "Value",
                               "DataSource", "DataField", "InitialParent"})},
      {"MainWindow.TurnSkipTimer", timer},
      {"MainWindow.NextTurnTimer", timer},
      {"MainWindow.PlayTimer", timer},
      {"EditCMenu", {"Name", "Index", "UseMacCMM", "TabPanelIndex"}},
  };
  const auto found = orders.find(className);
  // A class without an entry gets an empty order, which then differs from any list that sets a
  // property, so a newly used class shows up as a failure. The returned names view string literals
  // and stay valid after the local map is gone.
  return found == orders.end() ? Names{} : found->second;
}

// Looks a value up by property name, going through the table because an entry carries only the id.
// The result points into entries and is valid only as long as that vector lives unchanged; it is
// null when the list does not set the property.
const PropertyValue* Find(const std::vector<PropertyEntry>& entries, const PropertyTable& table,
                          std::string_view property) {
  // A name can belong to two ids of one table: PagePanel has its own Enabled beside the one
  // inherited from RectControl. The first entry in list order is returned, so a test that must
  // tell the two apart has to look at the ids.
  for (const PropertyEntry& entry : entries) {
    if (table.at(entry.id).name == property) return &entry.value;
  }
  return nullptr;
}

// Every list decodes against its class's table to the end, encodes back to the same bytes,
// sets its class's properties in its class's order, and fits into the window's containment:
// each control names a container created before it, and lies on PagePanel1's page exactly
// when its container chain reaches PagePanel1.
TEST(LayoutListsTest, EveryListIsWellFormedForItsClass) {
  const std::vector<LayoutList> lists = AllLists();
  ASSERT_EQ(lists.size(), 127u);
  // Maps the name of a control already visited to whether it lies on PagePanel1's page. This works
  // only because AllLists puts a container before its contents.
  std::map<std::string, bool> createdOnPagePanel = {{"", false}};
  for (const LayoutList& list : lists) {
    SCOPED_TRACE(list.name);
    const PropertyTable& table = TableForClass(list.className);
    const auto entries = DecodeMassPropertyList(list.bytes, table);
    // Fatal, because the lines below dereference entries; it ends the whole test, so the lists
    // after a broken one are not checked.
    ASSERT_TRUE(entries.has_value());
    // The round trip shows that decoding lost nothing, since a dropped or misread entry would
    // change the bytes.
    EXPECT_EQ(EncodeMassPropertyList(*entries), CopyOf(list.bytes));
    // Twelve bytes is the length of a timer list: two integer entries of six bytes, a two-byte id
    // and a four-byte value.
    EXPECT_GE(list.bytes.size(), 12u);
    EXPECT_LE(list.bytes.size(), 244u);

    Names names;
    std::set<std::uint16_t> ids;
    for (const PropertyEntry& entry : *entries) {
      names.push_back(table.at(entry.id).name);
      // insert reports false for an id that is already in the set, which means the list sets one
      // property twice.
      EXPECT_TRUE(ids.insert(entry.id).second) << "id " << entry.id << " twice";
      // get_if gives null for a value of another type, so only strings are checked for valid
      // UTF-8.
      if (const auto* text = std::get_if<std::string>(&entry.value)) {
        EXPECT_TRUE(IsValidUtf8(*text)) << *text;
      }
    }
    EXPECT_EQ(names, EntryOrderOf(list.className)) << list.className;

    // The window's and the timers' lists set no Name, so they skip the container checks and are
    // not recorded as possible containers.
    if (const auto* name = Find(*entries, table, "Name")) {
      const bool isCell = list.className == kCellClassName;
      // The cells share one name and are told apart by Index; any other control must carry its own
      // name and kNoIndex.
      EXPECT_EQ(std::get<std::string>(*name), isCell ? "reversiCanvas1" : list.name);
      if (!isCell) {
        EXPECT_EQ(std::get<Integer>(*Find(*entries, table, "Index")), kNoIndex);
      }
      // Stays false for a control whose list has no InitialParent, such as the contextual menu,
      // which must then have TabPanelIndex 0.
      bool onPagePanel = false;
      if (const auto* parentValue = Find(*entries, table, "InitialParent")) {
        const auto& parent = std::get<std::string>(*parentValue);
        // Fatal so that the operator[] on the next line cannot add an unknown parent to the map
        // and make it look created.
        ASSERT_TRUE(createdOnPagePanel.contains(parent)) << "container " << parent;
        // One step up is enough instead of walking the chain, because the parent's own answer was
        // stored when it was visited. Cell 70, placed directly in PagePanel1, gets true and so
        // must have TabPanelIndex 1.
        onPagePanel = parent == "PagePanel1" || createdOnPagePanel[parent];
      }
      EXPECT_EQ(std::get<Integer>(*Find(*entries, table, "TabPanelIndex")), onPagePanel ? 1 : 0);
      // Recorded only after the parent check, so a control cannot pass as its own container.
      // emplace keeps an existing entry, so the answer for the shared cell name is that of cell 0.
      createdOnPagePanel.emplace(std::get<std::string>(*name), onPagePanel);
    }
  }
}

// Finds the list of a control that is neither the window nor a cell. An unknown name records a
// failure without stopping the test, and the caller goes on with an empty span.
std::span<const std::uint8_t> ListOf(std::string_view name) {
  for (const ControlList& control : OtherControlLists()) {
    if (control.name == name) return control.bytes;
  }
  ADD_FAILURE() << "no list " << name;
  return {};
}

// Falls back to the cell class for an unlisted name without reporting it; where the value test
// uses it, the ListOf call for the same name records the failure.
std::string_view ClassOf(std::string_view name) {
  for (const ControlList& control : OtherControlLists()) {
    if (control.name == name) return control.className;
  }
  return kCellClassName;
}

// Returns the ids in list order, not sorted, so that callers can compare the order too.
std::vector<std::uint16_t> IdsOf(std::span<const std::uint8_t> bytes,
                                 const PropertyTable& table) {
  std::vector<std::uint16_t> ids;
  const auto entries = DecodeMassPropertyList(bytes, table);
  if (!entries) ADD_FAILURE() << "list does not decode";
  // value_or turns a failed decode into an empty vector, so the loop does nothing after the
  // failure has been recorded.
  for (const PropertyEntry& entry : entries.value_or(std::vector<PropertyEntry>{})) {
    ids.push_back(entry.id);
  }
  return ids;
}

// Does no range check: from + count must not exceed the size of the list.
ByteVector Bytes(std::span<const std::uint8_t> bytes, std::size_t from, std::size_t count) {
  return ByteVector(bytes.begin() + from, bytes.begin() + from + count);
}

TEST(LayoutListsTest, WindowListSizesTheWindowAndNamesIt) {
  const auto list = WindowList();
  // Fatal, since the fixed offsets below depend on this length: the last entry takes bytes 109 to
  // 114.
  ASSERT_EQ(list.size(), 115u);
  const ByteVector placement = {0x00, 0x05, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Bytes(list, 0, 6), placement);
  const ByteVector macProcId = {0x00, 0x1C, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Bytes(list, 109, 6), macProcId);
  const ByteVector emptyBalloonHelp = {0x00, 0x17, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(Bytes(list, 103, 6), emptyBalloonHelp);
  const std::string title = "VEQ Vantorelle";
  // A string entry is a two-byte id, a four-byte length and then the text without a terminator.
  // Here the id is 6 and the length 0x0E, the 14 characters of the title, so a new title needs a
  // new length as well.
  ByteVector titleEntry = {0x00, 0x06, 0x00, 0x00, 0x00, 0x0E};
  titleEntry.insert(titleEntry.end(), title.begin(), title.end());
  // Searches for the entry as a whole, so its offset may move when an entry before it changes
  // length.
  EXPECT_NE(std::search(list.begin(), list.end(), titleEntry.begin(), titleEntry.end()),
            list.end());
}

TEST(LayoutListsTest, CellListsDifferOnlyByIndexPlaceAndContainer) {
  for (int i = 0; i < layout::kCellCount; ++i) {
    // The six bytes of difference come from the container's name: "BackgroundCanvas" has 16
    // characters and "PagePanel1" has 10. Cells 0 to 69 lie in the first, 70 to 99 in the second.
    EXPECT_EQ(CellList(i).size(), i < 70 ? 141u : 135u) << i;
  }
  // An index just outside either end gives an empty list instead of a read beyond the cells.
  EXPECT_TRUE(CellList(-1).empty());
  EXPECT_TRUE(CellList(100).empty());

  const auto cell5 = CellList(5);
  ByteVector start = {0x00, 0x00, 0x00, 0x00, 0x00, 0x0E};
  const std::string name = "reversiCanvas1";
  start.insert(start.end(), name.begin(), name.end());
  // Integers are stored with the most significant byte first. The positions here and in the value
  // test fit a grid with a step of 34: cell 5 is in column 5 of row 0, so Left is 15 + 5 * 34 =
  // 185 and Top is 47.
  const ByteVector placeEntries = {0x00, 0x01, 0x00, 0x00, 0x00, 0x05,   // Index 5
                                   0x00, 0x13, 0x00, 0x00, 0x00, 0xB9,   // Left 185
                                   0x00, 0x14, 0x00, 0x00, 0x00, 0x2F};  // Top 47
  start.insert(start.end(), placeEntries.begin(), placeEntries.end());
  EXPECT_EQ(Bytes(cell5, 0, start.size()), start);
  // The eight flags that only cells set, in their list order. A Boolean entry is three bytes, a
  // two-byte id and one byte for the value, which makes 24 bytes in all.
  const ByteVector end = {0x00, 0x2A, 0x00, 0x00, 0x2B, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x2D, 0x00,
                          0x00, 0x2F, 0x00, 0x00, 0x31, 0x00, 0x00, 0x32, 0x00, 0x00, 0x33, 0x00};
  // Measured from the end, so the entries in between do not matter here.
  EXPECT_EQ(Bytes(cell5, cell5.size() - end.size(), end.size()), end);

  // Border ring and playable cells alike: the same entries but for the four that place them.
  const PropertyTable& table = ReversiCanvasProperties();
  // value() throws if a list does not decode, which ends the test with a failure. Cell 0 is on the
  // border ring and cell 44 is inside it.
  const auto cell0 = DecodeMassPropertyList(CellList(0), table).value();
  const auto cell44 = DecodeMassPropertyList(CellList(44), table).value();
  // Fatal because the loop uses one index for both vectors.
  ASSERT_EQ(cell0.size(), cell44.size());
  for (std::size_t k = 0; k < cell0.size(); ++k) {
    const std::string_view property = table.at(cell0[k].id).name;
    // InitialParent is compared like the rest, since both cells have the same container; replacing
    // cell 44 with one from 70 on would make it differ.
    if (property != "Index" && property != "Left" && property != "Top") {
      EXPECT_EQ(cell0[k], cell44[k]) << property;
    }
  }
}

// Small ids repeat between unrelated classes: 0 and 1 are Mode and Period in a timer list but Name
// and Index in a control's. Written with another class's ids, a list could still decode and yet
// set the wrong properties.
TEST(LayoutListsTest, ListsUseTheIdsOfTheirOwnClass) {
  const ByteVector turnSkip = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                               0x00, 0x01, 0x00, 0x00, 0x00, 0x32};
  // Mode 0 followed by Period 0x32, which is 50.
  EXPECT_EQ(CopyOf(ListOf("TurnSkipTimer")), turnSkip);
  const std::vector<std::uint16_t> timerIds = {0, 1};
  for (const char* timer : {"TurnSkipTimer", "NextTurnTimer", "PlayTimer"}) {
    EXPECT_EQ(IdsOf(ListOf(timer), WindowTimerProperties()), timerIds) << timer;
  }
  // Name, Index, UseMacCMM, TabPanelIndex: the 15 before the 2 shows that a list keeps its own
  // order of entries.
  const std::vector<std::uint16_t> menuIds = {0, 1, 15, 2};
  EXPECT_EQ(IdsOf(ListOf("EditCMenu1"), EditCMenuProperties()), menuIds);

  // PagePanel's own Enabled, not RectControl's.
  const auto panelIds = IdsOf(ListOf("PagePanel1"), PagePanelProperties());
  // RectControl's ids end at 31, so 32 is the first that PagePanel adds. Both ids are called
  // Enabled, which is why the check counts ids and does not use Find.
  EXPECT_EQ(std::count(panelIds.begin(), panelIds.end(), 32), 1);
  EXPECT_EQ(std::count(panelIds.begin(), panelIds.end(), 23), 0);
}

// Looks up single values by control and property name. The cases include cells 69 and 70, the last
// in BackgroundCanvas and the first in PagePanel1.
TEST(LayoutListsTest, ListsHoldTheLayoutsValues) {
  const struct {
    const char* control;
    int cell;  // element of reversiCanvas1, or -1 for the named control
    const char* property;
    // A variant equals another only if both hold the same alternative, so the spelled-out Integer
    // and std::string also check the stored type.
    PropertyValue expected;
  } cases[] = {
      {"reversiCanvas1", 69, "Left", Integer{321}},
      {"reversiCanvas1", 69, "Top", Integer{251}},
      {"reversiCanvas1", 69, "InitialParent", std::string("BackgroundCanvas")},
      {"reversiCanvas1", 70, "Left", Integer{15}},
      {"reversiCanvas1", 70, "Top", Integer{285}},
      {"reversiCanvas1", 70, "InitialParent", std::string("PagePanel1")},
      {"reversiCanvas1", 99, "Index", Integer{99}},
      {"PagePanel1", -1, "LockTop", true},
      {"PagePanel1", -1, "TabPanelIndex", Integer{0}},
      {"BackgroundCanvas", -1, "Height", Integer{290}},
      {"StartButtonCanvas", -1, "Visible", false},
      {"Canvas1", -1, "Visible", true},
      {"Placard1", -1, "Value", false},
      {"PushButton1", -1, "Caption", std::string("|<<")},
      {"PushButton5", -1, "Caption", std::string(">>|")},
      {"PushButton6", -1, "Default", true},
      {"PushButton6", -1, "Caption", std::string("棋譜セット")},
      {"PushButton7", -1, "LockRight", true},
      {"PushButton7", -1, "LockLeft", false},
      {"PushButton9", -1, "Caption", std::string("棋譜ファイル 読み込み...")},
      {"PushButton9", -1, "TextSize", Integer{12}},
      {"EditField1", -1, "HelpTag", std::string("ここに棋譜を入力することもできます。")},
      {"EditField1", -1, "TextSize", Integer{10}},
      {"EditField1", -1, "TextColor", RGB(0, 0, 0)},
      {"EditField1", -1, "BackColor", RGB(255, 255, 255)},
      {"ListBox1", -1, "InitialValue", std::string("棋譜リスト")},
      {"ListBox1", -1, "ColumnWidths", std::string("*,0")},
      {"ListBox1", -1, "HeadingIndex", Integer{-1}},
      {"PopupMenu1", -1, "TextFont", std::string("System")},
      {"PopupMenu1", -1, "TextSize", Integer{0}},
      {"StaticText1", -1, "Text", std::string("再生間隔(秒) :")},
      {"StaticText1", -1, "TextAlign", Integer{1}},
      {"StaticText2", -1, "Text", std::string("棋譜入力 :")},
      {"CheckBox1", -1, "Value", true},
      {"CheckBox1", -1, "Caption", std::string("Sound")},
      {"NextTurnTimer", -1, "Period", Integer{100}},
      {"PlayTimer", -1, "Period", Integer{1000}},
      {"EditCMenu1", -1, "UseMacCMM", false},
  };
  for (const auto& c : cases) {
    // Cells share a name, so they are picked by number through CellList; -1 selects by control
    // name instead.
    const std::string_view className = c.cell >= 0 ? kCellClassName : ClassOf(c.control);
    const PropertyTable& table = TableForClass(className);
    const auto entries =
        DecodeMassPropertyList(c.cell >= 0 ? CellList(c.cell) : ListOf(c.control), table);
    ASSERT_TRUE(entries.has_value()) << c.control;
    const PropertyValue* value = Find(*entries, table, c.property);
    // Tells a property the list leaves out from one with a wrong value, and guards the dereference
    // below.
    ASSERT_NE(value, nullptr) << c.control << " " << c.property;
    EXPECT_EQ(*value, c.expected) << c.control << " " << c.cell << " " << c.property;
  }
}

// A class's own ids start where its base's end. Control has 14 properties, so RectControl starts
// at 14; RectControl reaches 32, so Canvas starts at 32; Canvas reaches 38, so the cell class
// starts at 38. A property added to a base therefore moves the ids of the classes derived from it,
// and the byte lists must move with them.
TEST(ClassTablesTest, IdsAreCumulativeOverTheBases) {
  const struct {
    const char* name;
    // A reference, so that the address can be compared below.
    const PropertyTable& table;
    std::size_t firstOwnId;
    std::size_t size;
  } cases[] = {
      {"Control", ControlProperties(), 0, 14},
      {"RectControl", RectControlProperties(), 14, 32},
      {"Canvas", CanvasProperties(), 32, 38},
      {"reversiCanvas", ReversiCanvasProperties(), 38, 53},
      {"MassageCanvas", TextCanvasProperties(), 38, 39},
      {"PagePanel", PagePanelProperties(), 32, 35},
      {"Placard", PlacardProperties(), 32, 33},
      {"PushButton", PushButtonProperties(), 32, 40},
      {"EditField", EditFieldProperties(), 32, 75},
      {"allEditfield", AllEditfieldProperties(), 75, 76},
      {"Listbox", ListboxProperties(), 32, 68},
      {"PopupMenu", PopupMenuProperties(), 32, 43},
      {"StaticText", StaticTextProperties(), 32, 44},
      {"CheckBox", CheckBoxProperties(), 32, 42},
      {"ContextualMenu", ContextualMenuProperties(), 14, 16},
      {"EditCMenu", EditCMenuProperties(), 16, 17},
      {"Timer", TimerProperties(), 0, 4},
      {"MainWindow.PlayTimer", WindowTimerProperties(), 4, 6},
      {"Window", WindowProperties(), 0, 47},
      {"MainWindow", MainWindowProperties(), 47, 58},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.table.firstOwnId(), c.firstOwnId) << c.name;
    EXPECT_EQ(c.table.size(), c.size) << c.name;
    // Compares addresses, not contents: the lookup must hand out the very table the function
    // returns, which also requires that function to return the same object on each call.
    EXPECT_EQ(&TableForClass(c.name), &c.table) << c.name;
  }
  // Names that share a table with another class must reach that same object.
  EXPECT_EQ(&TableForClass("InfoCanvas"), &TextCanvasProperties());
  EXPECT_EQ(&TableForClass(kCellClassName), &ReversiCanvasProperties());
  EXPECT_THROW(TableForClass("NoSuchClass"), std::out_of_range);

  // Spot checks where a miscount would shift every id after it.
  EXPECT_EQ(ReversiCanvasProperties().idOf("ReversePossibleCheck"), 51u);
  // Id 52 is the last of the 53 in this table, so any miscount before it would put another type
  // here or leave the id out of range.
  EXPECT_EQ(ReversiCanvasProperties().at(52).type, PropertyType::Picture);
  EXPECT_EQ(EditFieldProperties().idOf("SelTextColor"), 64u);
  // The last id of the Listbox table, as 57 is for the main window and 5 for its timers.
  EXPECT_EQ(ListboxProperties().idOf("_ScrollOffset"), 67u);
  EXPECT_EQ(WindowProperties().idOf("Focus"), 39u);
  EXPECT_EQ(MainWindowProperties().idOf("p_PlayerColor"), 57u);
  // The name exists twice in this table; idOf must give the class's own 32, not the inherited 23.
  EXPECT_EQ(PagePanelProperties().idOf("Enabled"), 32u);
  EXPECT_EQ(WindowTimerProperties().idOf("ownerWindow"), 5u);
  // UseMacCMM is inherited: ContextualMenu's ids end at 15, and the one id EditCMenu adds is 16.
  EXPECT_EQ(EditCMenuProperties().idOf("UseMacCMM"), 15u);
}

}  // namespace
