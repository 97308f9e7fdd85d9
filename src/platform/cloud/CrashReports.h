#pragma once

#include "support/Current.h"

/// Takes reports of what went wrong. It may be called from the start, whatever the dependency check says.
class CrashReports : public Current<CrashReports> {
public:
    virtual ~CrashReports() = default;

    /// A line that goes with the next report.
    virtual void log(const std::string& line) = 0;
    virtual void reportNonFatal(const std::exception& exception) = 0;
};
