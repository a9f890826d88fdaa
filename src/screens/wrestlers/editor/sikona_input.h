// The ring-name entry: a new ring name for one wrestler, typed at (310,449)
// (at most 10 bytes, never half a character; Esc cancels; an empty name is
// asked again), shown over the wrestler's parameter sheet or over his name,
// age and stable alone. Both write only his sikona_table entry.
#pragma once

// Over the parameter sheet, as the parameter editor shows it: a stored name
// sets edited_flag.
void sikona_input_with_sheet(int rikisi);
// Over the wrestler's name, age and stable: edited_flag stays as it was.
void sikona_input(int rikisi);
