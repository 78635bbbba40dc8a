// TestAccount: a sample account record the scripts can make and keep (in a
// table keyed by its id); nothing else in the game uses it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

struct TestAccount {
  TestAccount(int32_t accountId, std::string accountName, int32_t accountSex)
      : id(accountId), name(std::move(accountName)), sex(accountSex) {}

  int32_t id = 0;
  std::string name;
  int32_t sex = 0;
};
