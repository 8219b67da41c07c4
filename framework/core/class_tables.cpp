/*
 * Maps numeric property ids to names and types for the classes that property lists can configure.
 * A table is given its base class's table, or null at a root, and its own entries continue the
 * numbering where the base stops, so the order of entries fixes the ids. Inserting or removing an
 * entry shifts the ids after it, in derived tables too. The assignProperty methods look up an id
 * here and branch on its name, so the spelling has to match theirs as well.
 */
#include "framework/core/class_tables.h"

namespace {

// Short aliases that let several entries fit on one row of a table.
constexpr PropertyType Int = PropertyType::Integer;
constexpr PropertyType Bool = PropertyType::Boolean;
constexpr PropertyType Col = PropertyType::Color;
constexpr PropertyType Str = PropertyType::String;
constexpr PropertyType Obj = PropertyType::Object;
constexpr PropertyType Pic = PropertyType::Picture;
constexpr PropertyType Arr = PropertyType::Array;
// The framework's own slots have no public name; each is named after its id so that a
// table can be read in a debugger.
constexpr PropertyType Slot = PropertyType::Bookkeeping;

}  // namespace

const PropertyTable& ControlProperties() {
  // A function-local static is constructed once, on the first call, and the language guards it
  // against concurrent first calls. The underscored entries hold ids 8 to 13, so a derived table
  // starts at 14.
  static const PropertyTable table(nullptr, {
      {"Name", Str},         {"Index", Int},     {"TabPanelIndex", Int}, {"PanelIndex", Int},
      {"MouseX", Int},       {"MouseY", Int},    {"Window", Obj},        {"Handle", Int},
      {"_Reserved8", Slot},  {"_Reserved9", Slot}, {"_Reserved10", Slot}, {"_Reserved11", Slot},
      {"_Reserved12", Slot}, {"_Reserved13", Slot},
  });
  return table;
}

const PropertyTable& RectControlProperties() {
  // Calling ControlProperties here completes the base table first. The pointer therefore refers to
  // a finished table that also outlives this one, as statics are destroyed in reverse order. The
  // 18 entries take ids 14 to 31: HelpTag is 14, Left is 19 and InitialParent is 31.
  static const PropertyTable table(&ControlProperties(), {
      {"HelpTag", Str},     {"BalloonHelp", Str}, {"DisabledBalloonHelp", Str},
      {"MouseCursor", Obj}, {"Visible", Bool},    {"Left", Int},
      {"Top", Int},         {"Width", Int},       {"Height", Int},
      {"Enabled", Bool},    {"Active", Bool},     {"AutoDeactivate", Bool},
      {"LockLeft", Bool},   {"LockTop", Bool},    {"LockRight", Bool},
      {"LockBottom", Bool}, {"Parent", Obj},      {"InitialParent", Str},
  });
  return table;
}

// Own ids run from 32 for Graphics to 37 for EraseBackground, so tables that extend this one begin
// at 38.
const PropertyTable& CanvasProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"Graphics", Obj},      {"Backdrop", Pic},        {"AcceptFocus", Bool},
      {"AcceptTabs", Bool},   {"UseFocusRing", Bool},   {"EraseBackground", Bool},
  });
  return table;
}

// RectControl's Enabled has id 23, so the name stands twice in this chain; the id tells the two
// apart, the name alone does not.
const PropertyTable& PagePanelProperties() {
  // PagePanel declares an Enabled of its own; a list that names id 32 sets this one.
  static const PropertyTable table(&RectControlProperties(), {
      {"Enabled", Bool}, {"Value", Int}, {"PanelCount", Int},
  });
  return table;
}

// Value gets id 32, which is Graphics on a canvas and Caption on a push button: an id has a
// meaning only together with its class's table.
const PropertyTable& PlacardProperties() {
  static const PropertyTable table(&RectControlProperties(), {{"Value", Bool}});
  return table;
}

// Caption is 32, and the entries from TextFont to Underline, 35 to 39, carry the names that
// assignTextStyle recognises.
const PropertyTable& PushButtonProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"Caption", Str},  {"Default", Bool}, {"Cancel", Bool},  {"TextFont", Str},
      {"TextSize", Int}, {"Bold", Bool},    {"Italic", Bool},  {"Underline", Bool},
  });
  return table;
}

