// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// The --help of skidpack and skidpack-gl in English: what they print, through
// the catalogues, and what skidplane-texts hands to the translators.
#pragma once
#include <string_view>

namespace skid::tools {

constexpr std::string_view kSkidpackUsage =
    "usage:\n"
    "  skidpack list FILE                 show a pack's header and entries\n"
    "  skidpack check FILE...             load each pack as the saver does; exit 1 if any is bad\n"
    "  skidpack extract FILE DIR          write a pack's model and pictures into DIR\n"
    "  skidpack build car|sky OUT ...     make a pack (run 'skidpack build' for its options)\n"
    "  skidpack preview OUT.png FILE...   draw every paint job of car packs into a PNG\n"
    "  skidpack --help                    this text\n"
    "  skidpack --version                 the program's name and version\n"
    "extract, build and preview replace a file only when skidpack wrote it, or with --overwrite.\n";

constexpr std::string_view kSkidpackGlUsage =
    "usage: skidpack-gl check FILE... | skidpack-gl preview OUT.png FILE... | skidpack-gl --help | --version\n"
    "  (skidpack runs it for its check and preview commands)\n";

}  // namespace skid::tools
