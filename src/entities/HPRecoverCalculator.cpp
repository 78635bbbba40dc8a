/*
 * Splits the text at spaces and tabs, checks its three words, then scales the integer and rebuilds
 * the string, so "HPRecover + 15" with factor 1.5 gives "HPRecover + 22".
 */
#include "entities/HPRecoverCalculator.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"

std::string HPRecoverCalculator::CalculateHPRecover(std::string_view input, float factor) {
  // 1. The words of the text
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < input.size()) {
    while (i < input.size() && (input[i] == ' ' || input[i] == '\t')) ++i;
    size_t j = i;
    while (j < input.size() && input[j] != ' ' && input[j] != '\t') ++j;
    if (j > i) words.push_back(input.substr(i, j - i));
    i = j;
  }
  // 2. Any malformed input gives no string, whatever its third word.
  if (words.size() != 3 || words[0] != "HPRecover" || words[1] != "+") {
    engine::Log::Error("输入格式不正确，请使用 'HPRecover + X' 的格式");
    return "";
  }
  // 3, 4. The amount
  int32_t x = 0;
  const std::string_view w = words[2];
  const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), x);
  // Checking the end pointer rejects trailing characters such as "12%"; a number outside int32
  // fails through ec.
  if (ec != std::errc() || end != w.data() + w.size()) {
    engine::Log::Error("X 必须是一个整数");
    return "";
  }
  const float scaled = static_cast<float>(x) * factor;
  // Truncation goes towards zero: 22.5 becomes 22 and -22.5 becomes -22.
  return "HPRecover + " + std::to_string(static_cast<int64_t>(std::trunc(scaled)));
}