// The 43 entries take ids 32 to 74. TextFont to Underline lie at 45 to 49 here, against 35 to 39
// on a push button, which is why assignTextStyle goes by name and not by id.
const PropertyTable& EditFieldProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"Text", Str},                 {"TextStyleData", Str},      {"Border", Bool},
      {"MultiLine", Bool},           {"ReadOnly", Bool},          {"Password", Bool},
      {"Styled", Bool},              {"AcceptTabs", Bool},        {"TextColor", Col},
      {"BackColor", Col},            {"ScrollBarHorizontal", Bool}, {"ScrollBarVertical", Bool},
      {"ScrollBar", Bool},           {"TextFont", Str},           {"TextSize", Int},
      {"Bold", Bool},                {"Italic", Bool},            {"Underline", Bool},
      {"SelStart", Int},             {"SelLength", Int},          {"SelText", Str},
      {"LimitText", Int},            {"SelBold", Bool},           {"SelUnderline", Bool},
      {"SelItalic", Bool},           {"SelOutline", Bool},        {"SelShadow", Bool},
      {"SelCondense", Bool},         {"SelExtend", Bool},         {"SelPlain", Bool},
      {"SelTextFont", Str},          {"SelTextSize", Int},        {"SelTextColor", Col},
      {"LiveUpdate", Bool},          {"UseFocusRing", Bool},      {"DataSource", Str},
      {"DataField", Str},            {"Alignment", Int},          {"SelAlignment", Int},
      {"Format", Str},               {"FormattedText", Str},      {"Mask", Str},
      {"StyledText", Obj},
  });
  return table;
}

// The 36 entries take ids 32 to 67. The last two have underscored names but are typed as Integer,
// unlike the Bookkeeping slots of other tables.
const PropertyTable& ListboxProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"TextFont", Str},            {"TextSize", Int},           {"Bold", Bool},
      {"Italic", Bool},             {"Underline", Bool},         {"ListCount", Int},
      {"ListIndex", Int},           {"Text", Str},               {"ColumnCount", Int},
      {"ColumnWidths", Str},        {"Hierarchical", Bool},      {"LastIndex", Int},
      {"EnableDrag", Bool},         {"EnableDragReorder", Bool}, {"SelectionType", Int},
      {"SelCount", Int},            {"InitialValue", Str},       {"HasHeading", Bool},
      {"UseFocusRing", Bool},       {"HeadingIndex", Int},       {"ScrollPosition", Int},
      {"ScrollPositionX", Int},     {"ScrollBarHorizontal", Bool}, {"ScrollBarVertical", Bool},
      {"DataSource", Str},          {"DataField", Str},          {"GridLinesHorizontal", Int},
      {"GridLinesVertical", Int},   {"DefaultRowHeight", Int},   {"ActiveCell", Obj},
      {"SortedColumn", Int},        {"ColumnsResizable", Bool},  {"RequiresSelection", Bool},
      {"AutoHideScrollbars", Bool}, {"_ScrollWidth", Int},       {"_ScrollOffset", Int},
  });
  return table;
}

// Ids 32 to 39, TextFont to Text, agree with the list box's; from 40 on they part, with
// InitialValue here and ColumnCount there.
const PropertyTable& PopupMenuProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"TextFont", Str},     {"TextSize", Int},   {"Bold", Bool},       {"Italic", Bool},
      {"Underline", Bool},   {"ListCount", Int},  {"ListIndex", Int},   {"Text", Str},
      {"InitialValue", Str}, {"DataSource", Str}, {"DataField", Str},
  });
  return table;
}

// Text and Caption are separate entries, 32 and 33, so a list can name either one.
const PropertyTable& StaticTextProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"Text", Str},       {"Caption", Str},    {"TextAlign", Int},   {"TextColor", Col},
      {"TextFont", Str},   {"TextSize", Int},   {"Bold", Bool},       {"Italic", Bool},
      {"Underline", Bool}, {"MultiLine", Bool}, {"DataSource", Str},  {"DataField", Str},
  });
  return table;
}

// Value and State are likewise separate Boolean entries, with ids 33 and 34.
const PropertyTable& CheckBoxProperties() {
  static const PropertyTable table(&RectControlProperties(), {
      {"Caption", Str},   {"Value", Bool},     {"State", Bool},      {"TextFont", Str},
      {"TextSize", Int},  {"Bold", Bool},      {"Italic", Bool},     {"Underline", Bool},
      {"DataSource", Str}, {"DataField", Str},
  });
  return table;
}

// Extends Control directly, with no position or size entries, so its own ids are 14 and 15.
// ContextualMenu::assignProperty passes anything lower to Control.
const PropertyTable& ContextualMenuProperties() {
  static const PropertyTable table(&ControlProperties(), {
      {"UseCMM", Bool}, {"UseMacCMM", Bool},
  });
  return table;
}

