#include "screens/stables/editor/moving.h"

#include "ui/plain_page.h"

namespace {
constexpr int kHolderMenuCaption = 10188;
}  // namespace

void tosiyori_heya_move_choose(std::int32_t /*row*/) { plain_page_run(kHolderMenuCaption); }
