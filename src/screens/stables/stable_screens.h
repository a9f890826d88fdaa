// The screens the dispatcher runs for the stables: the stables tab, the
// player's own-stable tab, the faction list and the elder-stock list.
#pragma once

#include "screens/stables/heya_list.h"      // heya_list_run
#include "screens/stables/heya_tab.h"       // heya_tab_run
#include "screens/stables/own_heya_tab.h"   // own_heya_tab_run
#include "screens/stables/tosiyori_list.h"  // tosiyori_list_run
