#pragma once

#include <QtGlobal>

#include "support/Sandbox.h"

namespace quillix::test {

// Gives a test process a fixed locale and time zone, and a home of its own, so that no test
// depends on the desktop of whoever runs it or leaves anything there.
class Environment {
public:
    Environment() {
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("TZ", "UTC");
        qputenv("HOME", home_.Path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", home_.Path().toUtf8());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CURRENT_DESKTOP"})
            qunsetenv(name);
    }

private:
    TempFolder home_;
};

}  // namespace quillix::test
