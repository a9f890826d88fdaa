// The post editor of one elder row: his association post (the low four bits
// of riji_flag) and his judge mark (bit 0x10), set by hand. It changes that
// byte alone: no event-log line, no recount.
#pragma once

#include <cstdint>

// Post p's label (0-14): 0 the plain elder, 1-10 the directors' titles, 11-14
// the lower posts; "" for any other value. CP932.
const char* post_label(int post);

// The editor of elder row `row` (0-399); returns on its back button, or with
// game_state 1 when the window is gone.
void tosiyori_post_edit(std::int32_t row);
