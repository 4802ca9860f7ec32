#pragma once
// The shown text of a settings file that could not be read or written.

#include "base/StoreProblems.h"

/// In the chosen language: the file, and where an unreadable one was kept.
QString StoreProblemText(const StoreProblem &problem);
