#pragma once

#include <cstdint>

namespace quillix::script {

enum class ScriptStatus : std::uint8_t { NotLoaded, Loaded, Running, Paused };

}  // namespace quillix::script
