// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// What loading a piece of the saver's data came to. Every message about it has
// been shown by the time the result is returned; the caller only decides
// whether the start goes on.
#pragma once

namespace skid {

enum class [[nodiscard]] DataLoad{
    Loaded,
    // Missing or unreadable where the saver runs on without it (the sky).
    LeftOut,
    // The saver cannot run on it ("Error!" has been shown): the start ends.
    Unusable,
};

}  // namespace skid
