// The text of `paperduel --help`.
#pragma once

#include <string>

std::string usage_text();
