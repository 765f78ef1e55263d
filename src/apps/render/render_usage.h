// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// skidplane-render's --help in English: what the program prints, through the
// catalogues, and what skidplane-texts hands to the translators.
#pragma once
#include <string>

namespace skid {

std::string renderUsage();

}  // namespace skid
