// Whole-file reads and writes, and iconv-based CP932 conversion.
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "tool_lib.h"

namespace tool {

// If the open fails, out keeps its old content; after a read error it holds the bytes read so far.
bool file_read(const std::string& path, std::string& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  out.clear();
  char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// Cuts the next line off rest as a view into the same text, so that text must outlive it.
// "a\r\nb\n" gives "a", then "b", with no empty line for the final newline.
bool next_line(std::string_view& rest, std::string_view& line, int& line_no) {
  if (rest.empty()) return false;
  const std::size_t nl = rest.find('\n');
  line = rest.substr(0, nl);
  rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
  ++line_no;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

// Empty fields are kept: "a\t\tb" gives "a", "", "b", and an empty line gives one empty field.
std::vector<std::string_view> split_tabs(std::string_view line) {
  std::vector<std::string_view> out;
  for (;;) {
    const std::size_t t = line.find('\t');
    out.push_back(line.substr(0, t));
    if (t == std::string_view::npos) return out;
    line.remove_prefix(t + 1);
  }
}

bool dir_make(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // Judged by ec because create_directories also returns false when the directory already exists.
  return !ec;
}

bool file_write(const std::string& path, std::string_view data) {
  const std::filesystem::path p(path);
  if (p.has_parent_path() && !dir_make(p.parent_path().string())) return false;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool wrote = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return (std::fclose(f) == 0) && wrote;
}

bool cp932_from_utf8(std::string_view utf8, std::string& out) {
  out.clear();
  if (utf8.empty()) return true;
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in(utf8);
  // A CP932 character takes at most two bytes and a UTF-8 one at least one, so doubling the input
  // length is enough room.
  std::string buf(in.size() * 2 + 8, '\0');
  char* ip = in.data();
  std::size_t il = in.size();
  char* op = buf.data();
  std::size_t ol = buf.size();
  const std::size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1) || il != 0) return false;
  // glibc counts substituted characters as irreversible conversions; refuse them.
  if (r != 0) return false;
  // ol is the space left over. A three-byte kana gets a 14-byte buffer and leaves 12, so 2 bytes
  // are copied. On the failure paths above out stays empty.
  out.assign(buf.data(), buf.size() - ol);
  return true;
}

}  // namespace tool
