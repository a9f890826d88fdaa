/*
 * Each operation ignores the row it is given and runs a plain page captioned with a label from the
 * elder row menu.
 */
#include "screens/stables/editor/stand_ins.h"

#include "ui/plain_page.h"

namespace {
constexpr int kHolderMenuCaption = 10188;
constexpr int kExchangeCaption = 10191;
}  // namespace

void tosiyori_holder_menu_run(std::int32_t /*row*/) { plain_page_run(kHolderMenuCaption); }
void tosiyori_name_exchange(std::int32_t /*row*/) { plain_page_run(kExchangeCaption); }
