// The ticker's greetings and jokes. Like all of its texts, they exist in English only.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace bristlow::GibberishNews {

std::span<const char* const> getAllGreetings();
std::span<const char* const> getAllFakeNewsList();

std::string getUniqueGreeting();
/// No two alike; fewer when there are not enough.
std::vector<std::string> getUniqueFakeNews(std::size_t count);

} // namespace bristlow::GibberishNews
