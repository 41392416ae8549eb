// The Hungarian definite article before a number: "az" where the number's
// spoken form begins with a vowel ("az 1.", "az 5.", "az 51–53.", "az
// 1000."), "a" elsewhere ("a 2.", "a 10.", "a 150."). The ordinal reads as
// its number does (első, ötödik, ötvenedik …), so one rule serves both.
#pragma once

#include <cstdint>

namespace szk {

// Whether "az" stands before the number n (n ≥ 0) or before its ordinal.
// A range ("51–53.") takes the article of its first number.
bool AzKell(std::int64_t n);

// "az" or "a", as AzKell(n) says.
inline const char* Nevelo(std::int64_t n) { return AzKell(n) ? "az" : "a"; }

}  // namespace szk
