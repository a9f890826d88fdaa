// The name tables built at every start from their editable text files.
#pragma once

void namestring_heyabetu_build();
void namestring_csv_defaults_write();
void namestring_dat_build();
void namestring_riji_build();
// Reads riji_title from data/namestring_riji.dat; -1 when it cannot be opened.
int riji_title_load();
