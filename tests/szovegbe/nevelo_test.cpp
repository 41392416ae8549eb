// The article before a number, over every form a sentence of the program
// can put after "a"/"az": units, tens, hundreds, thousands and beyond.
#include "szovegbe/nevelo.h"

#include <gtest/gtest.h>

namespace szk {
namespace {

struct Eset {
  std::int64_t n;
  const char* nevelo;
};

TEST(Nevelo, EveryNumberForm) {
  const Eset esetek[] = {
      {0, "a"},       {1, "az"},      {2, "a"},       {4, "a"},       {5, "az"},
      {6, "a"},       {9, "a"},       {10, "a"},      {11, "a"},      {15, "a"},
      {19, "a"},      {20, "a"},      {25, "a"},      {49, "a"},      {50, "az"},
      {51, "az"},     {53, "az"},     {59, "az"},     {60, "a"},      {99, "a"},
      {100, "a"},     {101, "a"},     {150, "a"},     {199, "a"},     {200, "a"},
      {499, "a"},     {500, "az"},    {555, "az"},    {599, "az"},    {600, "a"},
      {999, "a"},     {1000, "az"},   {1001, "az"},   {1500, "az"},   {1999, "az"},
      {2000, "a"},    {4999, "a"},    {5000, "az"},   {5999, "az"},   {6000, "a"},
      {10000, "a"},   {11000, "a"},   {15000, "a"},   {50000, "az"},  {59999, "az"},
      {100000, "a"},  {500000, "az"}, {599999, "az"}, {999999, "a"},  {1000000, "az"},
      {1999999, "az"}, {2000000, "a"}, {5000000, "az"}, {10000000, "a"},
      {1000000000, "az"}, {2147483647, "a"},
  };
  for (const Eset& e : esetek) EXPECT_STREQ(Nevelo(e.n), e.nevelo) << e.n;
}

}  // namespace
}  // namespace szk
