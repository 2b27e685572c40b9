#pragma once

#include <string>
#include <string_view>

/// Small named values kept in the data folder. Every change is stored at once.
namespace driftline::Preferences {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace driftline::Preferences
