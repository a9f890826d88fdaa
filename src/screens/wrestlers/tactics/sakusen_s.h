// The S-set editor: a wrestler's S-set name, tachiai group and the two rule
// lists of 100 slots (apart and engaged), stepped field by field, with slots
// inserted and deleted, the check of the engaged list, apply, undo, the leave
// confirmation and the user S-set files. Its page and list are kept for the
// whole run.
#pragma once

#include <array>
#include <cstdint>

#include "model/sakusen.h"

// The check of the engaged list: every slot's code by the table's tests, a
// later hit overwriting an earlier one; s_check_ok 1 when every code is 0.
void sakusen_s_check(const SakusenRecord& s);
// The code of one rule (0 when no test hits).
std::uint8_t sakusen_s_check_code(const SakusenRule& rule);

// A fresh slot of list 0 (osi) or 1 (seme): percent 100, unlimited, no condition.
SakusenRule sakusen_s_fresh(int list);
// Slot `slot` of the list removed (the slots after it move up, slot 99 fresh)
// or a fresh slot inserted at it (the slots from it move down, 99 dropped).
void sakusen_s_delete(std::int32_t rikisi, int list, int slot);
void sakusen_s_insert(std::int32_t rikisi, int list, int slot);
// Every slot of the apart list pushing (osi, percent 100, unlimited, no condition).
void sakusen_s_pushing_only(std::int32_t rikisi);

// The editor's picture, presented; game_state 1 when the window is gone.
void sakusen_s_draw(std::int32_t rikisi);
// The editor's loop; returns when the player leaves or the window is gone.
void sakusen_s_edit(std::int32_t rikisi);
