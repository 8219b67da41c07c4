#pragma once
// The property tables of the classes whose objects the window configures from property
// lists. Each accessor builds its table on first use and returns the same table for the life
// of the process.
//
// The program's own classes (the board cell, the two text canvases, the input field, its
// contextual menu, the window's timers and the window itself) have their tables here too,
// beside the framework classes they extend, so that a list can be checked without a window.

#include "framework/core/property_table.h"

// Framework classes.
const PropertyTable& ControlProperties();
const PropertyTable& RectControlProperties();
const PropertyTable& CanvasProperties();
const PropertyTable& PagePanelProperties();
const PropertyTable& PlacardProperties();
const PropertyTable& PushButtonProperties();
const PropertyTable& EditFieldProperties();
const PropertyTable& ListboxProperties();
const PropertyTable& PopupMenuProperties();
const PropertyTable& StaticTextProperties();
const PropertyTable& CheckBoxProperties();
const PropertyTable& ContextualMenuProperties();
const PropertyTable& TimerProperties();
const PropertyTable& WindowProperties();

// Program classes.
// `reversiCanvas`, and `MainWindow.reversiCanvas1`, which adds nothing to it.
const PropertyTable& ReversiCanvasProperties();
// `MassageCanvas` and `InfoCanvas`: the same single field over Canvas.
const PropertyTable& TextCanvasProperties();
const PropertyTable& AllEditfieldProperties();
const PropertyTable& EditCMenuProperties();
// `MainWindow.TurnSkipTimer`, `MainWindow.NextTurnTimer` and `MainWindow.PlayTimer`.
const PropertyTable& WindowTimerProperties();
const PropertyTable& MainWindowProperties();
