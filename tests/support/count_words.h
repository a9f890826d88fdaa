// How a shown text reads where it counts or names a sum: an English count of
// one with a plural noun ("every 1 years"), a plural left to the reader
// ("1 loss(es)"), and a sum of points that does not name its unit in either
// language ("Prize 500 to the Kise stable", 賞金500), and a stable or faction
// numbered from 0 ("stable no. 0", 部屋番号0). The layout check runs
// it on every text a picture shows; the text tables' test runs it on every
// format with its numbers read as one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// What reads wrong in `utf8`, one phrase each, naming the words concerned:
// "one with a plural: '1 years'", "a plural left open: 'loss(es)'", "a sum
// without its unit: 'Prize 500'". Empty when the text reads right.
std::vector<std::string> count_faults(std::string_view utf8);

// A format as it reads when every number it takes is 1: each integer
// conversion gives "1", "%%" a '%', every other conversion "X".
std::string format_read_as_one(std::string_view format);

// A format with each conversion but "%%" (which gives '%') replaced by what
// `as` gives for its conversion letter and its flags ("-3", ".0"); a
// conversion cut off at the end is dropped.
std::string format_read(std::string_view format,
                        const std::function<std::string(char letter, std::string_view flags)>& as);

}  // namespace testing_support
