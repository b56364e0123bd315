#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace rn::test {

// Collects the lines of one log level written while it lives.
class LogCapture {
public:
    explicit LogCapture(LogLevel level = LogLevel::Error) {
        id_ = AddLogHook([this, level](const LogLine& line) {
            if (line.level == level) {
                lines.push_back(line.text);
            }
        });
    }
    ~LogCapture() { RemoveLogHook(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    int id_;
};

}  // namespace rn::test