// A root table with ids 0 to 3: a timer inherits none of Control's entries, not even Name or
// Index.
const PropertyTable& TimerProperties() {
  static const PropertyTable table(nullptr, {
      {"Mode", Int}, {"Period", Int}, {"Enabled", Bool}, {"_Reserved3", Slot},
  });
  return table;
}

// Another root, with ids 0 to 46. The slot names help to check the order: 40 entries, 0 to 39,
// have to stand before _Reserved40.
const PropertyTable& WindowProperties() {
  static const PropertyTable table(nullptr, {
      {"Visible", Bool},        {"Left", Int},             {"Top", Int},
      {"Width", Int},           {"Height", Int},           {"Placement", Int},
      {"Title", Str},           {"FullScreen", Bool},      {"MenuBarVisible", Bool},
      {"CloseBox", Bool},       {"CloseButton", Bool},     {"GrowIcon", Bool},
      {"Resizeable", Bool},     {"ZoomIcon", Bool},        {"MaximizeButton", Bool},
      {"MinimizeButton", Bool}, {"Frame", Int},            {"Composite", Bool},
      {"LiveResize", Bool},     {"Backdrop", Pic},         {"Graphics", Obj},
      {"HasBackColor", Bool},   {"BackColor", Col},        {"BalloonHelp", Str},
      {"MinWidth", Int},        {"MinHeight", Int},        {"MaxWidth", Int},
      {"MaxHeight", Int},       {"MacProcId", Int},        {"MouseCursor", Obj},
      {"ControlCount", Int},    {"FloaterProcess", Str},   {"MouseX", Int},
      {"MouseY", Int},          {"MacWindowPtr", Int},     {"WinHWND", Int},
      {"Handle", Int},          {"DockItem", Obj},         {"MenuBar", Obj},
      {"Focus", Obj},           {"_Reserved40", Slot},     {"_Reserved41", Slot},
      {"_Reserved42", Slot},    {"_Reserved43", Slot},     {"_Reserved44", Slot},
      {"_Reserved45", Slot},    {"_Reserved46", Slot},
  });
  return table;
}

// Three levels lie below this one, with 14, 18 and 6 entries, so startPieceCheck is 38 and
// PiecePic, the fifteenth entry, is 52.
const PropertyTable& ReversiCanvasProperties() {
  static const PropertyTable table(&CanvasProperties(), {
      {"startPieceCheck", Int},     {"PieceCheck", Int},      {"Position", Int},
      {"CheckReversiCanvas", Arr},  {"BoardEndCheck", Bool},  {"ActionCheck", Bool},
      {"SenkouCheck", Bool},        {"UseCheck", Bool},       {"DirectionCheck", Arr},
      {"WaitCheck", Bool},          {"PlayPieceColor", Int},  {"MouseDownCheck", Bool},
      {"ClickCheck", Bool},         {"ReversePossibleCheck", Bool}, {"PiecePic", Pic},
  });
  return table;
}

// p_Text is 38, the first id after Canvas's own; on the board cell the same id is startPieceCheck.
const PropertyTable& TextCanvasProperties() {
  static const PropertyTable table(&CanvasProperties(), {{"p_Text", Str}});
  return table;
}

// The 43 edit field entries end at 74, so sentaku is 75 and moves if an entry is added to any
// table beneath it.
const PropertyTable& AllEditfieldProperties() {
  static const PropertyTable table(&EditFieldProperties(), {{"sentaku", Bool}});
  return table;
}

// CMEditfield is 16, following the contextual menu's 14 and 15.
const PropertyTable& EditCMenuProperties() {
  static const PropertyTable table(&ContextualMenuProperties(), {{"CMEditfield", Obj}});
  return table;
}

// Index is 4 and ownerWindow is 5. The base's reserved slot at 3 counts as well; without it both
// would move down by one.
const PropertyTable& WindowTimerProperties() {
  static const PropertyTable table(&TimerProperties(), {
      {"Index", Int}, {"ownerWindow", Obj},
  });
  return table;
}

// The ids run from 47 for p_Reversi to 57 for p_PlayerColor, directly after the window's last
// reserved slot.
const PropertyTable& MainWindowProperties() {
  // The window's fields are properties like any other but no list ever sets them.
  static const PropertyTable table(&WindowProperties(), {
      {"p_Reversi", Obj},    {"p_ReversiCPU", Obj}, {"p_Kifu", Arr},       {"p_KifuData", Arr},
      {"p_Position", Int},   {"p_BanmenData", Arr}, {"p_PlayCheck", Bool}, {"p_Mode", Int},
      {"p_TurnColor", Int},  {"p_SyudouData", Str}, {"p_PlayerColor", Arr},
  });
  return table;
}
