// The top-level screen loop: runs the screen `screen_id` names until
// `game_state` says quit.
#pragma once

void screen_dispatch();
