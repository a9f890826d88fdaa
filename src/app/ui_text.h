// Access to the interface text table by entry number.
#pragma once

// The NUL-terminated CP932 text of entry `entry`; "" for an entry outside the table.
const char* ui(int entry);
