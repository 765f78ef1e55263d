// SPDX-FileCopyrightText: 2026 Mirthwerk
// SPDX-License-Identifier: MIT

// Whether a file's first bytes are an SVG drawing: XML text whose first element
// is <svg>. Told from the content, never from the name, as the other pictures are.
#pragma once
#include <cstddef>
#include <cstdint>

namespace skid {

// Reads nothing past count; the XML declaration, comments, processing
// instructions and a document type may come before the element.
bool looksLikeSvg(const std::uint8_t* bytes, std::size_t count);

}  // namespace skid
