// The templates of the statistics, the graphs, the achievements and the objectives.
#pragma once

namespace bristlow {

void registerStatisticsTemplates();

} // namespace bristlow
