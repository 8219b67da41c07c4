#pragma once
// The framework's drop filtering, shared by the window and its Qt side.
#include <vector>

#include "framework/files.h"

class QMimeData;
class Window;

// The items of a drop that the window accepts: files of its accepted types, text when it
// accepts text.
std::vector<DragItem::Item> FilterDropItems(const Window& window, std::vector<DragItem::Item> items);
std::vector<DragItem::Item> AcceptedDropItems(const Window& window, const QMimeData* mime);
