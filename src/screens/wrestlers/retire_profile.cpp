#include "screens/wrestlers/retire_profile.h"

#include "ui/plain_page.h"

// The caption of the retired-wrestler archive names the page.
void retirerikisi_profile_show(std::int32_t /*rikisiID*/) { plain_page_run(7262); }
