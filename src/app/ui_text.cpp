/*
 * Bounds-checks an entry number, then points into the shared text table.
 */
#include "app/ui_text.h"

#include "model/shell.h"

const char* ui(int entry) {
  if (entry < 0 || entry >= kUiTextEntries) return "";
  return ui_text[static_cast<std::size_t>(entry)].data();
}
