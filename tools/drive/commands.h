#pragma once

#include <string>

#include "drive/session.h"

namespace drive {

// Carries out one line of the driver's language (docs/driver.md). Answers {"ok": true, ...} or
// {"ok": false, "error": ...}. "quit" does nothing here: ending the session is up to its owner.
Value Execute(Session& session, const std::string& line);

}  // namespace drive
