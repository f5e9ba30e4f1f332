#pragma once

#include <cstdint>

namespace quillix::script {

enum class ScriptStatus : std::uint8_t { NotLoaded, Loaded, Running, Paused };

// Which of a run's limits ended it (see Limits.h).
enum class RunLimit : std::uint8_t { None, Work, Time, Pauses, Programs };

}  // namespace quillix::script
