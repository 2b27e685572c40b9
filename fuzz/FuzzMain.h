#pragma once

#include <cstdint>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

// One input through the target. A fault is a crash, a sanitizer's report or an abort.
void FuzzOne(std::span<const std::uint8_t> input);

// The input is the whole of standard input: the fuzzer feeds one per run, and a find is replayed the same way.
int main() {
    std::cin >> std::noskipws;
    const std::vector<std::uint8_t> input(std::istream_iterator<char>(std::cin), {});
    FuzzOne(input);
}
