// Who holds an elder row: the name exchange between an attached elder and his
// stable's master, and the holder submenu — the stable chooser for a held
// row; for a vacant row a new holder typed in by hand or chosen from the
// retired wrestlers. A new holder joins the player's stable (own_heya) as an
// attached elder. Each change ends with the editor's epilogue: the recount,
// the history row of each changed stock and the event lines.
#pragma once

#include <cstdint>

// Stock row `row` (0-105), held by an attached elder for whom no successor
// is nominated, trades holders with the master of his stable after a
// confirmation; each row keeps its elder name.
void tosiyori_name_exchange(std::int32_t row);

// The holder submenu of `row`. A vacant row offers no new holder while the
// player's stable has no elder row (it was closed).
void tosiyori_holder_menu_run(std::int32_t row);

// Vacant row `row` given to a holder without a career record: his ring
// name, age, category and popularity are typed in (the ring name's cancel
// ends it with nothing changed).
void tosiyori_kabu_give_retired(std::int32_t row);

// Vacant row `row` given to a retired wrestler chosen from the archive; one
// who holds an elder row already is refused.
void tosiyori_kabu_give_from_retired_list(std::int32_t row);

// The category a retired wrestler takes with row `row`, by the entitlement
// his record gives (0 none, 1-3, 5 former yokoduna, 6 former oozeki): a
// stock 1 for 5 and 6, 3 for none, else the entitlement; a one-generation
// name 4; a period-limited name 5 or 6 as entitled, else 6.
std::int8_t retired_holder_cate(std::int32_t row, std::int32_t entitlement);
