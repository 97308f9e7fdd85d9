#pragma once

#include "app/script/Script.h"

#include <functional>

/// What `expect` and `wait until` test. It gives nothing while it holds, and otherwise says what it sees instead.
///
///     TARGET [shown]   TARGET hidden   TARGET text "2.1K"   TARGET contains "Ember"
///     TARGET enabled   TARGET disabled
///     saved KEY VALUE   saved KEY above 2000   saved KEY below 5   saved plain KEY VALUE
using Condition = std::function<std::optional<std::string>()>;

Condition readCondition(ScriptLine& line);
