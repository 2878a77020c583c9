#pragma once
// `ninefold levels`: makes the challenge levels from levels/settings.json and checks the
// committed ones against levels/report.csv.
//
//   ninefold levels generate [--mode score|collect|clear|all] [--from N] [--to M] [--out DIR] [--jobs J]
//   ninefold levels check [--resources DIR] [--levels DIR] [--regenerate K|all] [--jobs J]
//   ninefold levels calibrate [--mode ...] [--levels DIR]
//
// The folders default to the source tree's resources/ and levels/, recorded when the
// program is built. Exit statuses: 0 done, 1 a settings, level or check fault (one line
// each), 2 bad options, 130 stopped by Ctrl-C.
#include <string>
#include <vector>

namespace ninefold {

std::string LevelsUsageText();
// The arguments after `levels`; the exit status.
int RunLevelsCommand(const std::vector<std::string>& args);

}  // namespace ninefold
