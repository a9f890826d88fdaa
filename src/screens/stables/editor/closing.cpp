#include "screens/stables/editor/closing.h"

#include "ui/plain_page.h"

namespace {
constexpr int kVacateCaption = 10189;
}  // namespace

void heya_close(std::int32_t /*row*/, std::int32_t /*new_heya*/, std::int32_t /*old_heya*/) {}
void heya_succeed(std::int32_t /*retiring*/, std::int32_t /*successor*/) {}
void tosiyori_kabu_vacate(std::int32_t /*row*/) { plain_page_run(kVacateCaption); }
