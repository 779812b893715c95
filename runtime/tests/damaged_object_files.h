// Object files with one fault each in their lists and trees, for the tests of LOAD and of the
// print tool: every one must be refused by LOAD, so that no walk of the graph is left to run
// on for ever or past a block.
#pragma once

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace damaged_files {

struct DamagedFile {
  const char* name;  // a test name
  std::string bytes;
};

// Shown by its name, so that the listed tests read the same in every build.
inline void PrintTo(const DamagedFile& file, std::ostream* out) {
  *out << file.name;
}

inline std::string Records(const std::vector<std::uint32_t>& objects) {
  std::string bytes(objects.size() * 4, '\0');
  std::memcpy(bytes.data(), objects.data(), bytes.size());
  bytes.resize(512, '\0');
  return bytes + std::string(512, '\0');  // an empty atom part
}

constexpr std::uint32_t Ref(std::uint32_t position) {
  return position << 8 | 0xFF;
}

// A list head with count elements in its block: DTYPE, ELNUM.
constexpr std::uint32_t ListHeadUnit(std::uint32_t count) {
  return count << 24 | 1;
}
// A continuation block (list or tree) with count entries: DTYPE, count.
constexpr std::uint32_t FragmentUnit(std::uint32_t type, std::uint32_t count) {
  return count << 16 | type;
}

// A head of five elements (numbers at 20..29) and a fragment of one at 10 (number at 30):
// the list (1 2 3 4 5 6) when the counts and links are right.
inline std::vector<std::uint32_t> TwoBlocks(std::uint32_t total, std::uint32_t fragment_unit,
                                            std::uint32_t value) {
  std::vector<std::uint32_t> units = {8,       ListHeadUnit(5), total,   0,       Ref(20),
                                      Ref(22), Ref(24),         Ref(26), Ref(28), Ref(10),
                                      Ref(10), fragment_unit,   value};
  units.resize(units.size() + 8, 0);
  for (std::uint32_t n = 1; n <= 6; ++n) units.insert(units.end(), {8, n});
  return units;
}

inline std::string SixElementList() {
  return Records(TwoBlocks(6, FragmentUnit(2, 1), Ref(30)));
}

// The list (7): a head of one element at 0, the number at 10; then the faults.
inline std::vector<DamagedFile> DamagedFiles() {
  auto one_element = [](std::uint32_t total, std::uint32_t last, std::uint32_t next) {
    return std::vector<std::uint32_t>{
        2, ListHeadUnit(1), total, 0, Ref(10), 0, 0, 0, 0, last, next, 8, 7};
  };
  auto two_blocks = TwoBlocks;
  std::vector<std::uint32_t> into_a_tree = two_blocks(6, FragmentUnit(4, 1), Ref(30));
  into_a_tree[12] = 0x61;  // the tree fragment's arc: selector 'a', value the number at 30
  into_a_tree[13] = Ref(30);
  std::vector<std::uint32_t> value_names_a_fragment = one_element(1, Ref(0), 0);
  value_names_a_fragment[0] = 3;
  value_names_a_fragment[4] = Ref(12);  // the element is the fragment at 12
  value_names_a_fragment.insert(value_names_a_fragment.end(),
                                {FragmentUnit(2, 1), Ref(10), 0, 0, 0, 0, 0, 0, 0, 0});
  return {
      {"SelfLinkedHead", Records(one_element(1, Ref(0), Ref(0)))},
      {"CountOfMaxInt", Records(one_element(0x7fffffff, Ref(0), 0))},
      {"NegativeCount", Records(one_element(0xFFFFFFFF, Ref(0), 0))},
      {"ChainEndsTooEarly", Records(one_element(2, Ref(0), 0))},
      {"ElementCountPastTheBlock", Records([&] {
         auto units = one_element(6, Ref(0), 0);
         units[1] = ListHeadUnit(6);
         return units;
       }())},
      {"LastFragmentIsNotTheLastBlock", Records([&] {
         auto units = two_blocks(6, FragmentUnit(2, 1), Ref(30));
         units[9] = Ref(0);
         return units;
       }())},
      {"ListLinkedToATreeFragment", Records(into_a_tree)},
      {"ValueNamesAFragment", Records(value_names_a_fragment)},
      {"LinkThatIsNoReference", Records(one_element(1, Ref(0), 512))},
  };
}

}  // namespace damaged_files
